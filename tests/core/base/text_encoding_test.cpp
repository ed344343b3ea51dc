#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace morvane {
namespace {

TEST(TextEncoding, Utf8ToCp932KeepsToMicrosoftsTable) {
  struct Case {
    std::string_view name;
    std::string_view utf8;
    std::string_view cp932;
  };
  const Case cases[] = {
      {"ASCII", "HP 999", "HP 999"},
      {"hiragana", "あ", "\x82\xA0"},
      {"half-width katakana", "ｱ", "\xB1"},
      {"fullwidth tilde", "～", "\x81\x60"},
      // Yen sign and overline are what Japanese users read the bytes 0x5C and 0x7E as.
      {"yen sign", "¥100",
       "\x5C"
       "100"},
      {"overline", "‾", "\x7E"},
      // The wave dash and the minus sign are only in other mappings of these bytes.
      {"wave dash", "A〜B", "A?B"},
      {"minus sign", "−", "?"},
      {"outside the table", "é", "?"},
      {"outside the multilingual plane, one character", "😀x", "?x"},
      {"broken sequence",
       "\xE3\x81"
       "A",
       "?A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
  }
}

TEST(TextEncoding, ScanUtf8IsStrictAndTellsACutCharacterAtTheEnd) {
  struct Case {
    std::string_view name;
    std::string_view bytes;
    bool valid;
    std::size_t whole_bytes;
    bool cut_at_end;
  };
  const Case cases[] = {
      {"Japanese", "チート", true, 9, false},
      {"cut inside the last character", "チー\xE3\x83", false, 6, true},
      {"overlong slash", "a\xC0\xAF", false, 1, false},
      {"overlong three-byte form", "\xE0\x80\xAF", false, 0, false},
      {"surrogate", "\xED\xA0\x80", false, 0, false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, 0, false},
      {"code page 932 bytes", "\x82\xA0", false, 0, false},
      {"stray continuation byte", "ab\x80", false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Scan scan = ScanUtf8(c.bytes);
    EXPECT_EQ(scan.valid(), c.valid);
    EXPECT_EQ(scan.whole_bytes, c.whole_bytes);
    EXPECT_EQ(scan.cut_at_end, c.cut_at_end);
  }
}

TEST(TextEncoding, CutUtf8EndsOnACharacterBoundary) {
  EXPECT_EQ(CutUtf8("あいう", 9), "あいう");
  EXPECT_EQ(CutUtf8("あいう", 8), "あい");
  EXPECT_EQ(CutUtf8("abあ", 4), "ab");
  EXPECT_EQ(CutUtf8("abc", 2), "ab");
}

TEST(TextEncoding, TextFileToCp932TellsTheEncodingOfTheWholeFile) {
  // A byte order mark decides UTF-8 and is dropped.
  EXPECT_EQ(TextFileToCp932("\xEF\xBB\xBF"
                            "E 02000000:ff\r\n"),
            "E 02000000:ff\r\n");
  EXPECT_EQ(TextFileToCp932("\xEF\xBB\xBF"
                            "あ"),
            "\x82\xA0");
  EXPECT_EQ(TextFileToCp932("plain\r\n"), "plain\r\n");
  EXPECT_EQ(TextFileToCp932("体力¥\n"), "\x91\xCC\x97\xCD\x5C\n");
  // One byte that is no UTF-8 makes the whole file code page 932, even its UTF-8-looking part.
  const std::string mixed = "\xE3\x81\x82\n\x82\xA0\n";
  EXPECT_EQ(TextFileToCp932(mixed), mixed);
}

}  // namespace
}  // namespace morvane
