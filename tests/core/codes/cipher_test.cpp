/*
 * Checks the code ciphers against fixed pairs of plain and encrypted text. It covers the round-sum
 * table and the block functions behind TeaEncrypt and TeaDecrypt, and the conversions between the
 * plain "address:value" form and the Gs and Ar3 encrypted texts. It also covers ReadCodePair,
 * which parses every text form the conversions accept. Each conversion is checked in both
 * directions, and malformed text makes every conversion return an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "codes/code_ciphers.h"
#include "codes/tea_cipher.h"

namespace morvane {
namespace {

// 32 × 0x9E3779B9 is 0x13C6EF3720, whose low 32 bits are 0xC6EF3720. So index 0 holds the sum
// after 32 wrapping additions, and index 31 holds the sum after one.
TEST(TeaCipherTest, RoundSumTableRunsFromThirtyTwoRoundsToOne) {
  EXPECT_EQ(kTeaRoundSums[0], 0xC6EF3720u);
  EXPECT_EQ(kTeaRoundSums[31], 0x9E3779B9u);
  EXPECT_EQ(kTeaRoundSums[30], 2u * 0x9E3779B9u);
}

// Decrypting with the same key must undo the encryption exactly, even for the all-zero key and
// block.
TEST(TeaCipherTest, ZeroKeyZeroBlockGivesThePublishedVector) {
  const TeaKey zero{};
  const CodePair enc = TeaEncrypt({0, 0}, zero);
  EXPECT_EQ(enc, (CodePair{0x41EA3A0Au, 0x94BAA940u}));
  EXPECT_EQ(TeaDecrypt(enc, zero), (CodePair{0, 0}));
}

struct PublishedCode {
  const char* plain;
  const char* encrypted;
};

// Gs text is 16 hex digits with no separator. Decrypting gives back the plain form with upper-case
// hex and eight digits per word.
TEST(CodeCiphersTest, GameSharkPublishedCodes) {
  for (const PublishedCode& c : {PublishedCode{"120048E0:0000270F", "A9873144203A53CE"},
                                 PublishedCode{"03003F62:000000FF", "FFFE50E5A8AD1330"}}) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(VbaToGs(c.plain), c.encrypted);
    EXPECT_EQ(GsToVba(c.encrypted), c.plain);
  }
}

// Ar3 text keeps a single space between its two 8-digit words.
TEST(CodeCiphersTest, ActionReplay3PublishedCodes) {
  for (const PublishedCode& c : {PublishedCode{"04225BC4:000F423F", "E51E97C3 7858E4EB"},
                                 PublishedCode{"00000000:1801EB61", "BDD04416 10FD18ED"}}) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(VbaToAr3(c.plain), c.encrypted);
    EXPECT_EQ(Ar3ToVba(c.encrypted), c.plain);
  }
}

TEST(CodeCiphersTest, ReadsTheCodeForms) {
  struct Case {
    const char* text;
    std::optional<CodePair> pair;
  };
  // Short values are zero-extended, and a 16-digit run with no separator is split into two words
  // after the eighth digit.
  const Case cases[] = {
      {"12345678:9ABCDEF0", CodePair{0x12345678u, 0x9ABCDEF0u}},
      {"12345678 9abcdef0", CodePair{0x12345678u, 0x9ABCDEF0u}},
      {"123456789abcdef0", CodePair{0x12345678u, 0x9ABCDEF0u}},  // 16 bytes: split after 8
      {"02000000:FF", CodePair{0x02000000u, 0xFFu}},
      {"02000000:ffff", CodePair{0x02000000u, 0xFFFFu}},
      {"02000000", CodePair{0x02000000u, 0}},
      {"123456789 0", CodePair{0x12345678u, 0}},  // a ninth digit is dropped
      {"  1:: 2", CodePair{1u, 2u}},              // leading and repeated separators skipped
      {"0:0", CodePair{0, 0}},
      {"12345678 9ABCDEF0 ", std::nullopt},  // ends with a separator
      {"1 2 3", std::nullopt},               // a third group
      {"12345678-9ABCDEF0", std::nullopt},   // a byte that is no digit or separator
      {"1234567G:00", std::nullopt},
      {"12345678\t1", std::nullopt},
      {"\x82\x4f", std::nullopt},  // a double-byte character
      {"", std::nullopt},
      {"    ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadCodePair(c.text), c.pair);
  }
}

TEST(CodeCiphersTest, SeparatorFormsGiveTheSameResultInEveryOperation) {
  // The four conversions share one signature, so their addresses fit in one list. Each must accept
  // the same separator forms and return an empty string for the same malformed texts.
  for (auto* op : {&VbaToGs, &GsToVba, &VbaToAr3, &Ar3ToVba}) {
    const std::string colon = op("12345678:9ABCDEF0");
    EXPECT_FALSE(colon.empty());
    EXPECT_EQ(op("12345678 9ABCDEF0"), colon);
    EXPECT_EQ(op("123456789abcdef0"), colon);
    EXPECT_EQ(op("12345678 9ABCDEF0 "), "");
    EXPECT_EQ(op(""), "");
  }
}

// The all-zero and all-F words check that no bit pattern is lost on the way through either cipher.
TEST(CodeCiphersTest, EncryptThenDecryptGivesTheCodeBack) {
  for (const char* plain :
       {"02000000:0000FFFF", "00000000:00000000", "FFFFFFFF:FFFFFFFF", "0000ABCD:00000001"}) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(GsToVba(VbaToGs(plain)), plain);
    EXPECT_EQ(Ar3ToVba(VbaToAr3(plain)), plain);
  }
  // The short VBA forms come back with 8 value digits.
  EXPECT_EQ(GsToVba(VbaToGs("02000000:ff")), "02000000:000000FF");
}

TEST(CodeCiphersTest, OutputKeepsLeadingZeros) {
  // Decrypting the encryption of small words must still give 8 digits a word.
  const std::string gs = VbaToGs("00000001:00000002");
  ASSERT_EQ(gs.size(), 16u);
  EXPECT_EQ(GsToVba(gs), "00000001:00000002");
  EXPECT_EQ(Ar3ToVba(VbaToAr3("1:2")), "00000001:00000002");
}

}  // namespace
}  // namespace morvane
