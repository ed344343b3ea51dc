/*
 * Tests MoveCurrentCell and SelectRows, which move the grid cursor. When the current row or cell
 * really changes, they first record any pending in-place edit as its own undo step. ExpectCursor
 * checks the current row and column together with the selected range top..bottom. Refused targets
 * must leave both the cursor and the history as they were.
 */
#include "editing/current_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editing/command_fixture.h"
#include "editing/grid_typing.h"

namespace morvane {
namespace {

using testing::DocOf;
using testing::Pictures;

void ExpectCursor(const GridCursor& cursor, int row, int column, int top, int bottom) {
  EXPECT_EQ(cursor.row, row);
  EXPECT_EQ(cursor.column, column);
  EXPECT_EQ(cursor.top, top);
  EXPECT_EQ(cursor.bottom, bottom);
}

// SetEditText leaves an unrecorded edit. Moving to row 5 records it, giving depth 2, and collapses
// the selection to the new row.
TEST(MoveCurrentCellTest, AMoveRecordsThePendingEditFirst) {
  Document doc = DocOf({"E|a|", "E|b|"}, 1, 2);
  SetEditText(doc.list, 1, 1, "typed");
  EXPECT_TRUE(MoveCurrentCell(doc, 5, 2));
  ExpectCursor(doc.cursor, 5, 2, 5, 5);
  EXPECT_EQ(doc.history.depth(), 2);
  // The edit is a step of its own: undo takes it back, not more.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|a|", "E|b|"}));
}

TEST(MoveCurrentCellTest, OnlyARealMoveRecordsOrTouchesTheSelection) {
  struct Case {
    const char* name;
    int row;
    int column;
    bool moves;
  };
  // Only the header row 0, rows past 100 and a column past 2 are refused. Another column of the
  // same row counts as a move, while the same cell does not.
  const Case cases[] = {
      {"SameCell", 2, 1, false},           {"OtherColumnOfTheSameRow", 2, 2, true},
      {"RowZeroIsTheHeader", 0, 1, false}, {"PastRowHundred", 101, 1, false},
      {"NoSuchColumn", 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows 2..4 are selected with the current cell on row 2, column 1, plus a pending edit, so the
    // depth shows whether the move recorded it.
    Document doc = DocOf({"E|a|", "E|b|"}, 2, 4, 2);
    SetEditText(doc.list, 2, 2, "x");
    EXPECT_EQ(MoveCurrentCell(doc, c.row, c.column), c.moves);
    EXPECT_EQ(doc.history.depth(), c.moves ? 2 : 1);
    if (c.moves) {
      ExpectCursor(doc.cursor, c.row, c.column, c.row, c.row);
    } else {
      ExpectCursor(doc.cursor, 2, 1, 2, 4);
    }
  }
}

TEST(SelectRowsTest, SelectsInRowSelectModeAndMovesTheCurrentRowToTheTop) {
  Document doc = DocOf({"E|a|", "E|b|", "E|c|"}, 1, 1);
  doc.cursor.column = 2;
  GridState state;
  state.edit_mode = true;
  SetEditText(doc.list, 1, 2, "x");
  // The current row moves from 1 to the new top, 2, and column 2 is kept. Edit mode is turned off,
  // and the pending edit is recorded because the current row changed.
  EXPECT_TRUE(SelectRows(doc, state, 2, 3));
  ExpectCursor(doc.cursor, 2, 2, 2, 3);
  EXPECT_FALSE(state.edit_mode);
  EXPECT_EQ(doc.history.depth(), 2);
}

TEST(SelectRowsTest, TopAlreadyCurrentRecordsNothingButStillSelects) {
  Document doc = DocOf({"E|a|", "E|b|", "E|c|"}, 2, 2);
  GridState state;
  SetEditText(doc.list, 2, 2, "x");
  // The top is already the current row, so the pending edit stays unrecorded at depth 1, yet the
  // selection still grows to 2..3.
  EXPECT_TRUE(SelectRows(doc, state, 2, 3));
  ExpectCursor(doc.cursor, 2, 1, 2, 3);
  EXPECT_EQ(doc.history.depth(), 1);
}

TEST(SelectRowsTest, ABadRangeChangesNothing) {
  // The refused ranges: bottom above top, a range starting at the header row 0, and a range ending
  // past row 100.
  for (const auto& [top, bottom] : {std::pair{3, 2}, std::pair{0, 1}, std::pair{99, 101}}) {
    Document doc = DocOf({"E|a|"}, 1, 1);
    GridState state;
    EXPECT_FALSE(SelectRows(doc, state, top, bottom)) << top << ".." << bottom;
    ExpectCursor(doc.cursor, 1, 1, 1, 1);
  }
}

}  // namespace
}  // namespace morvane
