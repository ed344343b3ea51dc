/*
 * Tests that a cheat list exported as text or CSV and read back by the matching importer gives the
 * same rows. It also tests that LoadImportedRows puts imported rows into a Document with
 * consistent counters, no modified flag and no undo step. Text export drops free rows, so later
 * entries move up; CSV keeps a line for every row, so rows and counters come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document.h"
#include "support/list_fixture.h"
#include "textio/csv_import.h"
#include "textio/imported_rows.h"
#include "textio/text_export.h"
#include "textio/text_import.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::Pictures;

// The document an import of `rows` gives; the rows must be there.
Document Loaded(const std::optional<ImportedRows>& rows) {
  // EXPECT is used rather than ASSERT because gtest's ASSERT cannot return from a function that
  // returns a value. A refused import leaves the document as constructed.
  Document doc;
  EXPECT_TRUE(rows);
  if (rows) LoadImportedRows(doc, *rows);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  return doc;
}

TEST(RoundTrip, TextKeepsEntriesAndPacksBlankRows) {
  const CheatList list =
      ListOf({"E|02000000:ff|HP", "", "D|03000000:12345678|x,y \"q\"", "E|0200000012345678|",
              "E|02000000 00ff|  spaced  ", "D|02000000:xy|"});
  // Free row 2 disappears in the text form, so later entries move up one row. Invalid codes such
  // as 02000000:xy and padded comments come back unchanged.
  const Document doc = Loaded(ParseCheatText(ExportCheatText(list, {})));
  EXPECT_EQ(Pictures(doc.list),
            (std::vector<std::string>{"E|02000000:ff|HP", "D|03000000:12345678|x,y \"q\"",
                                      "E|0200000012345678|", "E|02000000 00ff|  spaced  ",
                                      "D|02000000:xy|"}));
}

TEST(RoundTrip, CsvKeepsEveryRowAndText) {
  const CheatList list =
      ListOf({"E|02000000:ff|HP", "", "", "D|03000000:12345678|a, b and \"c\"",
              "E|a very long code text, 30 bytes|", "E||comment only", "D|02000000:01|two\r\nlines",
              "E|0200000012345678XY|lone\rCR,", "", "E|02000000:02|\"quoted\""});
  // Empty rows, commas, quotes, CR LF and a lone CR in texts all come back, and the counters match
  // the source list.
  const Document doc = Loaded(ParseCheatCsv(ExportCheatCsv(list, {})));
  EXPECT_TRUE(doc.list.SameTexts(list));
  EXPECT_EQ(doc.list.code_count(), list.code_count());
  EXPECT_EQ(doc.list.last_used_row(), list.last_used_row());
}

TEST(RoundTrip, CsvLoneLineFeedComesBackAsCrLf) {
  const CheatList list = ListOf({"E|02000000:ff|a\nb"});
  // A lone LF inside a quoted field is read back as CR LF.
  const Document doc = Loaded(ParseCheatCsv(ExportCheatCsv(list, {})));
  EXPECT_EQ(Pictures(doc.list), std::vector<std::string>{"E|02000000:ff|a\r\nb"});
}

// Rows 1 and 3 in use and free rows after them: the gap stays, and the last used row is
// the highest entry, not the number of lines.
TEST(LoadImportedRows, KeepsGapsAndTheListsBookkeeping) {
  // The three trailing empty lines give free rows that Pictures leaves out, so the last used row
  // is 3.
  Document doc = Loaded(ParseCheatCsv("E,02000000:ff,HP\r\n\r\nD,03000000:01,\r\n\r\n\r\n"));
  EXPECT_EQ(Pictures(doc.list),
            (std::vector<std::string>{"E|02000000:ff|HP", "", "D|03000000:01|"}));
  EXPECT_EQ(doc.list.code_count(), 2);
  EXPECT_EQ(doc.list.last_used_row(), 3);
  // A loaded list is both the saved state and the only undo state.
  EXPECT_FALSE(IsModified(doc));
  EXPECT_FALSE(Undo(doc));
}

TEST(LoadImportedRows, ReplacesTheListAndItsHistory) {
  Document doc = Loaded(ParseCheatText("E 02000000:ff\r\n"));
  // An entry is placed and recorded after loading, so there is a step to undo before the second
  // load.
  doc.list.PlaceEntry(5, testing::RowFromPicture("D|03000000:01|x"));
  RecordUndoStep(doc);
  // Loading again discards that step and the old rows: only the new row 1 remains, and nothing is
  // modified.
  LoadImportedRows(doc, *ParseCheatText("hello\r\n"));
  EXPECT_EQ(Pictures(doc.list), std::vector<std::string>{"E||hello"});
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  EXPECT_FALSE(IsModified(doc));
  EXPECT_FALSE(Undo(doc));
}

}  // namespace
}  // namespace morvane
