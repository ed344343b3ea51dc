// Where a command would otherwise leave a user without an answer: notices in the status bar,
// pasted rows brought into sight, a gone recent file offered for removal, the manual of a
// build run, and the code box and grid as a keyboard user meets them.
#include <QStatusBar>

#include "app/frame_commands.h"
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;

QString Notice(const TMainForm& form) { return form.statusBar()->currentMessage(); }

// Rows "E|0200xxxx:01|<r>" for rows 1..n, as an opened list.
void OpenNumberedList(TMainForm& form, const TempDir& files, int n,
                      morvane::testing::FakePrompter& prompter) {
  std::vector<CheatRow> rows;
  for (int r = 1; r <= n; ++r) {
    rows.push_back({" E ", "0200" + std::to_string(1000 + r) + ":01", std::to_string(r)});
  }
  prompter.files.push_back(WriteList(files, "list.clt", rows));
  form.findChild<QAction*>(QStringLiteral("mnuOpenFile"))->trigger();
}

// What the code box's entry says in the status bar: how many codes found no row, or which
// line divided mode refused (its box keeps the message it always had).
TEST_F(MainFormTest, TheCodeBoxSaysWhatItDidNotEnter) {
  struct Case {
    const char* name;
    int used_rows;
    QString box;
    QString notice;
    std::vector<std::string> messages;
  };
  QString hundred_and_two;
  for (int i = 0; i < 102; ++i) hundred_and_two += QStringLiteral("02000000:01\n");
  const Case cases[] = {
      {"all entered", 0, QStringLiteral("02000000:01\n02000000:02"), QString(), {}},
      {"rows run out",
       99,
       QStringLiteral("02000000:01\n02000000:02\n02000000:03"),
       QStringLiteral("空き行がないため、2個のコードを入力できませんでした"),
       {"これ以上コードを入力できません"}},
      {"more than a list holds",
       0,
       hundred_and_two,
       QStringLiteral("空き行がないため、2個のコードを入力できませんでした"),
       {}},
      {"a line is no code",
       0,
       QStringLiteral("02000000:01\n\n体力 02000000\n"),
       QStringLiteral("3行目が対応していない形式です: 体力 02000000"),
       {"入力されているコードが不正です"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir files;
    morvane::testing::FakePrompter prompter;
    TMainForm form(StartOptions{data_.path(), {}}, &prompter);
    if (c.used_rows > 0) OpenNumberedList(form, files, c.used_rows, prompter);
    Find<QPlainTextEdit>(form, "CodeMemo")->setPlainText(c.box);
    Find<QPushButton>(form, "CodeInputButton")->click();
    EXPECT_EQ(Notice(form), c.notice);
    std::vector<std::string> first_lines;
    for (const std::string& message : prompter.Messages()) {
      first_lines.push_back(message.substr(0, message.find('\n')));
    }
    EXPECT_EQ(first_lines, c.messages);
  }
}

// Rows pasted below the rows in sight are selected and scrolled to; rows pasted in sight leave
// the selection where it was. A paste that runs out of rows says how many it left out.
TEST_F(MainFormTest, PastedRowsOutOfSightAreSelectedAndShown) {
  TempDir files;
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  OpenNumberedList(*form, files, 2, prompter_);
  grid->MoveTo(1, 1, 1, 1);
  Trigger(*form, "popCopy");
  Trigger(*form, "popPaste");  // into row 3, in sight
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(1, 1));
  EXPECT_EQ(Notice(*form), QString());

  prompter_.answers.push_back(Answer::kNo);  // the pasted list is dropped unsaved
  OpenNumberedList(*form, files, 40, prompter_);
  grid->MoveTo(1, 1, 1, 2);
  Trigger(*form, "popCopy");
  grid->MoveTo(1, 1, 1, 1);
  ASSERT_FALSE(grid->ShowsRows(41, 42));
  Trigger(*form, "popPaste");
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(41, 42));
  EXPECT_EQ(grid->CurrentRow(), 41);
  EXPECT_TRUE(grid->ShowsRows(41, 42));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("041"));
  EXPECT_EQ(form->session().doc.list.Row(42).comment, "2");

  prompter_.answers.push_back(Answer::kNo);
  OpenNumberedList(*form, files, 99, prompter_);
  grid->MoveTo(1, 1, 1, 3);
  Trigger(*form, "popCopy");
  grid->MoveTo(1, 1, 1, 1);
  Trigger(*form, "popPaste");
  EXPECT_EQ(prompter_.Messages().back(), "これ以上コードを入力できません");
  EXPECT_EQ(Notice(*form), QStringLiteral("空き行がないため、2個のコードを入力できませんでした"));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(100, 100));
  EXPECT_TRUE(grid->ShowsRows(100, 100));
}

