#include "codes/likely_family.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "base/hex.h"
#include "codes/action_replay_decoder.h"
#include "codes/code_doctor.h"
#include "codes/gameshark_decoder.h"
#include "codes/tea_cipher.h"

namespace morvane {
namespace {

// Plausible plain codes of each device, made up at random: writes of 8, 16 and 32 bits and
// 16-bit conditions aimed at work or internal RAM, each as its own device words it.
class PlainCodes {
 public:
  explicit PlainCodes(std::uint32_t seed) : random_(seed) {}

  std::uint32_t Next() { return static_cast<std::uint32_t>(random_()); }

  std::uint32_t Ram() {
    return Next() % 2 == 0 ? 0x02000000u + Next() % 0x40000u : 0x03000000u + Next() % 0x8000u;
  }

  CodePair GameShark() {
    const std::uint32_t address = Ram();
    switch (Next() % 4) {
      case 0:
        return {address, Next() & 0xFFu};
      case 1:
        return {0x10000000u | (address & ~1u), Next() & 0xFFFFu};
      case 2:
        return {0x20000000u | (address & ~3u), Next()};
      default:
        return {0xD0000000u | (address & ~1u), Next() & 0xFFFFu};
    }
  }

  CodePair ActionReplay() {
    const std::uint32_t type = Next() % 4;
    const std::uint32_t address = Ram() & (type == 0 ? ~0u : type == 2 ? ~3u : ~1u);
    const std::uint32_t field = (address & 0xFFFFFu) | ((address >> 4) & 0x00F00000u);
    switch (type) {
      case 0:
        return {field, Next() & 0xFFu};
      case 1:
        return {field | 0x02000000u, Next() & 0xFFFFu};
      case 2:
        return {field | 0x04000000u, Next()};
      default:
        return {field | 0x0A000000u, Next() & 0xFFFFu};  // if equal, 16 bits
    }
  }

 private:
  std::mt19937 random_;
};

std::string GsForm(CodePair words) { return HexUpper(words.a, 8) + HexUpper(words.b, 8); }
std::string ArForm(CodePair words) { return HexUpper(words.a, 8) + " " + HexUpper(words.b, 8); }

TEST(LikelyFamilyTest, PlainReadingsOfPublishedCodesArePlausible) {
  PlainCodes codes(1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(IsPlausible(DecodeGameShark(codes.GameShark())));
    EXPECT_TRUE(IsPlausible(DecodeActionReplay(codes.ActionReplay())));
  }
}

// Encrypted codes of both devices, stored in their own form and in the other's (as web pages
// mislabel them): the likely family is the device's. Measured on these 2 x 4000 codes: 100% in
// their own form; of the mislabelled ones 99.86% (GameShark codes stored as AR v3 99.72%, AR
// v3 codes stored as GameShark 100%): a wrong key's reading is a plausible code that rarely.
TEST(LikelyFamilyTest, TheLikelyFamilyIsTheDevicesOne) {
  constexpr int kCodes = 4000;
  PlainCodes codes(20240611);
  int own_right = 0;
  int gs_as_ar_right = 0;
  int ar_as_gs_right = 0;
  for (int i = 0; i < kCodes; ++i) {
    const CodePair gs = TeaEncrypt(codes.GameShark(), kGameSharkKey);
    const CodePair ar = TeaEncrypt(codes.ActionReplay(), kActionReplay3Key);
    own_right += CodeBoxLineVerdict(GsForm(gs)).likely == CodeFamily::kGameShark;
    own_right += CodeBoxLineVerdict(ArForm(ar)).likely == CodeFamily::kActionReplay3;
    gs_as_ar_right += CodeBoxLineVerdict(ArForm(gs)).likely == CodeFamily::kGameShark;
    ar_as_gs_right += CodeBoxLineVerdict(GsForm(ar)).likely == CodeFamily::kActionReplay3;
  }
  const double own_rate = own_right / (2.0 * kCodes);
  const double mislabelled_rate = (gs_as_ar_right + ar_as_gs_right) / (2.0 * kCodes);
  std::printf(
      "likely family right: own form %.4f; GameShark stored as AR v3 %.4f, AR v3 stored "
      "as GameShark %.4f, together %.4f\n",
      own_rate, gs_as_ar_right / double(kCodes), ar_as_gs_right / double(kCodes), mislabelled_rate);
  EXPECT_EQ(own_rate, 1.0);
  EXPECT_GE(mislabelled_rate, 0.995);
}

}  // namespace
}  // namespace morvane
