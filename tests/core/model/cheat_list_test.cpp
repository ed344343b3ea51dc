/*
 * Tests CheatList's row bookkeeping: placing and freeing entries, moving rows, finding free rows
 * and assigning whole lists. After each step the code count, the last used row and
 * InvariantViolation are checked; InvariantViolation returns an empty string when the list is
 * consistent. Lists are built from row pictures through ListOf, where "E|code|comment" is an entry
 * and "" a free row, and they are read back as pictures the same way.
 */
#include "model/cheat_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::Pictures;

TEST(CheatListTest, PlacingAndFreeingKeepTheCountersOfTheRows) {
  CheatList list;
  list.PlaceEntry(5, {" E ", "02000000:01", "a"});
  list.PlaceEntry(2, {" D ", "", ""});
  list.PlaceEntry(5, {" E ", "02000000:02", "b"});  // already in use: texts only
  // Two distinct rows are in use, 2 and 5, so the count is 2 and the last used row is the higher
  // one, 5.
  EXPECT_EQ(list.code_count(), 2);
  EXPECT_EQ(list.last_used_row(), 5);
  EXPECT_EQ(list.InvariantViolation(), "");

  list.FreeRow(2);  // below the highest entry: a gap, the last used row stays
  EXPECT_EQ(list.code_count(), 1);
  EXPECT_EQ(list.last_used_row(), 5);
  list.FreeRow(2);  // already free
  EXPECT_EQ(list.code_count(), 1);
  // Freeing the highest entry when no other is left drops the last used row to 0 and blanks row 5.
  list.FreeRow(5);
  EXPECT_EQ(list.code_count(), 0);
  EXPECT_EQ(list.last_used_row(), 0);
  EXPECT_TRUE(list.Row(5).IsBlank());
  EXPECT_EQ(list.InvariantViolation(), "");
}

TEST(CheatListTest, MoveRowShiftsTheRowsBetween) {
  struct Case {
    int from, to;
    std::vector<std::string> after;
  };
  // Each case starts from a, b, a free row, d. Moving 1 to 3 shifts b and the free row up one, so
  // the list reads b, free, a, d. Moving 4 to 6 pushes d past two free rows. The count stays 3
  // whatever the move.
  const Case cases[] = {
      {1, 3, {"E|b|", "", "E|a|", "E|d|"}}, {4, 1, {"E|d|", "E|a|", "E|b|"}},
      {2, 2, {"E|a|", "E|b|", "", "E|d|"}}, {4, 6, {"E|a|", "E|b|", "", "", "", "E|d|"}},
      {4, 3, {"E|a|", "E|b|", "E|d|"}},
  };
  for (const Case& c : cases) {
    CheatList list = ListOf({"E|a|", "E|b|", "", "E|d|"});
    list.MoveRow(c.from, c.to);
    EXPECT_EQ(Pictures(list), c.after) << c.from << " -> " << c.to;
    EXPECT_EQ(list.code_count(), 3);
    EXPECT_EQ(list.InvariantViolation(), "");
  }
}

TEST(CheatListTest, FirstFreeRowAndAssignedEntries) {
  CheatList list = ListOf({"E|a|", "", "E|c|"});
  // A start of -5 still yields row 2, the first gap after row 1's entry. From 3 the answer is 4,
  // the row after the last entry.
  EXPECT_EQ(list.FirstFreeRowFrom(-5), 2);
  EXPECT_EQ(list.FirstFreeRowFrom(3), 4);
  list.AssignEntries(std::vector<CheatRow>(kMaxRows, CheatRow{" D ", "x", ""}));
  // With every one of the kMaxRows rows in use no row is free, and the answer is 0.
  EXPECT_EQ(list.FirstFreeRowFrom(1), 0);
  EXPECT_EQ(list.code_count(), kMaxRows);
  EXPECT_EQ(list.last_used_row(), kMaxRows);
  // Assigning a shorter list replaces every row, so the rows beyond it end up free.
  list.AssignEntries({{" E ", "y", ""}});
  EXPECT_EQ(Pictures(list), std::vector<std::string>{"E|y|"});
  EXPECT_EQ(list.InvariantViolation(), "");
  list.Clear();
  EXPECT_EQ(list.last_used_row(), 0);
  // After Clear every row is free, and a start of 200, past the rows, comes back as 100.
  EXPECT_EQ(list.FirstFreeRowFrom(200), 100);
}

TEST(CheatListTest, InvariantViolationNamesWhatIsWrong) {
  CheatList list = ListOf({"E|a|"});
  // A comment on free row 3 breaks the rule that free rows hold no text.
  list.Row(3).comment = "typed into a free row";
  EXPECT_EQ(list.InvariantViolation(), "free row 3 holds text");
  list.Row(3).comment.clear();
  // Clearing row 1's mark breaks the rule that a row in use carries a mark; once the first fault
  // is gone, this is the one named.
  list.Row(1).mark.clear();
  EXPECT_EQ(list.InvariantViolation(), "row 1 is in use without a mark");
}

}  // namespace
}  // namespace morvane
