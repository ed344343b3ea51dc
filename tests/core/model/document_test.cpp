/*
 * Tests the Document functions around its cheat list. ClearDocument resets the list, caption,
 * cursor, saved copy and undo history. IsModified compares the list's texts with the saved copy.
 * CaptionFor builds the caption from the file name, and RefreshStatus turns the cursor and the
 * list's counters into status texts.
 */
#include "model/document.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvane {
namespace {

// Document holds 32 full history slots; keep it off the stack.
std::unique_ptr<Document> NewDocument() {
  auto doc = std::make_unique<Document>();
  // Clearing first leaves the history with the empty list in slot 1 and a saved copy equal to it,
  // so each test starts unmodified.
  ClearDocument(*doc);
  return doc;
}

void PutEntry(Document& doc, int row, const char* code, const char* comment) {
  doc.list.PlaceEntry(row, CheatRow{" E ", code, comment});
}

TEST(DocumentTest, ClearDocumentEmptiesEverythingAndLeavesItUnmodified) {
  auto doc = NewDocument();
  PutEntry(*doc, 5, "02000000:ff", "HP");
  doc->file_name = "/games/a.clt";
  ShowFileNameInCaption(*doc);
  // The saved copy, an undo step, the caption and the cursor are all changed first, so the checks
  // below show that ClearDocument resets each one.
  TakeSavedCopy(*doc);
  RecordUndoStep(*doc);
  doc->cursor = GridCursor{7, 2, 6, 8};

  ClearDocument(*doc);

  EXPECT_TRUE(doc->list.Row(5).IsBlank());
  EXPECT_FALSE(doc->list.InUse(5));
  EXPECT_EQ(doc->list.code_count(), 0);
  EXPECT_EQ(doc->list.last_used_row(), 0);
  EXPECT_EQ(doc->Caption(), "Morvane");
  // The cursor returns to row 1 at the top. The history keeps one slot equal to the empty list, so
  // there is nothing to undo.
  EXPECT_EQ(doc->cursor.row, 1);
  EXPECT_EQ(doc->cursor.top, 1);
  EXPECT_FALSE(IsModified(*doc));
  EXPECT_EQ(doc->history.current(), 1);
  EXPECT_EQ(doc->history.depth(), 1);
  EXPECT_TRUE(doc->history.Slot(1).SameTexts(doc->list));
  EXPECT_FALSE(Undo(*doc));
}

TEST(DocumentTest, IsModifiedComparesOnlyTextsOfTheGivenRows) {
  auto doc = NewDocument();
  // A comment typed into a free row counts as a change even though no entry is placed.
  doc->list.Row(3).comment = "x";
  EXPECT_TRUE(IsModified(*doc));
  EXPECT_TRUE(IsModified(*doc, 3, 3));
  // With a range given only those rows are compared, and row 3 lies outside 4 to 100.
  EXPECT_FALSE(IsModified(*doc, 4, 100));
  doc->list.Row(3).comment.clear();  // typed and deleted again
  EXPECT_FALSE(IsModified(*doc));
  // A mark alone on row 100 is a change too.
  doc->list.Row(100).mark = " D ";
  EXPECT_TRUE(IsModified(*doc));
  // TakeSavedCopy makes the current texts the new baseline.
  TakeSavedCopy(*doc);
  EXPECT_FALSE(IsModified(*doc));
}

TEST(DocumentTest, CaptionShowsTheFileNameWithTwoBlanks) {
  EXPECT_EQ(CaptionFor(""), "Morvane");
  EXPECT_EQ(CaptionFor("/a/b.clt"), "Morvane  [/a/b.clt]");
  auto doc = NewDocument();
  // With an empty file name the caption stays bare.
  ShowFileNameInCaption(*doc);
  EXPECT_EQ(doc->Caption(), "Morvane");
  doc->file_name = "/a/b.clt";
  ShowFileNameInCaption(*doc);
  EXPECT_EQ(doc->Caption(), "Morvane  [/a/b.clt]");
}

TEST(DocumentTest, RefreshStatusReadsTheSelectionTopAndTheCounters) {
  auto doc = NewDocument();
  StatusTexts start = RefreshStatus(*doc);
  // With nothing to show, the code type reads "-----", and each number is padded to three digits.
  EXPECT_EQ(start.selected_code_type, "-----");
  EXPECT_EQ(start.selected_row, "001");
  EXPECT_EQ(start.total_codes, "000");
  EXPECT_EQ(start.total_rows, "000");

  PutEntry(*doc, 2, "0123456789ABCDEF", "");
  PutEntry(*doc, 12, "12345678:9a", "");
  // The code type comes from row 2's sixteen-digit GS code while the selected row reads 012. The
  // row total is the last used row, 12, not the number of entries, 2.
  doc->cursor = GridCursor{12, 1, 2, 12};
  StatusTexts status = RefreshStatus(*doc);
  EXPECT_EQ(status.selected_code_type, "  GS  ");
  EXPECT_EQ(status.selected_row, "012");
  EXPECT_EQ(status.total_codes, "002");
  EXPECT_EQ(status.total_rows, "012");
}

}  // namespace
}  // namespace morvane
