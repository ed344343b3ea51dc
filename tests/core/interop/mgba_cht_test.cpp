// The .cht export as RetroArch's mGBA core reads it, where the build found mGBA's library:
// the core (src/platform/libretro/libretro.c, retro_cheat_set) adds every cheat to the first
// cheat set, cutting its code value at "+" and blanks into lines of 8 + 4 or 8 + 8 digits and
// adding each with mCheatAddLine, which tells the families apart by their form and fixes the
// 16-digit family with the first 16-digit line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/hex.h"
#include "codes/tea_cipher.h"
#include "interop/cht_family_mix.h"
#include "interop/retroarch_cht.h"
#include "support/list_fixture.h"

#if defined(MORVANE_HAVE_LIBMGBA)
#include <mgba/core/cheats.h>
#include <mgba/internal/gba/cheats.h>
#endif

namespace morvane {
namespace {

#if defined(MORVANE_HAVE_LIBMGBA)

struct Assign {
  std::uint32_t address;
  int width;  // bytes
  std::uint32_t value;
  bool operator==(const Assign&) const = default;
};

// What the core makes of the cheats of a written .cht file: its plain assignments, in order.
std::vector<Assign> CoreAssignments(const CheatList& list) {
  mCheatDevice* device = GBACheatDeviceCreate();
  mCheatSet* set = device->createSet(device, nullptr);
  mCheatAddSet(device, set);
  const std::string file = WriteRetroArchCht(list).bytes;
  std::size_t at = 0;
  while ((at = file.find("_code = \"", at)) != std::string::npos) {
    at += 9;
    const std::string value = file.substr(at, file.find('"', at) - at);
    // The core's cut: 13 characters ending in a separator or the end, else 17.
    std::string line;
    for (std::size_t i = 0; i <= value.size(); ++i) {
      const char c = i < value.size() ? value[i] : '\0';
      line.push_back(c == '+' || c == ' ' ? ' ' : c);
      if ((line.size() == 14 && (line.back() == ' ' || line.back() == '\0')) || line.size() == 18) {
        line.pop_back();
        mCheatAddLine(set, line.c_str(), GBA_CHEAT_AUTODETECT);
        line.clear();
      }
    }
  }
  std::vector<Assign> assignments;
  for (std::size_t i = 0; i < mCheatListSize(&set->list); ++i) {
    const mCheat& cheat = *mCheatListGetPointer(&set->list, i);
    if (cheat.type == CHEAT_ASSIGN) {
      assignments.push_back({cheat.address, cheat.width, cheat.operand});
    }
  }
  mCheatDeviceDestroy(device);
  return assignments;
}

std::string Encrypted(CodePair plain, const TeaKey& key, const char* separator) {
  const CodePair code = TeaEncrypt(plain, key);
  return HexUpper(code.a, 8) + separator + HexUpper(code.b, 8);
}

TEST(MgbaChtTest, RawRamWritesRunAsCodeBreakerWrites) {
  const CheatList list =
      testing::ListOf({"E|02001234:89abcdef|32", "E|03000010:beef|16", "E|02000001:7f|8"});
  EXPECT_EQ(CoreAssignments(list), (std::vector<Assign>{{0x02001234, 2, 0xCDEF},
                                                        {0x02001236, 2, 0x89AB},
                                                        {0x03000010, 2, 0xBEEF},
                                                        {0x02000001, 1, 0x7F}}));
}

// With GameShark first, an AR v3 write runs as something else; rewritten as a CodeBreaker
// code it runs as meant.
TEST(MgbaChtTest, TheLaterFamilyRunsAsMeantOnceRewritten) {
  Document doc;
  doc.list =
      testing::ListOf({"E|" + Encrypted({0x02001234, 0xFF}, kGameSharkKey, "") + "|gs",
                       "E|" + Encrypted({0x02301000, 0x270F}, kActionReplay3Key, " ") + "|ar"});
  const std::vector<Assign> meant = {{0x02001234, 1, 0xFF}, {0x03001000, 2, 0x270F}};
  EXPECT_NE(CoreAssignments(doc.list), meant);
  ASSERT_EQ(RewriteLaterLongCodesAsCodeBreaker(doc), 1);
  EXPECT_EQ(CoreAssignments(doc.list), meant);
}

#else

TEST(MgbaChtTest, NeedsMgbasLibrary) {
  GTEST_SKIP() << "mGBA's library (Debian's libmgba-dev) was not found when building: the "
                  "reading of the .cht export by mGBA did not run";
}

#endif

}  // namespace
}  // namespace morvane
