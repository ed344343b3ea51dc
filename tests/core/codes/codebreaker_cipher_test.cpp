#include "codes/codebreaker_cipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace morvane {
namespace {

// The keys of the seed line 9123DEAD 1234 as mGBA 0.10.1's library makes them (its
// GBACheatSet's cbTable, cbSeeds and cbMaster after GBACheatAddCodeBreakerLine).
TEST(CodeBreakerCipherTest, SeedLineGivesMgbasKeys) {
  const CodeBreakerKeys keys = CodeBreakerKeysFrom({0x9123DEAD, 0x1234});
  const std::array<std::uint8_t, 48> table = {
      0x17, 0x01, 0x03, 0x10, 0x23, 0x22, 0x1F, 0x19, 0x1D, 0x09, 0x06, 0x25,
      0x21, 0x2B, 0x0F, 0x16, 0x2E, 0x2A, 0x0E, 0x28, 0x0C, 0x1C, 0x27, 0x12,
      0x0A, 0x15, 0x18, 0x1E, 0x04, 0x11, 0x0B, 0x26, 0x1A, 0x05, 0x29, 0x1B,
      0x13, 0x2F, 0x14, 0x07, 0x0D, 0x02, 0x08, 0x24, 0x2C, 0x2D, 0x20, 0x00};
  EXPECT_EQ(keys.table, table);
  EXPECT_EQ(keys.seeds,
            (std::array<std::uint32_t, 4>{0x44336493u, 0x5998F8E3u, 0xA63929E9u, 0x243FF7E8u}));
  EXPECT_EQ(keys.master, 0x9123DEADu);
  // And mGBA reads 8A3F21C0 1234 under them as a slide of 73D9 from 022D6FA7 (a 16-bit
  // write there whose steps it takes from the next line).
  EXPECT_EQ(DecryptCodeBreaker({0x8A3F21C0, 0x1234}, keys), (CodeBreakerPair{0x422D6FA7, 0x73D9}));
}

TEST(CodeBreakerCipherTest, EncryptionUndoesDecryption) {
  std::mt19937 engine(7);
  const auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
  for (int i = 0; i < 500; ++i) {
    const CodeBreakerKeys keys = CodeBreakerKeysFrom(
        {0x90000000u | (random() & 0x0FFFFFFFu), static_cast<std::uint16_t>(random())});
    const CodeBreakerPair plain{random(), static_cast<std::uint16_t>(random())};
    const CodeBreakerPair secret = EncryptCodeBreaker(plain, keys);
    EXPECT_EQ(DecryptCodeBreaker(secret, keys), plain);
    EXPECT_EQ(EncryptCodeBreaker(DecryptCodeBreaker(plain, keys), keys), plain);
  }
}

// Every table is a permutation of the 48 bits, whatever the seed.
TEST(CodeBreakerCipherTest, TablesArePermutations) {
  for (std::uint32_t low = 0; low < 256; ++low) {
    const CodeBreakerKeys keys =
        CodeBreakerKeysFrom({0x90000000u, static_cast<std::uint16_t>(low)});
    std::array<bool, 48> seen{};
    for (std::uint8_t entry : keys.table) {
      ASSERT_LT(entry, 48);
      seen[entry] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
  }
}

}  // namespace
}  // namespace morvane
