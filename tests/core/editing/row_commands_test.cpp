/*
 * Tests the grid's row commands, which share the GridCommand signature and act on the selected
 * rows top..bottom of a list of at most 100 rows. A table of RowCase entries runs each command on
 * a document built from row pictures. It checks the rows, row clipboard, messages, cursor and the
 * number of undo steps, then undoes to get the original list back. Further tests cover the status
 * labels each command reports, what a paste reports, how steps are recorded around a pending edit,
 * and dragging a block with DropRowBlock.
 */
#include "editing/row_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/command_fixture.h"
#include "editing/current_cell.h"
#include "editing/grid_typing.h"

namespace morvane {
namespace {

using testing::ClipboardOf;
using testing::DocOf;
using testing::FakePrompter;
using testing::GridCommand;
using testing::Numbered;
using testing::Pictures;
using testing::PicturesOf;

// A document whose rows `used` hold entries named after their row ("r2", "r5", ...).
Document WithUsedRows(const std::vector<int>& used) {
  Document doc;
  for (int r : used) {
    // Every entry has the same code; only the comment "r" plus the row number tells rows apart,
    // and Comments reads that back.
    doc.list.PlaceEntry(r, {" E ", "02000000:01", "r" + std::to_string(r)});
  }
  return doc;
}

std::vector<std::string> Comments(const Document& doc) {
  std::vector<std::string> out;
  // Free rows inside 1..last_used_row show as empty strings, and the vector's length is the last
  // used row.
  for (int r = 1; r <= doc.list.last_used_row(); ++r) out.push_back(doc.list.Row(r).comment);
  return out;
}

// Rows 2, 5 and 9 pack into rows 1..3 in the same order. The cursor on row 9 follows its entry to
// row 3.
TEST(CloseUpAllBlankRowsTest, UsedRowsMoveUpInOrderAndTheCurrentRowFollows) {
  Document doc = WithUsedRows({2, 5, 9});
  doc.cursor = {9, 1, 9, 9};
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r2", "r5", "r9"}));
  EXPECT_EQ(doc.list.last_used_row(), 3);
  EXPECT_EQ(doc.list.code_count(), 3);
  // Every row up to kMaxRows is checked, so no stale entry may remain below row 3 after packing.
  for (int r = 1; r <= kMaxRows; ++r) {
    EXPECT_EQ(doc.list.InUse(r), r <= 3) << r;
    EXPECT_EQ(doc.list.Row(r).IsBlank(), r > 3) << r;
  }
  EXPECT_EQ(doc.cursor.row, 3);
  EXPECT_EQ(doc.cursor.top, 3);
  // One step: undo brings the gaps back.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(9).comment, "r9");
  EXPECT_TRUE(doc.list.Row(1).IsBlank());
}

// With rows 1, 50 and 100 used, r50 moves to row 2 and r100 to row 3, freeing row 100. The cursor
// sat on a free row, so it stays at row 2.
TEST(CloseUpAllBlankRowsTest, RowHundredAndACurrentRowAboveStayPut) {
  Document doc = WithUsedRows({1, 50, 100});
  doc.cursor = {2, 1, 2, 2};
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r1", "r50", "r100"}));
  EXPECT_TRUE(doc.list.Row(100).IsBlank());
  EXPECT_FALSE(doc.list.InUse(100));
  EXPECT_EQ(doc.cursor.row, 2);
}

// An empty list and a packed list have nothing to move, so no step is recorded. The second
// document is seeded first, so its placed rows are its starting point.
TEST(CloseUpAllBlankRowsTest, EmptyOrPackedListRecordsNothing) {
  Document doc;
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(doc.history.depth(), 1);
  doc = WithUsedRows({1, 2});
  doc.history.Seed(doc.list);
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(doc.history.depth(), 1);
}

// One row command run over a small list: the rows, the row clipboard, the messages, the
// selection and the undo steps it records when nothing was pending.
struct RowCase {
  const char* name;
  // Called through a function pointer, so every command runs the same way.
  GridCommand command;
  std::vector<std::string> before;
  int top;
  int bottom;
  // Pictures loaded into the row clipboard before the command; clipboard_after is what the
  // clipboard must hold afterwards.
  std::vector<std::string> clipboard_before;
  std::vector<std::string> after;
  std::vector<std::string> clipboard_after;
  // Messages the prompter must have shown, in order; empty when the command runs silently.
  std::vector<std::string> messages;
  int steps;                                              // undo steps recorded
  std::optional<GridCursor> cursor_after = std::nullopt;  // none: the cursor stays
};

// Expected by the paste cases that run out of free rows.
constexpr std::string_view kNoMore = "これ以上コードを入力できません";
// Expected when an insert would push a used row past row 100.
constexpr std::string_view kOverflow = "列の数が100を越えてしまうため挿入できません";

// `rows` with row r (1-based) replaced by `picture`, grown as needed.
std::vector<std::string> With(std::vector<std::string> rows, int r, std::string picture) {
  // Growing fills the new slots with empty pictures, that is free rows. With(rows, 5, p) on three
  // rows adds a free row 4 and puts p in row 5.
  if (static_cast<int>(rows.size()) < r) rows.resize(static_cast<std::size_t>(r));
  rows[static_cast<std::size_t>(r - 1)] = std::move(picture);
  return rows;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<RowCase> RowCases() {
  const std::vector<std::string> ten = Numbered(10);
  const std::vector<std::string> six = Numbered(6);
  // full98 leaves rows 99 and 100 free, so a paste from row 50 can place exactly two entries.
  const std::vector<std::string> full98 = Numbered(98);
  // Rows 51..100 of a full list after rows 50 and 51 were closed up.
  std::vector<std::string> closed = Numbered(49);
  // Entries 52..100 land in rows 50..98, leaving 99 and 100 free. This is what closing up
  // Numbered(100, {50, 51}) over the selection 40..60 must give.
  for (int r = 52; r <= 100; ++r) closed.push_back("E|" + std::to_string(r) + "|");
  // Rows 1..4 are kept, three free rows 5..7 follow, then entries 5..97 shift down to rows 8..100.
  // That is 97 entries plus three opened rows, exactly filling row 100.
  std::vector<std::string> inserted = Numbered(4);
  inserted.insert(inserted.end(), 3, "");
  for (int r = 5; r <= 97; ++r) inserted.push_back("E|" + std::to_string(r) + "|");
  // clang-format off
  return {
      // Copy packs the used rows of the selection; the list stays.
      {"CopyPacks", CopyRows, {"E|1|", "E|2|", "E|3|", "", "", "D|6|x"}, 3, 7, {"E|z|"}, {"E|1|",
       "E|2|", "E|3|", "", "", "D|6|x"}, {"E|3|", "D|6|x"}, {}, 0},
      {"CopyOfFreeRowsEmptiesTheClipboard", CopyRows, {"E|1|"}, 2, 5, {"E|z|"}, {"E|1|"}, {}, {},
       0},
      {"PasteSkipsUsedRows", PasteRows, {"E|1|", "E|2|"}, 1, 1, {"E|3|", "D|6|x"}, {"E|1|", "E|2|",
       "E|3|", "D|6|x"}, {"E|3|", "D|6|x"}, {}, 1},
      {"PasteFillsGapsInOrder", PasteRows, {"", "E|x|", "", "E|y|"}, 1, 3, {"E|a|", "E|b|", "E|c|"},
       {"E|a|", "E|x|", "E|b|", "E|y|", "E|c|"}, {"E|a|", "E|b|", "E|c|"}, {}, 1},
      {"PasteFillsTheLastFreeRowsWithoutAMessage", PasteRows, full98, 50, 50, {"E|a|", "E|b|"},
       Concat(full98, {"E|a|", "E|b|"}), {"E|a|", "E|b|"}, {}, 1},
      {"PasteRunsOutOfRows", PasteRows, full98, 50, 50, {"E|a|", "E|b|", "E|c|"}, Concat(full98,
       {"E|a|", "E|b|"}), {"E|a|", "E|b|", "E|c|"}, {std::string(kNoMore)}, 1},
      {"PasteOntoAUsedRowHundred", PasteRows, Numbered(100), 100, 100, {"E|a|"}, Numbered(100),
       {"E|a|"}, {std::string(kNoMore)}, 0},
      {"PasteOfAnEmptyClipboard", PasteRows, {"E|1|"}, 1, 1, {}, {"E|1|"}, {}, {}, 0},
      {"CutFreesUsedRowsInPlace", CutRows, {"E|a|", "", "D|b|c", "E|d|"}, 2, 3, {}, {"E|a|", "", "",
       "E|d|"}, {"D|b|c"}, {}, 1},
      {"CutOfTheLastUsedRowLowersIt", CutRows, {"E|a|", "", "E|b|"}, 2, 3, {}, {"E|a|"}, {"E|b|"},
       {}, 1},
      {"CutOfFreeRowsEmptiesTheClipboard", CutRows, {"E|a|"}, 3, 4, {"E|z|"}, {"E|a|"}, {}, {}, 0},
      {"DeleteKeepsTheClipboard", DeleteRows, {"E|a|", "E|b|", "E|c|"}, 2, 3, {"E|z|"}, {"E|a|"},
       {"E|z|"}, {}, 1},
      {"DeleteOfFreeRowsRecordsNothing", DeleteRows, {"E|a|"}, 3, 4, {}, {"E|a|"}, {}, {}, 0},
      {"AllCopy", CopyAllRows, {"E|a|", "", "D|b|"}, 2, 2, {}, {"E|a|", "", "D|b|"}, {"E|a|",
       "D|b|"}, {}, 0},
      {"AllCopyOfAnEmptyList", CopyAllRows, {}, 1, 1, {"E|z|"}, {}, {}, {}, 0},
      {"AllCut", CutAllRows, {"E|a|", "", "D|b|"}, 2, 2, {}, {}, {"E|a|", "D|b|"}, {}, 1},
      {"AllDelete", DeleteAllRows, {"E|a|", "", "D|b|"}, 2, 2, {"E|z|"}, {}, {"E|z|"}, {}, 1},
      // Cut and close up of rows 2..4 of a full block 1..10: rows 5..10 become 2..7.
      {"CutAndCloseUp", CutAndCloseUp, ten, 2, 4, {}, {"E|1|", "E|5|", "E|6|", "E|7|", "E|8|",
       "E|9|", "E|10|"}, {"E|2|", "E|3|", "E|4|"}, {}, 1},
      {"DeleteAndCloseUpOverTheLastUsedRow", DeleteAndCloseUp, {"E|a|", "", "E|b|", "E|c|"}, 3, 5,
       {"E|z|"}, {"E|a|"}, {"E|z|"}, {}, 1},
      // The gap is the selection's height, free rows below it move up with the rest.
      {"DeleteAndCloseUpKeepsGapsBelow", DeleteAndCloseUp, {"E|a|", "E|b|", "", "E|c|", "", "E|d|"},
       2, 3, {}, {"E|a|", "E|c|", "", "E|d|"}, {}, {}, 1},
      {"CloseUpWithinTheSelection", CloseUpBlankRows, {"E|a|", "", "", "E|b|", "", "E|c|"}, 2, 3,
       {}, {"E|a|", "E|b|", "", "E|c|"}, {}, {}, 1},
      {"CloseUpBelowTheLastUsedRow", CloseUpBlankRows, {"E|a|"}, 3, 5, {}, {"E|a|"}, {}, {}, 0},
      {"CloseUpWithRowHundredUsed", CloseUpBlankRows, Numbered(100, {50, 51}), 40, 60, {}, closed,
       {}, {}, 1},
      {"CloseUpAll", CloseUpAllBlankRows, {"", "E|a|", "", "", "D|b|"}, 1, 1, {}, {"E|a|", "D|b|"},
       {}, {}, 1},
      {"DeleteBlankInputRows", DeleteBlankInputRows, {"D||", "E|a|", "E||", "D||"}, 1, 3, {}, {"",
       "E|a|", "", "D||"}, {}, {}, 1},
      {"DeleteBlankInputOfTheLastUsedRow", DeleteBlankInputRows, {"E|a|", "", "D||"}, 3, 3, {},
       {"E|a|"}, {}, {}, 1},
      {"InsertOpensRowsAtTheTop", InsertBlankRows, {"E|a|", "E|b|", "E|c|"}, 2, 3, {}, {"E|a|", "",
       "", "E|b|", "E|c|"}, {}, {}, 1},
      {"InsertReachingPastTheLastUsedRow", InsertBlankRows, {"E|a|", "E|b|"}, 2, 4, {}, {"E|a|", "",
       "", "", "E|b|"}, {}, {}, 1},
      {"InsertUpToRowHundred", InsertBlankRows, Numbered(97), 5, 7, {}, inserted, {}, {}, 1},
      {"InsertPastRowHundredIsRefused", InsertBlankRows, full98, 5, 7, {}, full98, {},
       {std::string(kOverflow)}, 0},
      {"InsertBelowTheLastUsedRow", InsertBlankRows, {"E|a|"}, 3, 4, {}, {"E|a|"}, {}, {}, 0},
      // Move up of rows 4..6 swaps the block with row 3; the selection follows.
      {"MoveUp", MoveRowsUp, six, 4, 6, {}, {"E|1|", "E|2|", "E|4|", "E|5|", "E|6|", "E|3|"}, {},
       {}, 0, GridCursor{3, 1, 3, 5}},
      {"MoveUpAtRowOne", MoveRowsUp, six, 1, 2, {}, six, {}, {}, 0},
      {"MoveUpOfTheLastUsedRow", MoveRowsUp, {"E|a|", "", "E|b|"}, 3, 3, {}, {"E|a|", "E|b|"}, {},
       {}, 0, GridCursor{2, 1, 2, 2}},
      {"MoveDown", MoveRowsDown, six, 2, 3, {}, {"E|1|", "E|4|", "E|2|", "E|3|", "E|5|", "E|6|"},
       {}, {}, 0, GridCursor{3, 1, 3, 4}},
      {"MoveDownPastTheLastUsedRow", MoveRowsDown, {"E|a|", "E|b|"}, 2, 2, {}, {"E|a|", "", "E|b|"},
       {}, {}, 0, GridCursor{3, 1, 3, 3}},
      {"MoveDownAtRowHundred", MoveRowsDown, Numbered(100), 99, 100, {}, Numbered(100), {}, {}, 0},
      {"MoveDownIntoRowHundred", MoveRowsDown, Numbered(100), 98, 99, {},
       With(With(With(Numbered(100), 98, "E|100|"), 99, "E|98|"), 100, "E|99|"), {}, {}, 0,
       GridCursor{99, 1, 99, 100}},
      {"SelectAll", SelectAllRows, {"E|a|", "", "E|b|"}, 2, 2, {}, {"E|a|", "", "E|b|"}, {}, {}, 0,
       GridCursor{1, 1, 1, 3}},
      {"SelectAllOfAnEmptyList", SelectAllRows, {}, 3, 5, {}, {}, {}, {}, 0, GridCursor{1, 1, 1,
       1}},
  };
  // clang-format on
}

TEST(RowCommandsTest, Table) {
  for (const RowCase& c : RowCases()) {
    SCOPED_TRACE(c.name);
    // Rows top..bottom are selected with the current cell on top; this cursor is the expected one
    // when cursor_after is unset.
    Document doc = DocOf(c.before, c.top, c.bottom);
    const GridCursor cursor_before = doc.cursor;
    RowClipboard clipboard = ClipboardOf(c.clipboard_before);
    GridState state;
    FakePrompter prompter;
    const GridCommandResult result = c.command(doc, clipboard, state, prompter);
    EXPECT_EQ(Pictures(doc.list), c.after);
    EXPECT_EQ(doc.list.InvariantViolation(), "");
    EXPECT_EQ(PicturesOf(clipboard), c.clipboard_after);
    EXPECT_EQ(prompter.Messages(), c.messages);
    // No row command returns clipboard text.
    EXPECT_FALSE(result.clipboard_text.has_value());
    const GridCursor expected = c.cursor_after.value_or(cursor_before);
    EXPECT_EQ(doc.cursor.row, expected.row);
    EXPECT_EQ(doc.cursor.column, expected.column);
    EXPECT_EQ(doc.cursor.top, expected.top);
    EXPECT_EQ(doc.cursor.bottom, expected.bottom);
    // DocOf seeds the history at depth 1, so the extra depth counts the steps the command
    // recorded.
    EXPECT_EQ(doc.history.depth(), 1 + c.steps);
    // The recorded step, undone, gives the list back.
    if (c.steps > 0) {
      ASSERT_TRUE(Undo(doc));
      // The undone list must match a fresh DocOf of the same pictures, the list as it stood before
      // the command.
      EXPECT_EQ(Pictures(doc.list), Pictures(DocOf(c.before).list));
      EXPECT_EQ(doc.list.InvariantViolation(), "");
    }
  }
}

// The status labels each command rewrites; a refused or idle move or insert rewrites none.
TEST(RowCommandsTest, EachCommandNamesTheLabelsItRefreshes) {
  // Commands that change which rows are used report kCounters, those that only close up or open
  // rows report kLines, and moves report kMove, which adds the row label.
  constexpr StatusLabelSet kNone{};
  constexpr StatusLabelSet kCounters{.code_type = true, .code_count = true, .line_count = true};
  constexpr StatusLabelSet kLines{.code_type = true, .line_count = true};
  constexpr StatusLabelSet kMove{.row = true, .line_count = true};
  struct LabelCase {
    const char* name;
    GridCommand command;
    std::vector<std::string> rows;
    int top;
    StatusLabelSet labels;
  };
  const std::vector<std::string> three = Numbered(3);
  // Each document has three entries and a one-row clipboard. Only the refused or idle cases, such
  // as a full list, row 1 or an empty list, report no labels.
  const std::vector<LabelCase> cases = {
      {"Copy", CopyRows, three, 1, kNone},
      {"Cut", CutRows, three, 1, kCounters},
      {"Paste", PasteRows, three, 1, kCounters},
      {"Delete", DeleteRows, three, 1, kCounters},
      {"AllCut", CutAllRows, three, 1, kCounters},
      {"DeleteBlankInput", DeleteBlankInputRows, three, 1, kCounters},
      {"CutAndCloseUp", CutAndCloseUp, three, 1, kCounters},
      {"CloseUp", CloseUpBlankRows, three, 1, kLines},
      {"CloseUpAll", CloseUpAllBlankRows, three, 1, kLines},
      {"CloseUpAllOfAnEmptyList", CloseUpAllBlankRows, {}, 1, kNone},
      {"Insert", InsertBlankRows, three, 2, kLines},
      {"InsertRefused", InsertBlankRows, Numbered(100), 2, kNone},
      {"MoveUp", MoveRowsUp, three, 2, kMove},
      {"MoveUpAtRowOne", MoveRowsUp, three, 1, kNone},
      {"MoveDown", MoveRowsDown, three, 2, kMove},
      {"SelectAll", SelectAllRows, three, 2, kNone},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc = DocOf(c.rows, c.top, c.top);
    RowClipboard clipboard = ClipboardOf({"E|x|"});
    GridState state;
    FakePrompter prompter;
    EXPECT_EQ(c.command(doc, clipboard, state, prompter).labels, c.labels);
  }
}

// The table's SelectAll case on a similar list outside edit mode selects rows 1..3; here edit mode
// keeps the selection on row 2.
TEST(RowCommandsTest, SelectAllInEditModeDoesNothing) {
  Document doc = DocOf({"E|a|", "E|b|"}, 2, 2);
  RowClipboard clipboard;
  GridState state;
  state.edit_mode = true;
  FakePrompter prompter;
  SelectAllRows(doc, clipboard, state, prompter);
  EXPECT_EQ(doc.cursor.top, 2);
  EXPECT_EQ(doc.cursor.bottom, 2);
  EXPECT_EQ(doc.cursor.row, 2);
}

TEST(RowCommandsTest, PasteDoesNotUseUpTheClipboard) {
  Document doc = DocOf({}, 1, 1);
  RowClipboard clipboard = ClipboardOf({"E|a|", "D|b|c"});
  GridState state;
  FakePrompter prompter;
  PasteRows(doc, clipboard, state, prompter);
  // The second paste finds rows 1 and 2 used and fills rows 3 and 4 with the same two entries, so
  // the clipboard still held both.
  PasteRows(doc, clipboard, state, prompter);
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|a|", "D|b|c", "E|a|", "D|b|c"}));
  EXPECT_EQ(doc.list.code_count(), 4);
}

// A paste names the first and last row it filled, for the view to show them, and counts the
// entries that found no free row.
TEST(RowCommandsTest, PasteNamesTheRowsItFilledAndCountsTheRest) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int top;
    std::vector<std::string> clipboard;
    std::optional<std::pair<int, int>> filled;
    int not_entered;
  };
  // In "runs out", rows 99 and 100 are the only free rows at or after row 50. Four entries fill
  // rows 99..100 and two are not entered. With a full list and the selection on row 100, nothing
  // is filled and the single entry counts as not entered.
  const Case cases[] = {
      {"skips used rows", {"E|1|", "E|2|"}, 1, {"E|a|", "E|b|"}, std::pair{3, 4}, 0},
      {"fills gaps", {"", "E|x|", "", "E|y|"}, 1, {"E|a|", "E|b|", "E|c|"}, std::pair{1, 5}, 0},
      {"runs out", Numbered(98), 50, {"E|a|", "E|b|", "E|c|", "E|d|"}, std::pair{99, 100}, 2},
      {"no free row", Numbered(100), 100, {"E|a|"}, std::nullopt, 1},
      {"empty clipboard", {"E|1|"}, 1, {}, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    Document doc = DocOf(c.rows, c.top, c.top);
    RowClipboard clipboard = ClipboardOf(c.clipboard);
    GridState state;
    FakePrompter prompter;
    const GridCommandResult result = PasteRows(doc, clipboard, state, prompter);
    EXPECT_EQ(result.filled_rows, c.filled) << c.name;
    EXPECT_EQ(result.not_entered, c.not_entered) << c.name;
  }
}

// How a command records undo steps, seen from a pending edit made just before it.
enum class Recording {
  kBeforeAndAfter,  // the edit and the command are two steps
  kAfterOnly,       // the edit and the command make one step
  kNone,            // nothing recorded: the next undo records both as one step
};

TEST(RowCommandsTest, UndoStepsAroundAPendingEdit) {
  struct Case {
    const char* name;
    GridCommand command;
    Recording recording;
    std::vector<std::string> before = {"E|a|x", "E|b|", "", "E|c|"};
  };
  // RefusedInsert uses 99 used rows, so opening two rows at 2..3 would push row 99 past 100; the
  // refused insert records nothing.
  const Case cases[] = {
      {"Cut", CutRows, Recording::kBeforeAndAfter},
      {"Paste", PasteRows, Recording::kBeforeAndAfter},
      {"Delete", DeleteRows, Recording::kBeforeAndAfter},
      {"CutAndCloseUp", CutAndCloseUp, Recording::kBeforeAndAfter},
      {"DeleteAndCloseUp", DeleteAndCloseUp, Recording::kBeforeAndAfter},
      {"CloseUp", CloseUpBlankRows, Recording::kBeforeAndAfter},
      {"CloseUpAll", CloseUpAllBlankRows, Recording::kBeforeAndAfter},
      {"AllCut", CutAllRows, Recording::kBeforeAndAfter},
      {"AllDelete", DeleteAllRows, Recording::kBeforeAndAfter},
      {"DeleteBlankInput",
       DeleteBlankInputRows,
       Recording::kBeforeAndAfter,
       {"E|a|x", "D||", "", "E|c|"}},
      {"Insert", InsertBlankRows, Recording::kAfterOnly},
      {"Copy", CopyRows, Recording::kNone},
      {"AllCopy", CopyAllRows, Recording::kNone},
      {"MoveUp", MoveRowsUp, Recording::kNone},
      {"MoveDown", MoveRowsDown, Recording::kNone},
      {"SelectAll", SelectAllRows, Recording::kNone},
      {"RefusedInsert", InsertBlankRows, Recording::kNone, Numbered(99)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows 2..3 are selected, and row 1's comment is typed just before each command, so every
    // command meets a pending edit outside its selection.
    Document doc = DocOf(c.before, 2, 3);
    const std::vector<std::string> original = Pictures(doc.list);
    RowClipboard clipboard = ClipboardOf({"E|p|"});
    GridState state;
    FakePrompter prompter;
    SetEditText(doc.list, 1, 2, "typed");  // an in-place edit not yet recorded
    const std::vector<std::string> typed = Pictures(doc.list);
    c.command(doc, clipboard, state, prompter);
    const std::vector<std::string> done = Pictures(doc.list);
    if (c.recording != Recording::kNone) {
      // A recording command must change the list, or the undone states could not be told apart by
      // their pictures.
      EXPECT_NE(done, typed) << "the command changes nothing";
    }
    const int steps = c.recording == Recording::kBeforeAndAfter ? 2
                      : c.recording == Recording::kAfterOnly    ? 1
                                                                : 0;
    EXPECT_EQ(doc.history.depth(), 1 + steps);
    // For kBeforeAndAfter, the first undo gives back the typed list and the second the original.
    // Otherwise a single undo goes straight to the original.
    if (c.recording == Recording::kBeforeAndAfter) {
      ASSERT_TRUE(Undo(doc));
      EXPECT_EQ(Pictures(doc.list), typed);
    }
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(Pictures(doc.list), original);
    // Nothing older than the seeded start exists, so a further undo fails.
    EXPECT_FALSE(Undo(doc));
    EXPECT_EQ(doc.list.InvariantViolation(), "");
  }
}

// Rows 5..6 are free, so DeleteRows changes nothing. It still records the pending edit of row 1 as
// a step, and one undo restores the code "a".
TEST(RowCommandsTest, UnchangedListStillMakesAPendingEditItsOwnStep) {
  Document doc = DocOf({"E|a|", "E|b|"}, 5, 6);
  RowClipboard clipboard;
  GridState state;
  FakePrompter prompter;
  SetEditText(doc.list, 1, 1, "A");
  DeleteRows(doc, clipboard, state, prompter);  // rows 5..6 are free already
  EXPECT_EQ(doc.history.depth(), 2);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|a|", "E|b|"}));
}

TEST(CloseUpAllBlankRowsTest, TheMovedCurrentRowRecordsNoStepOfItsOwn) {
  // The current row is just one below where the last used row ends.
  Document doc = DocOf({"", "E|a|", "E|b|"}, 3, 3);
  // Column 2 must survive the move. Depth 2 is the close-up's single step, so following the
  // current row adds no step of its own.
  doc.cursor.column = 2;
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(doc.cursor.row, 2);
  EXPECT_EQ(doc.cursor.column, 2);
  EXPECT_EQ(doc.history.depth(), 2);
}

TEST(DropRowBlockTest, MovesTheBlockAndRecordsOneStep) {
  struct Case {
    const char* name;
    int top;
    int bottom;
    int start;
    int drop;
    int new_top;  // where the block's first row ends
    int steps;
  };
  // new_top traces where the block lands. Dragging 5..6 grabbed at row 6 and dropped on row 4
  // shifts it by -2 to rows 3..4. Dropping on the header (0) or on no cell (-1) puts the top at
  // row 1. A drop at 120 stops the two-row block at row 100, so the top is 99. A drop on the start
  // row, or with no start row, moves nothing and records nothing.
  const Case cases[] = {
      {"DownThreeRows", 5, 6, 5, 8, 8, 1},
      {"UpTwoRows", 5, 6, 6, 4, 3, 1},
      {"OverTheHeaderEndsAtRowOne", 5, 6, 6, 0, 1, 1},
      {"OverNoCellEndsAtRowOne", 2, 3, 2, -1, 1, 1},
      {"PastRowHundredStopsThere", 97, 98, 97, 120, 99, 1},
      {"OntoTheStartRow", 5, 6, 5, 5, 5, 0},
      {"NoStartRow", 5, 6, 0, 8, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Numbered(100) makes each row's code its row number, so the block's codes can be found at
    // their new place.
    Document doc = DocOf(Numbered(100), c.top, c.bottom);
    DropRowBlock(doc, c.start, c.drop);
    const int height = c.bottom - c.top + 1;
    for (int i = 0; i < height; ++i) {
      EXPECT_EQ(doc.list.Row(c.new_top + i).code, std::to_string(c.top + i));
    }
    EXPECT_EQ(doc.cursor.top, c.new_top);
    EXPECT_EQ(doc.cursor.bottom, c.new_top + height - 1);
    EXPECT_EQ(doc.cursor.row, c.new_top);
    EXPECT_EQ(doc.list.InvariantViolation(), "");
    EXPECT_EQ(doc.history.depth(), 1 + c.steps);
    if (c.steps > 0) {
      ASSERT_TRUE(Undo(doc));
      // One undo restores every row, so the whole drag is a single step.
      EXPECT_EQ(Pictures(doc.list), Numbered(100));
    }
  }
}

}  // namespace
}  // namespace morvane
