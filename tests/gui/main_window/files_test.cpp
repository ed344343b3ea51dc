/*
 * Tests of the main window's file commands: the recent-file entries read from LatelyFiles.dat,
 * opening by dialog, drop, command line and the open option, text import and CSV export, the
 * question on close, and Save As in both layouts. Each test starts a form on a fresh data folder
 * with the fixture's FakePrompter. Files queued in prompter_.files stand for what the next file
 * dialog returns, and queued answers stand for the replies to questions. Both must be pushed
 * before the action that asks is triggered.
 */
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;

TEST_F(MainFormTest, RecentFilesFillBothMenus) {
  // The file holds a leading 2, two paths and then only empty lines, all with CRLF ends; the test
  // expects exactly the first two entries filled and enabled and the third disabled.
  WriteBytes(data_ / "LatelyFiles.dat",
             "2\r\n/a/one.clt\r\n/b/two.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  auto form = Start();
  // The main menu items and the popup items must agree, so both are checked alike, named by prefix
  // plus 1-based position.
  for (const char* prefix : {"mnuLatelyFile", "popLatelyFile"}) {
    auto* first = Find<QAction>(*form, (std::string(prefix) + "1").c_str());
    auto* second = Find<QAction>(*form, (std::string(prefix) + "2").c_str());
    auto* third = Find<QAction>(*form, (std::string(prefix) + "3").c_str());
    // An entry's caption is its position, two spaces, then the full path.
    EXPECT_EQ(first->text(), QStringLiteral("1  /a/one.clt"));
    EXPECT_EQ(second->text(), QStringLiteral("2  /b/two.clt"));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(third->isEnabled());
  }
}

TEST_F(MainFormTest, OpenShowsTheFileInTheGridCaptionAndRecentMenus) {
  TempDir files;
  const auto path =
      WriteList(files, "list.clt",
                {{" E ", "02000000:ff", Utf8ToCp932("体力")}, {" D ", "03001234:0001", "MP"}});
  auto form = Start();
  // This queued path is what the open dialog returns when mnuOpenFile asks for a file.
  prompter_.files.push_back(path);
  Trigger(*form, "mnuOpenFile");
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // Model rows are 0-based while the list's Row() is 1-based; column 0 is the mark, 1 the code and
  // 2 the comment.
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("02000000:ff"));
  EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("体力"));
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral(" D "));
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + path.string() + "]"));
  // The count is shown in three digits, so two filled rows read "002".
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("Cheat"));
  // The file just opened becomes the first recent entry.
  EXPECT_EQ(Find<QAction>(*form, "popLatelyFile1")->text(), Q("1  " + path.string()));
  EXPECT_TRUE(Find<QAction>(*form, "mnuLatelyFile1")->isEnabled());

  // New on the unmodified list clears it without asking.
  Trigger(*form, "ToolNewFileButton");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvane"));
  // After New, the first row of the grid is empty again.
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QString());
  // The recent entry opens it again.
  Trigger(*form, "mnuLatelyFile1");
  // Reopening from the entry brings back the second row as well, not only the first.
  EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("03001234:0001"));
}

TEST_F(MainFormTest, DroppedFilesOpenTheFirstOnly) {
  TempDir files;
  const auto first = WriteList(files, "first.clt", {{" E ", "02000000:01", "one"}});
  const auto second = WriteList(files, "second.clt", {{" E ", "02000000:02", "two"}});
  auto form = Start();
  ShowActive(*form);
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(Q(first.string())), QUrl::fromLocalFile(Q(second.string()))});
  // The drag enter must be accepted for a file list; the drop is then sent on its own with the
  // same mime data.
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  EXPECT_EQ(form->session().doc.list.Row(1).comment, "one");
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + first.string() + "]"));
}

TEST_F(MainFormTest, CommandLineFileIsOpenedAtStartUp) {
  TempDir files;
  const auto path = WriteList(files, "start.clt", {{" E ", "02000000:01", "x"}});
  // A plain start-up argument is opened just as the open command would open it.
  auto form = Start({path.string()});
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + path.string() + "]"));
  EXPECT_EQ(form->session().doc.list.Row(1).code, "02000000:01");
}

// The desktop's way in: --open takes any name, and takes the place of a plain argument.

