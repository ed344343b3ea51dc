/*
 * Tests that ExportCheatText and ExportCheatCsv lay out a cheat list under every mix of the three
 * output options, and that text output pads codes to a fixed column. They also check that CSV
 * quotes only the fields that need it and that TextOutputRefusal picks its message in a fixed
 * order. ListOf builds each list from "mark|code|comment" pictures, one per row, where an empty
 * picture leaves that row blank.
 */
#include "textio/text_export.h"

#include <gtest/gtest.h>

#include "model/list_messages.h"
#include "support/list_fixture.h"
#include "support/refusal_text.h"
#include "textio/output_messages.h"

namespace morvane {
namespace {

using testing::ListOf;

// The three options switch the mark, code and comment columns in that order, as the cases show:
// {true, false, true} drops the code and gives "E HP".
struct LayoutCase {
  TextOutputOptions options;
  std::string_view text;
  std::string_view csv;
};

// Rows 1 and 3 in use, row 2 blank: the text skips the blank row, the CSV gives it an empty
// line.
TEST(TextExport, LayoutsUnderEachSetOfOptions) {
  const CheatList list = ListOf({"E|02000000:ff|HP", "", "D|03000000:01|"});
  // Codes are padded to 18 bytes in text, so "02000000:ff" (11 bytes) gets 7 blanks before "HP".
  // In the comment-only case the row with an empty comment still gives an empty text line, while
  // the blank row is still skipped.
  const LayoutCase cases[] = {
      {{true, true, true},
       "E 02000000:ff       HP\r\nD 03000000:01       \r\n",
       "E,02000000:ff,HP\r\n\r\nD,03000000:01,\r\n"},
      {{true, true, false},
       "E 02000000:ff\r\nD 03000000:01\r\n",
       "E,02000000:ff\r\n\r\nD,03000000:01\r\n"},
      {{true, false, true}, "E HP\r\nD \r\n", "E,HP\r\n\r\nD,\r\n"},
      {{false, true, true},
       "02000000:ff       HP\r\n03000000:01       \r\n",
       "02000000:ff,HP\r\n\r\n03000000:01,\r\n"},
      {{true, false, false}, "E\r\nD\r\n", "E\r\n\r\nD\r\n"},
      {{false, true, false},
       "02000000:ff\r\n03000000:01\r\n",
       "02000000:ff\r\n\r\n03000000:01\r\n"},
      {{false, false, true}, "HP\r\n\r\n", "HP\r\n\r\n\r\n"},
  };
  for (const LayoutCase& c : cases) {
    // The expected text doubles as the failure label, since the cases carry no names.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExportCheatText(list, c.options), c.text);
    EXPECT_EQ(ExportCheatCsv(list, c.options), c.csv);
  }
}

// Default options turn all three columns on. The 17-byte "02000000:12345678" gets one blank to
// reach 18 bytes, while the 18-byte and 27-byte codes get none, so their comments run straight on.
TEST(TextExport, CodesOf17BytesGetOneBlankAndLongerOnesNone) {
  const CheatList list = ListOf(
      {"E|02000000:12345678|a", "D|0200000012345678XY|b", "E|02000000:12345678 long code|c"});
  EXPECT_EQ(ExportCheatText(list, {}),
            "E 02000000:12345678 a\r\n"
            "D 0200000012345678XYb\r\n"
            "E 02000000:12345678 long codec\r\n");
}

// A quote inside a field is doubled, so x"y becomes "x""y". A lone LF or a lone CR also forces
// quotes, while inner blanks do not.
TEST(TextExport, CsvQuotesOnlyFieldsWithCommasQuotesOrLineBreaks) {
  const CheatList list =
      ListOf({"E|02000000:ff|a,b", "D|x\"y|say \"hi\"", "E|02000000:ff|line\r\nbreak",
              "E|02000000:ff|lone\nLF", "E|02000000:ff|lone\rCR", "E|02000000:ff|plain text"});
  EXPECT_EQ(ExportCheatCsv(list, {}),
            "E,02000000:ff,\"a,b\"\r\n"
            "D,\"x\"\"y\",\"say \"\"hi\"\"\"\r\n"
            "E,02000000:ff,\"line\r\nbreak\"\r\n"
            "E,02000000:ff,\"lone\nLF\"\r\n"
            "E,02000000:ff,\"lone\rCR\"\r\n"
            "E,02000000:ff,plain text\r\n");
}

// An empty list is refused before the options are looked at. With every option off, the export and
// CSV-save commands share the CSV message and text save has its own. Any option on lets a
// non-empty list through.
TEST(TextExport, RefusalsInOrderWithEachCommandsWording) {
  const CheatList empty;
  const CheatList one = ListOf({"E|02000000:ff|HP"});
  const TextOutputOptions off{false, false, false};
  const TextOutputOptions comment_only{false, false, true};
  struct Case {
    // Held by reference, so each case points at the locals empty and one, which outlive the array.
    const CheatList& list;
    TextOutputOptions options;
    TextOutputCommand command;
    std::optional<std::string_view> message;
  };
  const Case cases[] = {
      // No entry is refused first, even with every option off.
      {empty, off, TextOutputCommand::kSaveTextName, kNoCodeMessage},
      {empty, comment_only, TextOutputCommand::kExportCommand, kNoCodeMessage},
      {one, off, TextOutputCommand::kExportCommand, kCsvOutputOffMessage},
      {one, off, TextOutputCommand::kSaveCsvName, kCsvOutputOffMessage},
      {one, off, TextOutputCommand::kSaveTextName, kTextOutputOffMessage},
      {one, comment_only, TextOutputCommand::kSaveTextName, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::JapaneseOf(TextOutputRefusal(c.list, c.options, c.command)), c.message);
  }
}

}  // namespace
}  // namespace morvane