// A recent entry whose file is gone asks whether to take it off the list: No keeps it, Yes
// takes it off both menus, and the list file written at the close no longer holds it.
TEST_F(MainFormTest, AGoneRecentFileIsOfferedForRemoval) {
  WriteBytes(data_ / "LatelyFiles.dat",
             "2\r\n/gone/one.clt\r\n/gone/two.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  auto form = Start();
  prompter_.answers = {Answer::kNo, Answer::kYes};
  Trigger(*form, "mnuLatelyFile1");
  Trigger(*form, "popLatelyFile1");
  EXPECT_EQ(
      prompter_.shown,
      (std::vector<std::string>{
          "yesno: "
          "ファイルが存在しません\n/gone/one.clt\n最近開いたファイルの一覧から削除しますか？",
          "yesno: "
          "ファイルが存在しません\n/gone/one.clt\n最近開いたファイルの一覧から削除しますか？"}));
  for (const char* prefix : {"mnuLatelyFile", "popLatelyFile"}) {
    EXPECT_EQ(Find<QAction>(*form, (std::string(prefix) + "1").c_str())->text(),
              QStringLiteral("1  /gone/two.clt"));
    EXPECT_FALSE(Find<QAction>(*form, (std::string(prefix) + "2").c_str())->isEnabled());
  }
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvane"));
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(data_ / "LatelyFiles.dat"),
            "1\r\n/gone/two.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// Run from its build folder (no installed manual), Help opens the manual of the source tree.
TEST_F(MainFormTest, HelpOpensTheSourceTreesManualOfABuild) {
  TempDir source;
  std::filesystem::create_directories(source / "docs/help/ja");
  WriteBytes(source / "docs/help/ja/index.html", "<html></html>");
  StartOptions options{data_.path(), {}};
  options.source_tree = source.path();
  TMainForm form(std::move(options), &prompter_);
  UrlRecorder browser;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
  Trigger(form, "mnuHelpOpen");
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_EQ(browser.opened,
            QList<QUrl>{QUrl::fromLocalFile(Q((source / "docs/help/ja/index.html").string()))});
  EXPECT_TRUE(prompter_.shown.empty());
}

// Tab and Shift+Tab take the focus out of the code box and back; Ctrl+Tab types a tab, and
// pasted tabs still arrive. Ctrl+Return enters the codes from anywhere in the window.
TEST_F(MainFormTest, TheCodeBoxLetsTheKeyboardOut) {
  auto form = Start();
  ShowActive(*form);
  auto* memo = Find<QPlainTextEdit>(*form, "CodeMemo");
  memo->setFocus();
  QTest::keyClicks(memo, "02000000:01");
  QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(QStringLiteral("\tx"));
  memo->paste();
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("02000000:01\t\tx"));

  QTest::keyClick(memo, Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  EXPECT_NE(next, memo);
  ASSERT_NE(next, nullptr);
  QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), memo);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("02000000:01\t\tx"));

  memo->setPlainText(QStringLiteral("02000000:01\n02000000:02"));
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(form->session().doc.list.code_count(), 2);
  Find<CheatGrid>(*form, "CheatGrid")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::ControlModifier);
  EXPECT_EQ(form->session().doc.list.code_count(), 4);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("02000000:01\n02000000:02"));
  EXPECT_TRUE(Find<QPushButton>(*form, "CodeInputButton")
                  ->toolTip()
                  .contains(QStringLiteral("Ctrl+Return")));
}

// The buttons of the entry area answer to their Alt keys (a button clicked by its key shows
// itself pressed for a moment first).
TEST_F(MainFormTest, TheEntryButtonsHaveMnemonics) {
  auto form = Start();
  ShowActive(*form);
  const CheatList& list = form->session().doc.list;
  Find<QLineEdit>(*form, "CheatAddressEdit")->setText(QStringLiteral("2000000"));
  Find<QLineEdit>(*form, "CheatDataEdit")->setText(QStringLiteral("ff"));
  QTest::keyClick(form.get(), Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.code_count() == 1; }));
  Find<QPlainTextEdit>(*form, "CodeMemo")->setPlainText(QStringLiteral("03000000:01"));
  QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.code_count() == 2; }));
}

// The grid draws a frame in the highlight colour while the keys go to it or its editor.
TEST_F(MainFormTest, TheGridShowsAFocusFrameWhileItHasTheFocus) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const QColor highlight = grid->palette().color(QPalette::Highlight);
  auto top_edge = [grid] { return grid->grab().toImage().pixelColor(grid->width() / 2, 0); };
  Find<QPlainTextEdit>(*form, "CodeMemo")->setFocus();
  EXPECT_NE(top_edge(), highlight);
  grid->setFocus();
  EXPECT_EQ(top_edge(), highlight);
  ASSERT_NE(EditCell(*form, 1, 1), nullptr);
  EXPECT_EQ(top_edge(), highlight);
}

}  // namespace
}  // namespace morvane::gui
