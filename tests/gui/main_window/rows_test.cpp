/*
 * Tests of the grid's row commands as run through the main window: cut and paste, moves, search,
 * replace all, clipboard copy, and the state of the grid while a message box is up. Lists are
 * written with WriteList and opened as a start-up argument, so each test begins on known rows.
 * grid->MoveTo sets the current cell and the selected row range, 1-based, before an action is
 * triggered. GridRows then reads the result as "mark|code|comment" strings with the mark trimmed.
 */
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

TEST_F(MainFormTest, CutAndPasteFromTheMenusMoveRowsAndUndoTakesEachBack) {
  TempDir files;
  const auto path = WriteList(
      files, "list.clt",
      {{" E ", "02000000:01", "A"}, {" D ", "02000001:02", "B"}, {" E ", "02000002:03", "C"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // This snapshot of the first five rows lets the last undo be checked against everything that was
  // loaded.
  const std::vector<QString> loaded = GridRows(*grid, 5);

  // The arguments are current row, current column, then the first and last selected rows, so rows
  // 1 and 2 are selected here.
  grid->MoveTo(1, 1, 1, 2);
  Trigger(*form, "mnuCut");
  // Cut empties the rows in place instead of removing them, so C stays in row 3.
  EXPECT_EQ(GridRows(*grid, 3), (std::vector<QString>{"||", "||", "E|02000002:03|C"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  grid->MoveTo(3, 1, 3, 3);
  Trigger(*form, "popPaste");  // the used row 3 is skipped
  EXPECT_EQ(GridRows(*grid, 5), (std::vector<QString>{"||", "||", "E|02000002:03|C",
                                                      "E|02000000:01|A", "D|02000001:02|B"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("003"));
  // The line count reads 5, the last used row, while the code count counts only the three filled
  // rows.
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("005"));

  // The first undo takes back only the paste, and the second takes back the cut.
  Trigger(*form, "ToolUndoButton");
  EXPECT_EQ(GridRows(*grid, 5), (std::vector<QString>{"||", "||", "E|02000002:03|C", "||", "||"}));
  Trigger(*form, "ToolUndoButton");
  EXPECT_EQ(GridRows(*grid, 5), loaded);
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("003"));
}

TEST_F(MainFormTest, MovesFromTheToolbarAndShortcutFollowWithTheSelectionAndRecordNothing) {
  TempDir files;
  const auto path = WriteList(
      files, "list.clt",
      {{" E ", "02000000:01", "A"}, {" E ", "02000001:02", "B"}, {" E ", "02000002:03", "C"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const std::vector<QString> loaded = GridRows(*grid, 3);
  grid->MoveTo(3, 1, 3, 3);
  // The toolbar move and Ctrl+U each move the selected row up one place, so C goes from row 3 to 2
  // and then to 1, and the selection follows it.
  Trigger(*form, "ToolMoveUpButton");
  QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(GridRows(*grid, 3),
            (std::vector<QString>{"E|02000002:03|C", "E|02000000:01|A", "E|02000001:02|B"}));
  EXPECT_EQ(grid->CurrentRow(), 1);
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(1, 1));
  // Neither move was a step of its own: following them with the grid records nothing.
  Trigger(*form, "ToolUndoButton");
  EXPECT_EQ(GridRows(*grid, 3), loaded);
}

TEST_F(MainFormTest, SearchReadsTheToolbarBoxAndTheScopeItems) {
  TempDir files;
  const auto path = WriteList(files, "list.clt",
                              {{" E ", "02000000:01", Utf8ToCp932("体力")},
                               {" E ", "02000001:02", "MP"},
                               {" E ", "02000002:03", Utf8ToCp932("体力最大")}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  Find<QLineEdit>(*form, "SearchEdit")->setText(QStringLiteral("体力"));
  // The search starts after the current row 1, passes "MP" in row 2 and stops at row 3, whose
  // comment holds the text.
  QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(grid->CurrentRow(), 3);
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(3, 3));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("003"));
  EXPECT_TRUE(prompter_.shown.empty());
  Trigger(*form, "ToolSearchButton");  // no wrap-around
  // From row 3 no further row matches and the search does not wrap, so only this message is shown.
  EXPECT_EQ(prompter_.Messages(), std::vector<std::string>{"検索が終了しました"});

  // Searching the code column only, the comments no longer match.
  grid->MoveTo(1, 1, 1, 1);
  Trigger(*form, "mnuSearchFromCheatCode");
  // No code contains the text, so the cursor stays on row 1 and a second end message follows.
  Trigger(*form, "mnuFind");
  EXPECT_EQ(grid->CurrentRow(), 1);
  EXPECT_EQ(prompter_.Messages().size(), 2u);
  Find<QLineEdit>(*form, "SearchEdit")->setText(QStringLiteral("00002"));
  // "00002" occurs only in row 3's code "02000002:03".
  Trigger(*form, "mnuFind");
  EXPECT_EQ(grid->CurrentRow(), 3);
}

TEST_F(MainFormTest, ReplaceAllTakesBothBoxesAndIsOneUndoStep) {
  TempDir files;
  const auto path = WriteList(files, "list.clt",
                              {{" E ", "02000000:01", Utf8ToCp932("体力")},
                               {" E ", "02000001:02", Utf8ToCp932("体力最大")}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  Find<QLineEdit>(*form, "SearchEdit")->setText(QStringLiteral("体力"));
  Find<QLineEdit>(*form, "ReplaceEdit")->setText(QStringLiteral("ＨＰ"));
  // Every comment holding the search text is replaced, and the cursor is left on the last row
  // changed.
  Trigger(*form, "mnuAllReplace");
  EXPECT_EQ(GridRows(*grid, 2),
            (std::vector<QString>{"E|02000000:01|ＨＰ", "E|02000001:02|ＨＰ最大"}));
  EXPECT_EQ(grid->CurrentRow(), 2);
  // One undo restores both rows, so the whole replace was a single step.
  Trigger(*form, "ToolUndoButton");
  EXPECT_EQ(GridRows(*grid, 2),
            (std::vector<QString>{"E|02000000:01|体力", "E|02000001:02|体力最大"}));
}

TEST_F(MainFormTest, CopyToClipboardPutsTheCheckedColumnsOfTheSelection) {
  TempDir files;
  const auto path = WriteList(files, "list.clt",
                              {{" E ", "02000000:01", Utf8ToCp932("体力")},
                               {" D ", "02000001:02", "MP"},
                               {" E ", "02000002:03", "C"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  Find<CheatGrid>(*form, "CheatGrid")->MoveTo(1, 1, 1, 2);
  Trigger(*form, "popCopyToClipboard");
  // By default each row gives mark, code and comment separated by spaces, with CRLF between rows
  // and none after the last.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("E 02000000:01 体力\r\nD 02000001:02 MP"));
  // The text output items decide the columns.
  Trigger(*form, "mnuOnOffExpression");
  // With both the mark and the comment items unchecked, only the codes are left.
  Trigger(*form, "mnuCommentExpression");
  Trigger(*form, "mnuCopyToClipboard");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("02000000:01\r\n02000001:02"));
}

// Answers like FakePrompter and notes, at each box, how often the grid had been told of
// changes and what its second row showed.
class GridWatchingPrompter : public FakePrompter {
 public:
  // This must be set before any box is shown, because both overrides call it unconditionally.
  std::function<void()> on_show;
  // The grid is recorded first, then FakePrompter logs the box and supplies its answer.
  void Message(const UiText& text) override {
    on_show();
    FakePrompter::Message(text);
  }
  Answer AskYesNo(const UiText& text) override {
    on_show();
    return FakePrompter::AskYesNo(text);
  }
};

TEST_F(MainFormTest, MessageBoxesShowOverTheGridAsTheCommandLeftItSoFar) {
  GridWatchingPrompter watcher;
  // The form gets the watcher in place of the fixture's prompter_.
  auto form = std::make_unique<TMainForm>(StartOptions{data_.path(), {}}, &watcher);
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:01");
  QTest::keyClicks(EditCell(*form, 3, 1), "zz");  // no valid code; row 2 stays free
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // From here on the spy counts every dataChanged the model emits.
  QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
  std::vector<qsizetype> changes_seen;
  std::vector<QString> row2_seen;
  watcher.on_show = [&] {
    changes_seen.push_back(changes.count());
    row2_seen.push_back(GridRows(*grid, 2)[1]);
  };
  watcher.answers.push_back(Answer::kYes);  // close up the blank rows first
  // Save As first asks about the blank rows, which is the first box; the close-up then moves "zz"
  // from row 3 to row 2, and the writer reports the bad code in row 2, which is the second box.
  Trigger(*form, "mnuSaveAsFile");
  EXPECT_EQ(watcher.Messages(), std::vector<std::string>{"不正なコードが含まれています\n\n2行目"});
  // Exactly two boxes are seen: the question and the message.
  ASSERT_EQ(changes_seen.size(), 2u);
  // The message about row 2 comes over a grid told of the close-up that moved "zz" there.
  EXPECT_GT(changes_seen[1], changes_seen[0]);
  // The grid's second row already shows the moved entry when the message appears.
  EXPECT_EQ(row2_seen[1], QStringLiteral("E|zz|"));
}

}  // namespace
}  // namespace morvane::gui
