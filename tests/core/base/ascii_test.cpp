/*
 * Checks the ASCII case helpers (the text and single-byte forms of ToUpperAscii and ToLowerAscii,
 * and EndsWithIgnoringCase) against tables of named cases. SCOPED_TRACE tags each failure with its
 * row's name.
 */
#include "base/ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace morvane {
namespace {

using namespace std::string_view_literals;

TEST(Ascii, OnlyTheAsciiLettersChangeCase) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
  };
  // Each row holds both expected mappings for one input. The sv literals keep the embedded NUL,
  // which a plain literal would cut off at the first zero byte.
  const Case cases[] = {
      {"empty", "", "", ""},
      {"letters at both ends of the alphabet", "azAZ", "AZAZ", "azaz"},
      // The bytes right outside 'A'..'Z' and 'a'..'z' stay.
      {"neighbours of the letter ranges", "@[`{", "@[`{", "@[`{"},
      {"digits and punctuation", "02000000:ff", "02000000:FF", "02000000:ff"},
      {"a NUL byte", "a\0B"sv, "A\0B"sv, "a\0b"sv},
      // Double-byte characters whose bytes are not ASCII letters: "あ" and "ｚ".
      {"code page 932 text", "\x82\xA0x\x82\x9A", "\x82\xA0X\x82\x9A", "\x82\xA0x\x82\x9A"},
      {"bytes with the high bit", "\x80\xC1\xE1\xFF", "\x80\xC1\xE1\xFF", "\x80\xC1\xE1\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUpperAscii(c.text), c.upper);
    EXPECT_EQ(ToLowerAscii(c.text), c.lower);
  }
}

TEST(Ascii, TheByteFunctionsAgreeWithTheTextFunctionsOnEveryByte) {
  // All 256 byte values are tried, so the text forms must map byte by byte exactly as the char
  // forms do.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE(b);
    EXPECT_EQ(ToUpperAscii(std::string_view(&c, 1)), std::string(1, ToUpperAscii(c)));
    EXPECT_EQ(ToLowerAscii(std::string_view(&c, 1)), std::string(1, ToLowerAscii(c)));
    // A byte counts as changed when either mapping moves it. That must hold for the 52 ASCII
    // letters and for no other byte, so 0xC1 and 0xE1 stay under both.
    const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    EXPECT_EQ(ToUpperAscii(c) != c || ToLowerAscii(c) != c, letter);
  }
}

TEST(Ascii, EndsWithIgnoringCaseComparesTheTextsEndWithALowerCaseEnding) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::string_view ending;
    bool ends;
  };
  // Only the text's case is folded against a lower-case ending. The UTF-8 rows show that non-ASCII
  // bytes must match exactly.
  const Case cases[] = {
      {"both empty", "", "", true},
      {"an empty ending", "list.clt", "", true},
      {"lower case", "list.clt", ".clt", true},
      {"upper case", "LIST.CLT", ".clt", true},
      {"mixed case", "list.ClT", ".clt", true},
      {"the whole text", ".clt", ".clt", true},
      {"a text shorter than the ending", "clt", ".clt", false},
      {"an empty text", "", ".clt", false},
      {"another ending", "list.cht", ".clt", false},
      {"the ending in the middle", "list.clt.bak", ".clt", false},
      {"UTF-8 before the ending", "チート.CLT", ".clt", true},
      {"UTF-8 in the ending, exactly", "一覧.テキスト", ".テキスト", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EndsWithIgnoringCase(c.text, c.ending), c.ends);
  }
}

}  // namespace
}  // namespace morvane
