#include "tools/radix_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

struct FieldsCase {
  const char* typed;
  Radix source;
  RadixFields fields;
};

TEST(RadixConversionTest, OneFieldGivesTheOtherTwo) {
  const FieldsCase cases[] = {
      {"255", Radix::kDecimal, {"11111111", "255", "FF"}},
      {"1010", Radix::kBinary, {"1010", "10", "A"}},
      {"0010", Radix::kBinary, {"0010", "2", "2"}},
      {"000", Radix::kDecimal, {"0", "000", "0"}},
      {"0", Radix::kHexadecimal, {"0", "0", "0"}},
      {"ff", Radix::kHexadecimal, {"11111111", "255", "FF"}},
      {"00fF", Radix::kHexadecimal, {"11111111", "255", "00FF"}},
      {"7FFFFFFFFFFFFFFF",
       Radix::kHexadecimal,
       {std::string(63, '1'), "9223372036854775807", "7FFFFFFFFFFFFFFF"}},
      {"18446744073709551616",
       Radix::kDecimal,
       {"1" + std::string(64, '0'), "18446744073709551616", "10000000000000000"}},
      {"FFFFFFFFFFFFFFFF",
       Radix::kHexadecimal,
       {std::string(64, '1'), "18446744073709551615", "FFFFFFFFFFFFFFFF"}},
      // Characters of other fields, signs, blanks and full-width digits are removed.
      {"1021", Radix::kBinary, {"101", "5", "5"}},
      {"-12", Radix::kDecimal, {"1100", "12", "C"}},
      {"FG1", Radix::kHexadecimal, {"11110001", "241", "F1"}},
      {"1 000", Radix::kDecimal, {"1111101000", "1000", "3E8"}},
      {"\xEF\xBC\x91"
       "2",
       Radix::kDecimal,
       {"10", "2", "2"}},  // full-width 1, then 2
  };
  for (const FieldsCase& c : cases) {
    EXPECT_EQ(RadixFieldsFrom(c.typed, c.source), c.fields) << c.typed;
  }
}

TEST(RadixConversionTest, NothingWhenNoDigitRemains) {
  EXPECT_FALSE(RadixFieldsFrom("", Radix::kBinary));
  EXPECT_FALSE(RadixFieldsFrom("2", Radix::kBinary));
  EXPECT_FALSE(RadixFieldsFrom("-", Radix::kDecimal));
  EXPECT_FALSE(RadixFieldsFrom("G", Radix::kHexadecimal));
  // Full-width digits and letters, whose UTF-8 bytes all lie above 0x7F.
  EXPECT_FALSE(RadixFieldsFrom("\xEF\xBC\x91\xEF\xBC\xA1", Radix::kHexadecimal));
}

TEST(RadixConversionTest, TheFilterNeverKeepsPartOfALongerCharacter) {
  // "Ａ" (U+FF21) is EF BC A1 in UTF-8; in code page 932 its second byte would be "A" (0x41),
  // which the filter never sees: it reads UTF-8.
  EXPECT_EQ(FilterRadixDigits("\xEF\xBC\xA1"
                              "b\xE3\x81\x82"
                              "1",
                              Radix::kHexadecimal),
            "B1");
  EXPECT_EQ(FilterRadixDigits("a0x1", Radix::kBinary), "01");
}

TEST(RadixConversionTest, ExactForNumbersOfSeveralHundredBits) {
  // 2^256 - 1 and 10^100 (a googol), written out in all three radixes.
  const std::string all_ones(256, '1');
  const std::string hex_ones(64, 'F');
  const std::string decimal_2_256_minus_1 =
      "115792089237316195423570985008687907853269984665640564039457584007913129639935";
  EXPECT_EQ(ConvertRadix(all_ones, Radix::kBinary, Radix::kHexadecimal), hex_ones);
  EXPECT_EQ(ConvertRadix(all_ones, Radix::kBinary, Radix::kDecimal), decimal_2_256_minus_1);
  EXPECT_EQ(ConvertRadix(decimal_2_256_minus_1, Radix::kDecimal, Radix::kBinary), all_ones);
  EXPECT_EQ(ConvertRadix(hex_ones, Radix::kHexadecimal, Radix::kDecimal), decimal_2_256_minus_1);

  const std::string googol = "1" + std::string(100, '0');
  const std::string googol_hex =
      "1249AD2594C37CEB0B2784C4CE0BF38ACE408E211A7CAAB24308A82E8F10000000000000000000000000";
  EXPECT_EQ(ConvertRadix(googol, Radix::kDecimal, Radix::kHexadecimal), googol_hex);
  EXPECT_EQ(ConvertRadix(googol_hex, Radix::kHexadecimal, Radix::kDecimal), googol);
  // Each hexadecimal digit is four binary digits; the leading zeros go.
  const std::string binary = ConvertRadix(googol_hex, Radix::kHexadecimal, Radix::kBinary);
  EXPECT_EQ(binary.size(), 4 * googol_hex.size() - 3);
  EXPECT_EQ(binary.substr(0, 9), "100100100");
  EXPECT_EQ(binary.substr(binary.size() - 100), std::string(100, '0'));
  EXPECT_EQ(ConvertRadix(binary, Radix::kBinary, Radix::kDecimal), googol);
  // Leading zeros of any length are read and dropped.
  EXPECT_EQ(ConvertRadix(std::string(500, '0') + "1", Radix::kBinary, Radix::kDecimal), "1");
}

}  // namespace
}  // namespace morvane
