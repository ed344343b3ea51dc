#include "codes/normalize.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text_encoding.h"

namespace morvane {
namespace {

struct NormalizeCase {
  std::string input;     // code page 932 bytes
  std::string expected;  // code page 932 bytes
};

TEST(NormalizeCodeTextTest, ConvertsFullWidthDigitsLettersSpaceAndColonOnly) {
  const NormalizeCase cases[] = {
      {Utf8ToCp932("０２０００１２３：ａｂ"), "02000123:ab"},
      {Utf8ToCp932("０２０００１２３　ＡＢ"), "02000123 AB"},
      {"02000000:ff plain", "02000000:ff plain"},
      {"", ""},
      // Full-width at sign, kanji and kana pass through untouched.
      {"\x81\x97", "\x81\x97"},
      {Utf8ToCp932("体力ｱイ"), Utf8ToCp932("体力ｱイ")},
      // The unassigned codes between "９" and "Ａ" land on ':'..'@'.
      {"\x82\x59\x82\x5F", ":@"},
      {Utf8ToCp932("ｚＺ"), "zZ"},
      // Half-width katakana pairs with the next byte, so the digit after it stays
      // unconverted and its second byte is copied as a single-byte character.
      {Utf8ToCp932("ｱ１"), "\xB1\x82\x50"},
      // A lone lead byte at the end is kept.
      {"12\x82", "12\x82"},
      {"12\x81\x40\x82", "12 \x82"},
  };
  for (const NormalizeCase& c : cases) {
    EXPECT_EQ(NormalizeCodeText(c.input), c.expected) << Cp932ToUtf8(c.input);
  }
}

TEST(IsHexTextTest, AcceptsOnlyHexDigitsOfEitherCase) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"00ff", true},
      {"00FF", true},
      {"0123456789abcdefABCDEF", true},
      {"0x12", false},
      {"12 34", false},
      {"12:", false},
      {"@", false},
      {"G", false},
      {"g", false},
      {Utf8ToCp932("１２"), false},
  };
  for (const auto& [text, hex] : cases) EXPECT_EQ(IsHexText(text), hex) << text;
}

}  // namespace
}  // namespace morvane
