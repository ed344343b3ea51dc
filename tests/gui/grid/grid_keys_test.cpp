// The keys every Qt program uses, on the grid: the table's commands while the grid itself has
// the focus, text keys in its cell editor.
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::TempDir;

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class GridKeysTest : public MainFormTest {
 protected:
  void SetUp() override {
    const auto path = WriteList(
        files_, "list.clt",
        {{" E ", "02000000:0A", "A"}, {" E ", "02000001:0B", "B"}, {" E ", "02000002:0C", "C"}});
    form_ = Start({path.string()});
    ShowActive(*form_);
    grid_ = Find<CheatGrid>(*form_, "CheatGrid");
    grid_->setFocus();
  }

  std::vector<QString> Rows(int n = 5) const { return GridRows(*grid_, n); }

  TempDir files_;
  std::unique_ptr<TMainForm> form_;
  CheatGrid* grid_ = nullptr;
};

TEST_F(GridKeysTest, CommonKeysRunTheRowCommandsInRowSelectMode) {
  const std::vector<QString> loaded = Rows();
  // Ctrl+C copies the rows into the row clipboard, not one cell's text; Ctrl+V pastes them.
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  grid_->MoveTo(1, 1, 1, 2);
  QTest::keyClick(grid_, Qt::Key_C, kCtrl);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  grid_->MoveTo(5, 1, 5, 5);
  QTest::keyClick(grid_, Qt::Key_V, kCtrl);
  EXPECT_EQ(GridRows(*grid_, 6)[4], QStringLiteral("E|02000000:0A|A"));
  EXPECT_EQ(GridRows(*grid_, 6)[5], QStringLiteral("E|02000001:0B|B"));
  // Ctrl+Z takes the paste back; Ctrl+Shift+Z and Ctrl+Y bring it again.
  QTest::keyClick(grid_, Qt::Key_Z, kCtrl);
  EXPECT_EQ(GridRows(*grid_, 6)[4], QStringLiteral("||"));
  QTest::keyClick(grid_, Qt::Key_Z, kCtrl | Qt::ShiftModifier);
  EXPECT_EQ(GridRows(*grid_, 6)[4], QStringLiteral("E|02000000:0A|A"));
  QTest::keyClick(grid_, Qt::Key_Z, kCtrl);
  QTest::keyClick(grid_, Qt::Key_Y, kCtrl);
  EXPECT_EQ(GridRows(*grid_, 6)[4], QStringLiteral("E|02000000:0A|A"));
  // Ctrl+X cuts, Delete frees the rows as the menu's delete does.
  grid_->MoveTo(2, 1, 2, 2);
  QTest::keyClick(grid_, Qt::Key_X, kCtrl);
  EXPECT_EQ(Rows(3), (std::vector<QString>{"E|02000000:0A|A", "||", "E|02000002:0C|C"}));
  grid_->MoveTo(3, 1, 3, 3);
  QTest::keyClick(grid_, Qt::Key_Delete);
  EXPECT_EQ(Rows(3), (std::vector<QString>{"E|02000000:0A|A", "||", "||"}));
  EXPECT_EQ(LabelText(*form_, "TotalCodeCountLabel"), QStringLiteral("003"));
  // Ctrl+A selects the list down to its last used row.
  QTest::keyClick(grid_, Qt::Key_A, kCtrl);
  EXPECT_EQ(grid_->SelectedRows(), std::make_pair(1, 6));
  for (int i = 0; i < 4; ++i) QTest::keyClick(grid_, Qt::Key_Z, kCtrl);
  EXPECT_EQ(Rows(), loaded);
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(GridKeysTest, SecondKeysOfTheDesktopTakenOnesRunTheirCommands) {
  grid_->MoveTo(1, 1, 1, 2);
  QTest::keyClick(grid_, Qt::Key_L, kCtrl | Qt::ShiftModifier);
  EXPECT_EQ(Rows(2), (std::vector<QString>{"E|02000000:0a|A", "E|02000001:0b|B"}));
  QTest::keyClick(grid_, Qt::Key_D, kCtrl | Qt::ShiftModifier);
  EXPECT_EQ(Rows(2), (std::vector<QString>{"D|02000000:0a|A", "D|02000001:0b|B"}));
  QTest::keyClick(grid_, Qt::Key_T, kCtrl | Qt::ShiftModifier);
  EXPECT_EQ(Rows(3), (std::vector<QString>{"E|02000002:0C|C", "||", "||"}));
  // What was cut is in the row clipboard.
  grid_->MoveTo(2, 1, 2, 2);
  QTest::keyClick(grid_, Qt::Key_V, kCtrl);
  EXPECT_EQ(Rows(3),
            (std::vector<QString>{"E|02000002:0C|C", "D|02000000:0a|A", "D|02000001:0b|B"}));
}

TEST_F(GridKeysTest, F2EditsTheCurrentCellAndFromTheStateColumnTheCode) {
  grid_->MoveTo(2, 2, 2, 2);
  QTest::keyClick(grid_, Qt::Key_F2);
  ASSERT_TRUE(grid_->IsEditMode());
  EXPECT_EQ(std::make_pair(grid_->CurrentRow(), grid_->CurrentColumn()), std::make_pair(2, 2));
  ASSERT_NE(grid_->Editor(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid_->Editor());
  QTest::keyClicks(grid_->Editor(), "!");
  EXPECT_EQ(form_->session().doc.list.Row(2).comment, "B!");
  // F2 in the editor changes nothing; Enter ends the editing.
  QTest::keyClick(grid_->Editor(), Qt::Key_F2);
  EXPECT_TRUE(grid_->IsEditMode());
  EXPECT_EQ(QApplication::focusWidget(), grid_->Editor());
  QTest::keyClick(grid_->Editor(), Qt::Key_Return);
  EXPECT_FALSE(grid_->IsEditMode());

  grid_->MoveTo(3, 0, 3, 3);
  QTest::keyClick(grid_, Qt::Key_F2);
  ASSERT_TRUE(grid_->IsEditMode());
  EXPECT_EQ(std::make_pair(grid_->CurrentRow(), grid_->CurrentColumn()), std::make_pair(3, 1));
  EXPECT_EQ(QApplication::focusWidget(), grid_->Editor());
}

TEST_F(GridKeysTest, InTheCellEditorTheKeysKeepTheirTextMeaning) {
  const std::vector<QString> loaded = Rows();
  QLineEdit* editor = EditCell(*form_, 2, 2);
  ASSERT_NE(editor, nullptr);
  editor->end(false);
  QTest::keyClicks(editor, "xy");
  const CheatList& list = form_->session().doc.list;
  ASSERT_EQ(list.Row(2).comment, "Bxy");
  const int depth = form_->session().doc.history.depth();

  QTest::keyClick(editor, Qt::Key_A, kCtrl);  // selects the cell's text, not the rows
  EXPECT_EQ(editor->selectedText(), QStringLiteral("Bxy"));
  EXPECT_EQ(grid_->SelectedRows(), std::make_pair(2, 2));
  QTest::keyClick(editor, Qt::Key_C, kCtrl);  // copies the text
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bxy"));
  QTest::keyClick(editor, Qt::Key_Delete);  // deletes the selected text, not the row
  EXPECT_EQ(editor->text(), QString());
  EXPECT_EQ(GridRows(*grid_, 3)[0], loaded[0]);
  QTest::keyClick(editor, Qt::Key_V, kCtrl);  // pastes the text
  QTest::keyClick(editor, Qt::Key_V, kCtrl);
  EXPECT_EQ(editor->text(), QStringLiteral("BxyBxy"));
  QTest::keyClick(editor, Qt::Key_Z, kCtrl);  // the box's own undo
  EXPECT_EQ(editor->text(), QStringLiteral("Bxy"));
  QTest::keyClick(editor, Qt::Key_X, kCtrl);  // nothing selected: nothing cut
  EXPECT_EQ(editor->text(), QStringLiteral("Bxy"));
  EXPECT_EQ(list.Row(2).comment, "Bxy");
  // No row command ran: the other rows are as loaded and no step was recorded.
  EXPECT_EQ(GridRows(*grid_, 3)[0], loaded[0]);
  EXPECT_EQ(GridRows(*grid_, 3)[2], loaded[2]);
  EXPECT_EQ(form_->session().doc.history.depth(), depth);
  EXPECT_EQ(editor, grid_->Editor());
}

TEST_F(GridKeysTest, InTheToolbarBoxesTheKeysKeepTheirTextMeaning) {
  const std::vector<QString> loaded = Rows();
  grid_->MoveTo(1, 1, 1, 3);
  auto* box = Find<QLineEdit>(*form_, "SearchEdit");
  box->setFocus();
  QTest::keyClicks(box, "ab");
  QTest::keyClick(box, Qt::Key_A, kCtrl);
  QTest::keyClick(box, Qt::Key_X, kCtrl);
  EXPECT_EQ(box->text(), QString());
  QTest::keyClick(box, Qt::Key_Z, kCtrl);
  EXPECT_EQ(box->text(), QStringLiteral("ab"));
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_F2);
  EXPECT_EQ(Rows(), loaded);
  EXPECT_FALSE(grid_->IsEditMode());
  EXPECT_EQ(QApplication::focusWidget(), box);
}

}  // namespace
}  // namespace morvane::gui
