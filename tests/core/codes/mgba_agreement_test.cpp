// The doctor's decryption against mGBA's own library (Debian's libmgba-dev), where the build
// found it: GameShark and Action Replay v3 decryption and code types, the key lines, and
// seeded CodeBreaker lists, on real codes and on many made up ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/hex.h"
#include "codes/code_doctor.h"
#include "codes/codebreaker_cipher.h"
#include "codes/key_change.h"
#include "codes/tea_cipher.h"

#if defined(MORVANE_HAVE_LIBMGBA)
#include <mgba/core/cheats.h>
#include <mgba/internal/gba/cheats.h>

// Exported by the library, declared only in a header it does not install
// (src/gba/cheats/gameshark.h).
extern "C" {
extern const std::uint32_t GBACheatGameSharkSeeds[4];
extern const std::uint32_t GBACheatProActionReplaySeeds[4];
void GBACheatDecryptGameShark(std::uint32_t* op1, std::uint32_t* op2, const std::uint32_t* seeds);
}
#endif

namespace morvane {
namespace {

#if defined(MORVANE_HAVE_LIBMGBA)

// A fresh cheat set of mGBA's Game Boy Advance cheat device.
class MgbaSet {
 public:
  MgbaSet() : device_(GBACheatDeviceCreate()), set_(device_->createSet(device_, "test")) {}
  ~MgbaSet() {
    mCheatSetDeinit(set_);
    mCheatDeviceDestroy(device_);
  }
  MgbaSet(const MgbaSet&) = delete;
  MgbaSet& operator=(const MgbaSet&) = delete;

  GBACheatSet* gba() { return reinterpret_cast<GBACheatSet*>(set_); }
  std::size_t size() { return mCheatListSize(&set_->list); }
  const mCheat& last() { return *mCheatListGetPointer(&set_->list, size() - 1); }

