/*
 * Tests SetEditText, which writes typed text into one cell and reports through TypingEffect
 * whether the row's in-use state changed. Take places entries the way a command would. Typing into
 * a free row makes it an enabled entry, and an enabled row emptied of both code and comment is
 * freed. A disabled row stays in use when emptied. code_count and last_used_row follow each
 * change.
 */
#include "editing/grid_typing.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Puts an entry into row r the way a command would.
void Take(CheatList& list, int r, std::string_view mark, std::string code, std::string comment) {
  list.PlaceEntry(r, CheatRow{std::string(mark), std::move(code), std::move(comment)});
}

// Column 2 is the comment column here: "H" lands in the comment and the mark becomes " E ". Row 5
// becomes the last used row, and the code count goes from 1 to 2.
TEST(GridTypingTest, FirstCharacterInAFreeRowMakesAnEnabledEntry) {
  CheatList list;
  Take(list, 2, kMarkEnabled, "02000000:01", "");
  EXPECT_EQ(SetEditText(list, 5, 2, "H"), TypingEffect::kRowTaken);
  EXPECT_EQ(list.Row(5), (CheatRow{" E ", "", "H"}));
  EXPECT_TRUE(list.InUse(5));
  EXPECT_EQ(list.code_count(), 2);
  EXPECT_EQ(list.last_used_row(), 5);
  // Typing on into the same row changes only the text.
  EXPECT_EQ(SetEditText(list, 5, 1, "0"), TypingEffect::kTextOnly);
  EXPECT_EQ(list.code_count(), 2);
  EXPECT_EQ(list.InvariantViolation(), "");
}

// Row 4 holds only the comment "x". Erasing it leaves code and comment empty, so the enabled row
// is freed and the last used row falls back to 1.
TEST(GridTypingTest, ErasingTheLastCharacterFreesAnEnabledRow) {
  CheatList list;
  Take(list, 1, kMarkEnabled, "a", "");
  Take(list, 4, kMarkEnabled, "", "x");
  EXPECT_EQ(SetEditText(list, 4, 2, ""), TypingEffect::kRowFreed);
  EXPECT_TRUE(list.Row(4).IsBlank());
  EXPECT_FALSE(list.InUse(4));
  EXPECT_EQ(list.code_count(), 1);
  EXPECT_EQ(list.last_used_row(), 1);
  EXPECT_EQ(list.InvariantViolation(), "");
}

TEST(GridTypingTest, FreeingARowBelowTheLastKeepsTheLastUsedRow) {
  CheatList list;
  Take(list, 1, kMarkEnabled, "a", "");
  Take(list, 2, kMarkEnabled, "b", "");
  Take(list, 5, kMarkEnabled, "c", "");
  // Row 2 lies above the last used row 5, so freeing it lowers only the count.
  EXPECT_EQ(SetEditText(list, 2, 1, ""), TypingEffect::kRowFreed);
  EXPECT_EQ(list.code_count(), 2);
  EXPECT_EQ(list.last_used_row(), 5);
  EXPECT_EQ(list.InvariantViolation(), "");
}

// A disabled row emptied of its code keeps the mark " D " and stays in use; only enabled rows are
// freed when emptied.
TEST(GridTypingTest, DisabledRowStaysUsedWhenEmptied) {
  CheatList list;
  Take(list, 3, kMarkDisabled, "c", "");
  EXPECT_EQ(SetEditText(list, 3, 1, ""), TypingEffect::kTextOnly);
  EXPECT_EQ(list.Row(3), (CheatRow{" D ", "", ""}));
  EXPECT_TRUE(list.InUse(3));
  EXPECT_EQ(list.code_count(), 1);
  EXPECT_EQ(list.InvariantViolation(), "");
}

// Empty text into a free row takes nothing. Text into column 0, the state column, is reported as
// text only and does not take the row, so row 7 stays blank.
TEST(GridTypingTest, EmptyTextIntoAFreeRowAndOtherColumnsChangeNothing) {
  CheatList list;
  EXPECT_EQ(SetEditText(list, 7, 1, ""), TypingEffect::kTextOnly);
  EXPECT_EQ(SetEditText(list, 7, 0, " E "), TypingEffect::kTextOnly);
  EXPECT_TRUE(list.Row(7).IsBlank());
  EXPECT_EQ(list.code_count(), 0);
  EXPECT_EQ(list.last_used_row(), 0);
  EXPECT_EQ(list.InvariantViolation(), "");
}

}  // namespace
}  // namespace morvane
