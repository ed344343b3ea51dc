/*
 * Tests DoubleClickStateCell, which flips the current row's mark between enabled and disabled and
 * always leaves edit mode. The flip records no undo step; it stays pending until the next
 * recording, such as Undo's, picks it up. A disabled row that has neither code nor comment is
 * freed instead, and that records a step of its own. A free row is left alone, and no case shows a
 * message.
 */
#include "editing/grid_double_click.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editing/command_fixture.h"

namespace morvane {
namespace {

using testing::DocOf;
using testing::FakePrompter;
using testing::Pictures;

TEST(DoubleClickStateCellTest, Table) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    int row;
    std::vector<std::string> after;
    int steps;  // undo steps recorded by the click itself
  };
  const Case cases[] = {
      {"EnabledBecomesDisabled", {"E|a|", "E|b|x"}, 2, {"E|a|", "D|b|x"}, 0},
      {"DisabledWithACodeBecomesEnabled", {"D|a|"}, 1, {"E|a|"}, 0},
      {"DisabledWithACommentBecomesEnabled", {"D||x"}, 1, {"E||x"}, 0},
      // A disabled row left without code and comment goes away, with its own recordings.
      {"EmptyDisabledRowIsFreed", {"E|a|", "D||"}, 2, {"E|a|"}, 1},
      {"EmptyEnabledRowBecomesDisabled", {"E||"}, 1, {"D||"}, 0},
      {"FreeRowIsLeftAlone", {"E|a|", "", "E|b|"}, 2, {"E|a|", "", "E|b|"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The selection is the clicked row, since the command acts on the current row.
    Document doc = DocOf(c.before, c.row, c.row);
    RowClipboard clipboard;
    GridState state;
    state.edit_mode = true;
    FakePrompter prompter;
    DoubleClickStateCell(doc, clipboard, state, prompter);
    EXPECT_EQ(Pictures(doc.list), c.after);
    EXPECT_EQ(doc.list.InvariantViolation(), "");
    EXPECT_FALSE(state.edit_mode);
    EXPECT_EQ(doc.history.depth(), 1 + c.steps);
    EXPECT_TRUE(prompter.shown.empty());
  }
}

TEST(DoubleClickStateCellTest, TheNextRecordingPicksTheToggleUp) {
  Document doc = DocOf({"E|a|", "D|b|"}, 1, 1);
  RowClipboard clipboard;
  GridState state;
  FakePrompter prompter;
  DoubleClickStateCell(doc, clipboard, state, prompter);
  // Right after the click, depth 1 shows the toggle is still pending. Undo then records it, giving
  // depth 2, before restoring the list.
  EXPECT_EQ(doc.history.depth(), 1);
  // Undo records the pending toggle first, then takes it back.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|a|", "D|b|"}));
  EXPECT_EQ(doc.history.depth(), 2);
}

}  // namespace
}  // namespace morvane