// The desktop's way in: --open takes any name, and takes the place of a plain argument.
TEST_F(MainFormTest, OpenOptionOpensAnyNameAsOpenDoes) {
  TempDir files;
  const auto upper = WriteList(files, "made.clt", {{" E ", "02000000:01", "upper"}});
  // The rename gives the file an upper-case name and extension while keeping its contents, so the
  // open option is tested on a name other than a lower-case ".clt".
  std::filesystem::rename(upper, files / "LIST.CLT");
  const auto plain = WriteList(files, "plain.clt", {{" E ", "02000000:02", "plain"}});

  // Both a plain argument and open_file are given; the loaded comment "upper" shows that open_file
  // wins.
  StartOptions options{data_.path(), {plain.string()}};
  options.open_file = (files / "LIST.CLT").string();
  // The form is built directly because Start takes only the plain arguments.
  TMainForm form(std::move(options), &prompter_);
  EXPECT_EQ(form.session().doc.list.Row(1).comment, "upper");
  EXPECT_EQ(form.windowTitle(), Q("Morvane  [" + (files / "LIST.CLT").string() + "]"));
  // Nothing was shown: no dialog and no message.
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(MainFormTest, TextFileOpensFromTheMenuAndSavesAsCsvWithTheCheckedFields) {
  TempDir files;
  const std::string hp = Utf8ToCp932("体力");
  // The text format is mark, code, spaces, then comment, with LF ends; the second line has no
  // comment, and the grid pads its mark to " D ".
  WriteBytes(files / "list.txt", "E 02000000:ff       " + hp + "\nD 03001234:0001\n");
  auto form = Start();
  prompter_.files.push_back(files / "list.txt");
  Trigger(*form, "mnuOpenTextFile");
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("体力"));
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral(" D "));
  EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("03001234:0001"));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  const QString title = Q("Morvane  [" + (files / "list.txt").string() + "]");
  EXPECT_EQ(form->windowTitle(), title);

  // A name without extension gets ".csv" added, so "all" becomes all.csv.
  prompter_.files.push_back(files / "all");
  Trigger(*form, "mnuSaveAsCsv");
  // The CSV uses CRLF, keeps the comment as CP932 bytes and ends the comment-less row with an
  // empty field.
  EXPECT_EQ(ReadBytes(files / "all.csv"), "E,02000000:ff," + hp + "\r\nD,03001234:0001,\r\n");
  // The comment item unchecked leaves the comments out.
  Trigger(*form, "mnuCommentExpression");
  // A name that already ends in ".csv" is written as it stands.
  prompter_.files.push_back(files / "codes.csv");
  Trigger(*form, "mnuSaveAsCsv");
  EXPECT_EQ(ReadBytes(files / "codes.csv"), "E,02000000:ff\r\nD,03001234:0001\r\n");
  EXPECT_EQ(form->windowTitle(), title);  // the export keeps the document's name
  EXPECT_EQ(prompter_.shown.size(), 3u);  // three dialogs, no message
  EXPECT_TRUE(form->close());             // nothing changed: no question
}

TEST_F(MainFormTest, CloseAsksOnAModifiedListAndCancelKeepsTheWindow) {
  auto form = Start();
  ShowActive(*form);
  // Typing into a cell marks the list as modified.
  QTest::keyClicks(EditCell(*form, 1, 2), "x");
  // The cancel answer is used by the yes/no/cancel question that close raises.
  prompter_.answers.push_back(Answer::kCancel);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  // The prompter logs each box as its kind, a colon, then its text.
  EXPECT_EQ(prompter_.shown.back(), "yesnocancel: 内容が変更されています。保存しますか？");
  // Yes runs Save As; the list holds an entry without a valid code, so the writer refuses
  // before any dialog and the window stays.
  prompter_.answers.push_back(Answer::kYes);
  EXPECT_FALSE(form->close());
  // No closes without saving, discarding the edit.
  prompter_.answers.push_back(Answer::kNo);
  EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, SaveAsWritesTheGridAndShowsTheName) {
  auto form = Start();
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:ff");
  TempDir files;
  // As with the CSV export, ".clt" is added to a name given without extension.
  prompter_.files.push_back(files / "out");
  Trigger(*form, "mnuSaveAsFile");
  const auto written = files / "out.clt";
  EXPECT_EQ(std::filesystem::file_size(written), 8012u);
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + written.string() + "]"));
  // Save as 1.8b writes the wider layout.
  prompter_.files.push_back(files / "old.clt");
  Trigger(*form, "mnuSaveAsFileAs18b");
  EXPECT_EQ(std::filesystem::file_size(files / "old.clt"), 8412u);
  EXPECT_TRUE(form->close());  // saved: no question
}

// Phase C: the entry area.

}  // namespace
}  // namespace morvane::gui