 private:
  mCheatDevice* device_;
  mCheatSet* set_;
};

std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

int WidthOf(CodeKind kind) {
  return kind == CodeKind::kWrite8 ? 8 : kind == CodeKind::kWrite16 ? 16 : 32;
}

TEST(MgbaAgreementTest, GameSharkAndActionReplayDecryptAlike) {
  std::mt19937 engine(11);
  const auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
  for (int i = 0; i < 2000; ++i) {
    const CodePair words{random(), random()};
    std::uint32_t a = words.a;
    std::uint32_t b = words.b;
    GBACheatDecryptGameShark(&a, &b, GBACheatGameSharkSeeds);
    ASSERT_EQ(TeaDecrypt(words, kGameSharkKey), (CodePair{a, b}));
    a = words.a;
    b = words.b;
    GBACheatDecryptGameShark(&a, &b, GBACheatProActionReplaySeeds);
    ASSERT_EQ(TeaDecrypt(words, kActionReplay3Key), (CodePair{a, b}));
  }
}

// Published codes (the project's cipher tables) and made-up writes to RAM: the doctor's
// address, width and value are those of the cheat mGBA makes of the code.
TEST(MgbaAgreementTest, WritesReadAlike) {
  std::vector<CodePair> gs = {{0xA9873144, 0x203A53CE}, {0xFFFE50E5, 0xA8AD1330}};
  std::vector<CodePair> ar = {{0xE51E97C3, 0x7858E4EB}};
  std::mt19937 engine(12);
  const auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
  for (int i = 0; i < 300; ++i) {
    const std::uint32_t address = 0x02000000u + (random() % 0x40000u & ~3u);
    const std::uint32_t field = (address & 0xFFFFFu) | ((address >> 4) & 0x00F00000u);
    const std::uint32_t type = random() % 3;
    const std::uint32_t value = type == 0   ? random() & 0xFFu
                                : type == 1 ? random() & 0xFFFFu
                                            : random();
    gs.push_back(TeaEncrypt({(type << 28) | address, value}, kGameSharkKey));
    ar.push_back(TeaEncrypt({field | (type << 25), value}, kActionReplay3Key));
  }
  for (int family = 0; family < 2; ++family) {
    for (const CodePair& code : family == 0 ? gs : ar) {
      const std::string text = Hex8(code.a) + (family == 0 ? "" : " ") + Hex8(code.b);
      SCOPED_TRACE(text);
      MgbaSet set;
      ASSERT_TRUE(family == 0 ? GBACheatAddGameShark(set.gba(), code.a, code.b)
                              : GBACheatAddProActionReplay(set.gba(), code.a, code.b));
      ASSERT_EQ(set.size(), 1u);
      const CodeVerdict verdict = CodeBoxLineVerdict(text);
      ASSERT_TRUE(verdict.address);
      EXPECT_EQ(set.last().type, CHEAT_ASSIGN);
      EXPECT_EQ(set.last().address, *verdict.address);
      EXPECT_EQ(set.last().width * 8, WidthOf(verdict.kind));
      EXPECT_EQ(set.last().operand, *verdict.value);
    }
  }
}

// A key line gives the keys mGBA takes from it.
TEST(MgbaAgreementTest, KeyLinesGiveMgbasKeys) {
  for (std::uint32_t params : {0x0000u, 0x1234u, 0xFF01u, 0x80FFu}) {
    SCOPED_TRACE(params);
    const CodePair gs = TeaEncrypt({0xDEADFACE, params}, kGameSharkKey);
    MgbaSet gs_set;
    ASSERT_TRUE(GBACheatAddGameShark(gs_set.gba(), gs.a, gs.b));
    const TeaKey gs_keys = GameSharkKeysAfter(static_cast<std::uint16_t>(params));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(gs_set.gba()->gsaSeeds[i], gs_keys[i]);

    const CodePair ar = TeaEncrypt({0xDEADFACE, params}, kActionReplay3Key);
    MgbaSet ar_set;
    ASSERT_TRUE(GBACheatAddProActionReplay(ar_set.gba(), ar.a, ar.b));
    const TeaKey ar_keys = ActionReplayKeysAfter(static_cast<std::uint16_t>(params));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(ar_set.gba()->gsaSeeds[i], ar_keys[i]);
  }
}

TEST(MgbaAgreementTest, SeedLinesGiveMgbasKeys) {
  std::mt19937 engine(13);
  const auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
  for (int i = 0; i < 300; ++i) {
    const CodeBreakerPair seed{0x90000000u | (random() & 0x0FFFFFFFu),
                               static_cast<std::uint16_t>(random())};
    MgbaSet set;
    ASSERT_TRUE(GBACheatAddCodeBreaker(set.gba(), seed.a, seed.b));
    const CodeBreakerKeys keys = CodeBreakerKeysFrom(seed);
    ASSERT_EQ(set.gba()->cbMaster, keys.master);
    for (std::size_t k = 0; k < keys.table.size(); ++k) {
      ASSERT_EQ(set.gba()->cbTable[k], keys.table[k]) << Hex8(seed.a) << " " << k;
    }
    for (std::size_t k = 0; k < 4; ++k) ASSERT_EQ(set.gba()->cbSeeds[k], keys.seeds[k]);
  }
}

// A real seeded CodeBreaker list (RetroArch's database, Pokemon Emerald (U)), line by line
// through one mGBA set: the keys after each line and each write or condition it makes agree.
TEST(MgbaAgreementTest, ASeededCodeBreakerListReadsAlike) {
  const std::vector<std::string> lines = {
      "9266FA6C 97BD", "905B5ED3 5F81", "B76A68E5 FAB1", "D2201D23 7C06", "DD3B48F5 DE3F",
      "BD2754F5 E43E", "DD3B48F5 DE3F", "32C96211 F488", "7487A17A ED58", "A845D79C 2DEE",
      "7FB16386 3763", "A845D79C 2DEE", "805D5CA1 C2B5", "309FE3C0 20BF", "06FDFF8A B123",
      "C2711CBA 6F6B", "72EA7742 0E4D"};
  MgbaSet set;
  DoctorState state;
  int compared = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::size_t before = set.size();
    GBACheatAddCodeBreakerLine(set.gba(), line.c_str());
    const CodeVerdict verdict = ReadCode(line, state);
    ASSERT_TRUE(state.keys.codebreaker);
    EXPECT_EQ(set.gba()->cbMaster, state.keys.codebreaker->master);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(set.gba()->cbSeeds[k], state.keys.codebreaker->seeds[k]);
    }
    if (set.size() == before + 1 && verdict.address) {
      EXPECT_EQ(set.last().address, *verdict.address);
      EXPECT_EQ(set.last().operand & ((1u << verdict.width) - 1u), *verdict.value);
      ++compared;
    }
  }
  EXPECT_GT(compared, 5);
}

#else

TEST(MgbaAgreementTest, NeedsMgbasLibrary) {
  GTEST_SKIP() << "mGBA's library (Debian's libmgba-dev) was not found when building: the "
                  "comparison with mGBA did not run";
}

#endif

}  // namespace
}  // namespace morvane
