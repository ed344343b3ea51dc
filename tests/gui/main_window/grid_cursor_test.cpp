#include "gui/main_window/main_form_fixture.h"

// The grid's cursor between the view and the document: a command starts from the cursor the
// grid shows and the grid shows the cursor the command leaves.

namespace morvane::gui {
namespace {

using morvane::testing::TempDir;

TEST_F(MainFormTest, ACommandThatLeavesTheCursorAloneKeepsTheGridsSelection) {
  TempDir files;
  const auto path = WriteList(
      files, "list.clt",
      {{" E ", "02000000:01", "A"}, {" E ", "02000001:02", "B"}, {" E ", "02000002:03", "C"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // Rows 1 to 3 selected with the current cell staying where it was: the grid reports no
  // move, so only the view holds this selection until a command runs.
  grid->MoveTo(1, 1, 1, 3);
  for (const char* action : {"mnuSaveFile", "popUndo", "popRepeat"}) {
    SCOPED_TRACE(action);
    Trigger(*form, action);
    EXPECT_EQ(std::make_pair(grid->CurrentRow(), grid->CurrentColumn()), std::make_pair(1, 1));
    EXPECT_EQ(grid->SelectedRows(), std::make_pair(1, 3));
  }
  EXPECT_TRUE(prompter_.shown.empty());
  // The grid command after them works on that selection.
  Trigger(*form, "mnuDelete");
  EXPECT_EQ(GridRows(*grid, 3), (std::vector<QString>{"||", "||", "||"}));
}

TEST_F(MainFormTest, TheGridShowsTheCursorAsACommandLeavesIt) {
  TempDir files;
  const auto path = WriteList(files, "list.clt", {{" E ", "02000000:01", "A"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  grid->MoveTo(3, 2, 3, 5);
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("003"));
  // Opening puts the current cell on row 1 in the column it was in, that row alone selected.
  prompter_.files.push_back(path);
  Trigger(*form, "mnuOpenFile");
  EXPECT_EQ(std::make_pair(grid->CurrentRow(), grid->CurrentColumn()), std::make_pair(1, 2));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(1, 1));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("001"));
}

}  // namespace
}  // namespace morvane::gui
