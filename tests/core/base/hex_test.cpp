/*
 * Tests the hexadecimal helpers: the value and classification of single digits, HexValue's reading
 * of text into 32 bits, and HexUpper's zero-padded upper-case output. A final test checks that
 * HexValue reads back what HexUpper writes.
 */
#include "base/hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {
namespace {

TEST(Hex, DigitValuesOfBothCasesAndNoneOutsideTheDigits) {
  struct Case {
    char c;
    int value;
  };
  const Case cases[] = {
      {'0', 0},
      {'9', 9},
      {'A', 10},
      {'F', 15},
      {'a', 10},
      {'f', 15},
      // The bytes right beside each range of digits.
      {'/', -1},
      {':', -1},
      {'@', -1},
      {'G', -1},
      {'`', -1},
      {'g', -1},
      {'\0', -1},
      {' ', -1},
      {'x', -1},
      {'\x80', -1},
      {'\xFF', -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
    EXPECT_EQ(HexDigitValue(c.c), c.value);
  }
  // IsHexDigit must agree with HexDigitValue on every byte, with a non-negative value meaning a
  // digit.
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(IsHexDigit(static_cast<char>(b)), HexDigitValue(static_cast<char>(b)) >= 0);
  }
}

TEST(Hex, ValueReadsTheLastEightDigitsAndCountsOtherBytesAsZero) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::uint32_t value;
  };
  // Each byte shifts the value four bits left and adds its digit, or zero for a non-digit, keeping
  // only 32 bits. So "123456789" drops its leading 1 to give 0x23456789, and "12:34" reads as
  // 0x12034.
  const Case cases[] = {
      {"empty", "", 0},
      {"one digit", "7", 7},
      {"lower case", "ff", 0xFF},
      {"upper case", "FF", 0xFF},
      {"mixed case", "DeadBeef", 0xDEADBEEF},
      {"the largest value", "ffffffff", 0xFFFFFFFF},
      {"leading zeros", "00000001", 1},
      {"a ninth digit pushes the first out", "123456789", 0x23456789},
      {"a byte that is no digit is a zero digit", "12:34", 0x12034},
      {"nothing but other bytes", "xyz", 0},
      {"a space", " 1", 0x01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HexValue(c.text), c.value);
  }
}

TEST(Hex, UpperPadsToTheWidthAndNeverCuts) {
  struct Case {
    std::uint32_t value;
    int width;
    std::string_view text;
  };
  // Width is only a minimum. For 0xFF, width 1 stays "FF" and width 4 gives "00FF". A zero or
  // negative width still prints every digit, and at least "0".
  const Case cases[] = {
      {0, 0, "0"},
      {0, 1, "0"},
      {0, 8, "00000000"},
      {0xFF, 0, "FF"},
      {0xFF, 1, "FF"},
      {0xFF, 2, "FF"},
      {0xFF, 4, "00FF"},
      {0xABC, -1, "ABC"},
      {0xDEADBEEF, 0, "DEADBEEF"},
      {0xFFFFFFFF, 8, "FFFFFFFF"},
      {0x1, 10, "0000000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " width " + std::to_string(c.width));
    EXPECT_EQ(HexUpper(c.value, c.width), c.text);
  }
}

TEST(Hex, ValueReadsBackWhatUpperWrites) {
  // Eight digits hold any 32-bit value, so each value survives the round trip, including both
  // sides of the top bit, 0x7FFFFFFF and 0x80000000.
  for (const std::uint32_t value :
       {0u, 1u, 0xFu, 0x10u, 0x7FFFFFFFu, 0x80000000u, 0x02000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(HexValue(HexUpper(value, 8)), value);
  }
}

}  // namespace
}  // namespace morvane
