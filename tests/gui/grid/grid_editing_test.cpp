#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

TEST_F(MainFormTest, TypingIntoACellMakesAnEntryAndUndoRedoShortcutsTakeItBackAndForth) {
  auto form = Start();
  ShowActive(*form);
  QLineEdit* editor = EditCell(*form, 1, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "HP");
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("001"));

  // Undo without leaving the cell: the typing is recorded first and then taken back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(list.Row(1).IsBlank());
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
}

TEST_F(MainFormTest, MovingTheCurrentCellRecordsTheEditAsItsOwnStep) {
  auto form = Start();
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:ff");
  EditCell(*form, 2, 2)->insert(QStringLiteral("体力"));
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(2).comment, Utf8ToCp932("体力"));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("002"));
  Trigger(*form, "ToolUndoButton");
  // Only the second row's typing is undone; the first was recorded when the cell moved.
  EXPECT_TRUE(list.Row(2).IsBlank());
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:ff", ""}));
  Trigger(*form, "popUndo");
  EXPECT_TRUE(list.Row(1).IsBlank());
}

TEST_F(MainFormTest, DoubleClickOnTheStateColumnTogglesTheEntry) {
  TempDir files;
  const auto path = WriteList(files, "list.clt", {{" E ", "02000000:01", "A"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  auto double_click = [grid](int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  };
  double_click(1);
  EXPECT_EQ(GridRows(*grid, 1), std::vector<QString>{"D|02000000:01|A"});
  EXPECT_FALSE(grid->IsEditMode());
  double_click(1);
  EXPECT_EQ(GridRows(*grid, 1), std::vector<QString>{"E|02000000:01|A"});
  // A free row stays free.
  double_click(2);
  EXPECT_EQ(grid->CurrentRow(), 2);
  EXPECT_TRUE(form->session().doc.list.Row(2).IsBlank());
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
}

// Answers like FakePrompter and notes, at each box, how often the grid had been told of
// changes and what its second row showed.

TEST_F(MainFormTest, EnterTwiceEditsTheCodeAndReturnsToRowSelectOnTheSameRow) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  grid->MoveTo(3, 2, 3, 3);
  QTest::keyClick(grid, Qt::Key_Return);
  ASSERT_TRUE(grid->IsEditMode());
  EXPECT_EQ(grid->CurrentColumn(), 1);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
  QTest::keyClicks(grid->Editor(), "02000000:01");
  QTest::keyClick(grid->Editor(), Qt::Key_Return);
  EXPECT_FALSE(grid->IsEditMode());
  EXPECT_EQ(grid->Editor(), nullptr);
  EXPECT_EQ(grid->CurrentRow(), 3);
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(3, 3));
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(form->session().doc.list.Row(3), (CheatRow{" E ", "02000000:01", ""}));
  // Row-select mode types nothing, and letters do not jump between rows.
  QTest::keyClicks(grid, "E");
  EXPECT_EQ(grid->CurrentRow(), 3);
  EXPECT_EQ(form->session().doc.list.Row(3).code, "02000000:01");
}

TEST_F(MainFormTest, ArrowKeysCarryTheEditingOnAndEscapeGivesTheCellBack) {
  TempDir files;
  const auto path = WriteList(files, "list.clt", {{" E ", "02000000:01", "HP"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const CheatList& list = form->session().doc.list;
  QTest::keyClick(grid, Qt::Key_Return);
  // The caret starts at the end of the code: Right goes on into the comment.
  QTest::keyClick(grid->Editor(), Qt::Key_Right);
  EXPECT_EQ(grid->CurrentColumn(), 2);
  QTest::keyClicks(grid->Editor(), "!");
  EXPECT_EQ(list.Row(1).comment, "HP!");
  // Down keeps editing in the comment of row 2, which becomes an entry.
  QTest::keyClick(grid->Editor(), Qt::Key_Down);
  EXPECT_EQ(std::make_pair(grid->CurrentRow(), grid->CurrentColumn()), std::make_pair(2, 2));
  ASSERT_NE(grid->Editor(), nullptr);
  QTest::keyClicks(grid->Editor(), "MP");
  EXPECT_EQ(list.Row(2), (CheatRow{" E ", "", "MP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  // Left at the start of the comment goes to the code; at the start of the code it stops.
  grid->Editor()->home(false);
  QTest::keyClick(grid->Editor(), Qt::Key_Left);
  EXPECT_EQ(grid->CurrentColumn(), 1);
  QTest::keyClick(grid->Editor(), Qt::Key_Left);
  EXPECT_EQ(grid->CurrentColumn(), 1);
  EXPECT_TRUE(grid->IsEditMode());
  // Ctrl+Left from the comment jumps to the code.
  QTest::keyClick(grid->Editor(), Qt::Key_Up);
  QTest::keyClick(grid->Editor(), Qt::Key_Right);
  EXPECT_EQ(std::make_pair(grid->CurrentRow(), grid->CurrentColumn()), std::make_pair(1, 2));
  QTest::keyClick(grid->Editor(), Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(grid->CurrentColumn(), 1);
  // Escape gives back the text the cell had when its editing began, as one undo-able change.
  QTest::keyClicks(grid->Editor(), "zz");
  EXPECT_EQ(list.Row(1).code, "02000000:01zz");
  QTest::keyClick(grid->Editor(), Qt::Key_Escape);
  EXPECT_EQ(list.Row(1).code, "02000000:01");
  EXPECT_EQ(grid->Editor()->text(), QStringLiteral("02000000:01"));
  EXPECT_TRUE(grid->IsEditMode());
  // Each move of the cell made the typing before it a step of its own.
  Trigger(*form, "popUndo");
  EXPECT_TRUE(list.Row(2).IsBlank());
  EXPECT_EQ(list.Row(1).comment, "HP!");
  Trigger(*form, "popUndo");
  EXPECT_EQ(list.Row(1).comment, "HP");
}

TEST_F(MainFormTest, TypingACommentIntoAFreeRowMakesAnEntryAndErasingItFreesTheRow) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const QPoint comment = CellCenter(*grid, 4, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, comment);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, comment);
  ASSERT_TRUE(grid->IsEditMode());
  EXPECT_EQ(grid->CurrentColumn(), 2);
  QTest::keyClicks(grid->Editor(), "a");
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(4), (CheatRow{" E ", "", "a"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("004"));
  QTest::keyClick(grid->Editor(), Qt::Key_Backspace);
  EXPECT_TRUE(list.Row(4).IsBlank());
  EXPECT_FALSE(list.InUse(4));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("000"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("000"));
  // Editing begun with a double click ends with the next click.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(*grid, 6, 1));
  EXPECT_FALSE(grid->IsEditMode());
  EXPECT_EQ(grid->CurrentRow(), 6);
}

TEST_F(MainFormTest, RightButtonDragMovesTheSelectedBlockAsOneUndoStep) {
  TempDir files;
  std::vector<CheatRow> rows;
  for (int r = 1; r <= 9; ++r) rows.push_back({" E ", "02000000:0" + std::to_string(r), ""});
  const auto path = WriteList(files, "list.clt", rows);
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  grid->MoveTo(5, 1, 5, 6);
  const int depth = form->session().doc.history.depth();
  QTest::mousePress(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 5, 1));
  QTest::mouseMove(grid->viewport(), CellCenter(*grid, 7, 1));
  QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 8, 1));
  std::vector<std::string> codes;
  for (int r = 1; r <= 9; ++r) codes.push_back(form->session().doc.list.Row(r).code.substr(9));
  EXPECT_EQ(codes,
            (std::vector<std::string>{"01", "02", "03", "04", "07", "08", "09", "05", "06"}));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(8, 9));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("008"));
  EXPECT_EQ(form->session().doc.history.depth(), depth + 1);
  EXPECT_FALSE(Find<QMenu>(*form, "GridPopupMenu")->isVisible());
  Trigger(*form, "popUndo");
  EXPECT_EQ(form->session().doc.list.Row(5).code, "02000000:05");
}

TEST_F(MainFormTest, RightClickInsideTheSelectionKeepsItAndOpensThePopup) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  auto* popup = Find<QMenu>(*form, "GridPopupMenu");
  grid->MoveTo(2, 1, 2, 4);
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 3, 2));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(2, 4));
  EXPECT_TRUE(popup->isVisible());
  popup->hide();
  // Outside the selection the row is selected alone first.
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 7, 2));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(7, 7));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("007"));
  EXPECT_TRUE(popup->isVisible());
  popup->hide();
}

}  // namespace
}  // namespace morvane::gui
