/*
 * Tests SortRows, which orders the selected rows by the unsigned address at the front of each
 * code, and SortAllRows, which does the same from row 1 to the last used row. Table cases give
 * rows as pictures with a selection and check the sorted pictures, the list invariants, the
 * unchanged selection, the line count label and the undo depth. A changed list must undo back to
 * its original in one step. Other tests follow how a pending in-place edit and the sort are
 * recorded, and what SortAllRows does on an empty list and in edit mode.
 */
#include "editing/sort_rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editing/command_fixture.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::Pictures;

// top and bottom are the selected rows; only rows inside them may move.
struct SortCase {
  const char* name;
  SortDirection direction;
  std::vector<std::string> before;
  int top;
  int bottom;
  std::vector<std::string> after;
};
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

// Rows whose code does not start with a full address, such as long raw codes, comment-only rows,
// bad or short codes and free rows, are gathered below the sorted codes in reverse order. In the
// seven-row case, rows 1, 2, 3 and 6 come back as 6, 3, 2, 1 under b and a, and row 7, outside the
// selection, stays. Equal addresses keep their order in both directions.
const SortCase kSortCases[] = {
    {"Ascending",
     SortDirection::kUp,
     {"E|03000010:01|a", "E|02000000:01|b", "E|83000000:01|c"},
     1,
     3,
     {"E|02000000:01|b", "E|03000010:01|a", "E|83000000:01|c"}},
    {"Descending",
     SortDirection::kDown,
     {"E|03000010:01|a", "E|02000000:01|b", "E|83000000:01|c"},
     1,
     3,
     {"E|83000000:01|c", "E|03000010:01|a", "E|02000000:01|b"}},
    // The address is unsigned: 80000000 sorts above 7FFFFFFF.
    {"AddressesFromTheTopBitUpSortHigh",
     SortDirection::kUp,
     {"D|80000000:01|", "E|7FFFFFFF:0001|"},
     1,
     2,
     {"E|7FFFFFFF:0001|", "D|80000000:01|"}},
    {"EqualAddressesKeepTheirOrderAscending",
     SortDirection::kUp,
     {"E|02000000:01|a", "E|02000000:0002|b", "E|01000000:01|c", "E|02000000:01|d"},
     1,
     4,
     {"E|01000000:01|c", "E|02000000:01|a", "E|02000000:0002|b", "E|02000000:01|d"}},
    {"EqualAddressesKeepTheirOrderDescending",
     SortDirection::kDown,
     {"E|02000000:01|a", "E|01000000:01|c", "E|02000000:0002|b"},
     1,
     3,
     {"E|02000000:01|a", "E|02000000:0002|b", "E|01000000:01|c"}},
    {"OtherRowsGoBelowInReverse",
     SortDirection::kUp,
     {"E|0123456789abcdef|G1", "E|03000000:01|r3", "E|fedcba9876543210|G2", "E|02000000:01|r2"},
     1,
     4,
     {"E|02000000:01|r2", "E|03000000:01|r3", "E|fedcba9876543210|G2", "E|0123456789abcdef|G1"}},
    {"CommentsInvalidCodesAndFreeRowsGoBelowInReverse",
     SortDirection::kUp,
     {"E||note", "E|xyz|bad", "", "E|02000000:01|a", "E|01000000:01|b", "D|0200000:01|short",
      "E|9|"},
     1,
     6,
     {"E|01000000:01|b", "E|02000000:01|a", "D|0200000:01|short", "", "E|xyz|bad", "E||note",
      "E|9|"}},
    {"OnlyTheSelectionMoves",
     SortDirection::kUp,
     {"E|05000000:01|", "E|04000000:01|", "E|03000000:01|", "E|01000000:01|"},
     2,
     3,
     {"E|05000000:01|", "E|03000000:01|", "E|04000000:01|", "E|01000000:01|"}},
    {"OneCodeLeavesEverythingAsItWas",
     SortDirection::kUp,
     {"E|0123456789abcdef|G1", "", "E||note", "E|02000000:01|r2"},
     1,
     4,
     {"E|0123456789abcdef|G1", "", "E||note", "E|02000000:01|r2"}},
    {"OneRowSelectionDoesNothing",
     SortDirection::kDown,
     {"E|01000000:01|", "E|02000000:01|"},
     1,
     1,
     {"E|01000000:01|", "E|02000000:01|"}},
    // A used row gathered below a free row past the old last used row stays in the list:
    // the last used row becomes 5, not the 2 a recount from the old last used row would give.
    {"AUsedRowGatheredPastTheLastUsedRowStaysInTheList",
     SortDirection::kUp,
     {"E|02000000:01|a", "E|0123456789abcdef|G1", "E|01000000:01|b"},
     1,
     5,
     {"E|01000000:01|b", "E|02000000:01|a", "", "", "E|0123456789abcdef|G1"}},
};

class SortRowsTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRowsTest, SortsTheSelectionAndKeepsTheListConsistent) {
  const SortCase& c = GetParam();
  Document doc = testing::DocOf(c.before, c.top, c.bottom);
  const std::vector<std::string> before = Pictures(doc.list);
  const GridCommandResult result = SortRows(doc, c.direction);
  EXPECT_EQ(Pictures(doc.list), c.after);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  EXPECT_EQ(doc.cursor.top, c.top);
  EXPECT_EQ(doc.cursor.bottom, c.bottom);
  // Whether the list changed decides both the label and the depth: a sort that leaves the rows as
  // they were, like a single code or a one-row selection, adds no step.
  const bool sorted = Pictures(doc.list) != before;
  EXPECT_EQ(result.labels.line_count, sorted);
  EXPECT_EQ(doc.history.depth(), sorted ? 2 : 1);
  if (sorted) {
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(Pictures(doc.list), before);
    EXPECT_EQ(doc.list.InvariantViolation(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, SortRowsTest, ::testing::ValuesIn(kSortCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The recording before the sort makes a pending edit its own step; the one after is made only
// when there were codes to sort, and a one-row selection records nothing.
TEST(SortRowsUndoTest, APendingEditIsItsOwnStep) {
  Document doc = testing::DocOf({"E|02000000:01|a", "E|01000000:01|b"}, 1, 2);
  const std::vector<std::string> loaded = Pictures(doc.list);
  doc.list.Row(1).comment = "typed";
  const std::vector<std::string> edited = Pictures(doc.list);
  // Row 1's typed comment moves with its row to position 2.
  SortRows(doc, SortDirection::kUp);
  EXPECT_EQ(Pictures(doc.list),
            (std::vector<std::string>{"E|01000000:01|b", "E|02000000:01|typed"}));
  // The first undo keeps the typed edit and the second removes it, so the edit and the sort are
  // separate steps.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), edited);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), loaded);
}

TEST(SortRowsUndoTest, NothingToSortStillRecordsThePendingEditOnly) {
  // Row 2's code holds no address, so there is nothing to sort and only the pending edit is
  // recorded.
  Document doc = testing::DocOf({"E|02000000:01|a", "E|note|b"}, 1, 2);
  doc.list.Row(1).comment = "typed";
  SortRows(doc, SortDirection::kUp);
  EXPECT_EQ(doc.history.depth(), 2);
  // With a one-row selection, the second typed comment is not recorded, and the depth stays 2.
  doc.cursor.bottom = 1;
  doc.list.Row(1).comment = "again";
  SortRows(doc, SortDirection::kUp);
  EXPECT_EQ(doc.history.depth(), 2);
}

TEST(SortAllRowsTest, SortsRowsOneToTheLastUsedRowAndPutsTheSelectionBack) {
  // The free row 3 is gathered below the four codes, which leaves it past the last used row, so
  // the list ends at row 4.
  Document doc = testing::DocOf(
      {"E|04000000:01|", "E|01000000:01|", "", "E|03000000:01|", "E|02000000:01|"}, 2, 3);
  doc.cursor.row = 3;
  doc.cursor.column = 2;
  const GridCommandResult result = SortAllRows(doc, GridState{}, SortDirection::kUp);
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|01000000:01|", "E|02000000:01|",
                                                          "E|03000000:01|", "E|04000000:01|"}));
  EXPECT_EQ(doc.list.last_used_row(), 4);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  EXPECT_EQ(doc.cursor.top, 2);
  EXPECT_EQ(doc.cursor.bottom, 3);
  EXPECT_EQ(doc.cursor.row, 2);  // setting the selection puts the current cell on its top row
  EXPECT_EQ(doc.cursor.column, 2);
  EXPECT_TRUE(result.labels.code_type);
  EXPECT_TRUE(result.labels.row);
  EXPECT_EQ(doc.history.depth(), 2);
}

TEST(SortAllRowsTest, DescendingOnAnEmptyListDoesNothing) {
  Document doc;
  // A default Document has an empty list and a selection of row 1 only.
  SortAllRows(doc, GridState{}, SortDirection::kDown);
  EXPECT_EQ(doc.list.last_used_row(), 0);
  EXPECT_EQ(doc.history.depth(), 1);
  EXPECT_EQ(doc.cursor.top, 1);
  EXPECT_EQ(doc.cursor.bottom, 1);
}

// While a cell is edited Select all does nothing, so only the edited cell's row is "sorted".
TEST(SortAllRowsTest, WhileEditingSortsNothing) {
  Document doc = testing::DocOf({"E|02000000:01|", "E|01000000:01|"}, 1, 1);
  GridState state;
  state.edit_mode = true;
  // In edit mode, only the edited cell's row 1 is the selection, so the two codes keep their order
  // and no step is added.
  SortAllRows(doc, state, SortDirection::kUp);
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|02000000:01|", "E|01000000:01|"}));
  EXPECT_EQ(doc.history.depth(), 1);
}

}  // namespace
}  // namespace morvane
