/*
 * Drives the main window end to end through its own widgets. Each test builds a TMainForm over the
 * fixture's data folder with a FakePrompter that hands out queued file names and answers and
 * records every box it shows. The test then presses keys, clicks the grid's viewport or triggers
 * actions found by object name, and checks the grid model, the status labels, the document behind
 * session() and the bytes on disk. MainFormTest gives the construction, showing and lookup
 * helpers, while WriteList, GridRows and CellCenter serve the file, grid and mouse tests. Start
 * passes the same folder every time, so a second form in one test reads the settings the first one
 * wrote when it closed.
 */
#include "gui/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

#include "app/file_commands.h"
#include "base/text_encoding.h"
#include "gui/cheat_grid.h"
#include "gui/menu_keys_first.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"
#include "url_recorder.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

using morvane::testing::ReadBytes;
using morvane::testing::WriteBytes;

// Turns a UTF-8 std::string, mostly a filesystem path, into a QString so that window titles and
// URLs built from paths can be compared with what Qt reports.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Owns the data folder where the form keeps config.cfg and LatelyFiles.dat, and the prompter that
// answers for every dialog and message box. Both live for the whole test, so several forms built
// in one test share the folder and the prompter's queues.
class MainFormTest : public ::testing::Test {
 protected:
  // Each call builds a new, unshown window over data_ with the given command-line arguments. Tests
  // that need focus, key delivery or window shortcuts follow it with ShowActive.
  std::unique_ptr<TMainForm> Start(std::vector<std::string> arguments = {}) {
    return std::make_unique<TMainForm>(StartOptions{data_.path(), std::move(arguments)},
                                       &prompter_);
  }

  // Shows the window and makes it the active one, so that window shortcuts reach it.
  static void ShowActive(TMainForm& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    // Window shortcuts only fire in the active window, so the helper waits for activation. If the
    // window never becomes active, the fatal assertion ends the helper here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  template <typename T>
  static T* Find(const TMainForm& form, const char* name) {
    // findChild searches the whole tree below the form by object name. A missing name fails the
    // expectation with the name attached, but null is still returned, so loops that may meet an
    // absent name check for null themselves.
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static QString LabelText(const TMainForm& form, const char* name) {
    // The count labels are compared as three-digit, zero-padded strings, for example "001" for one
    // entry.
    return Find<QLabel>(form, name)->text();
  }

  // Starts editing cell (row, column) of the grid, 1-based row, and gives the editor.
  static QLineEdit* EditCell(TMainForm& form, int row, int column) {
    auto* grid = Find<CheatGrid>(form, "CheatGrid");
    grid->setFocus();
    // MoveTo takes the current row and column, then the top and bottom of the selected row span.
    // Here the span is the target row alone, so editing starts from a one-row selection on that
    // row.
    grid->MoveTo(row, column, row, row);
    // The helper's row is 1-based while model indexes are 0-based, so row 1 is model row 0.
    // Columns pass through unchanged: 0 is the state mark, 1 the code and 2 the comment, as the
    // tests use them.
    grid->edit(grid->model()->index(row - 1, column));
    auto* editor =
        qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row - 1, column)));
    EXPECT_NE(editor, nullptr);
    // Focus goes to the editor so that QTest key clicks and shortcuts sent to the focus widget act
    // on the cell being edited.
    if (editor != nullptr) editor->setFocus();
    return editor;
  }

  static void Trigger(const TMainForm& form, const char* action) {
    // Fires an action by object name as a menu pick, toolbar press or popup choice would, with no
    // need for the window to be shown or a menu to be open.
    Find<QAction>(form, action)->trigger();
  }

  TempDir data_;
  // Tests push file paths for the file dialogs and answers for the questions, in the order they
  // will be asked. shown and Messages() then let them check what was put on screen.
  FakePrompter prompter_;
};

TEST_F(MainFormTest, FirstStartCreatesBothFilesAndShowsTheEmptyList) {
  auto form = Start();
  // Start alone, before any show, writes both settings files with their default contents into the
  // empty data folder.
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1000101110011110110000\r\n\r\n0");
  EXPECT_EQ(ReadBytes(data_ / "LatelyFiles.dat"), "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvane"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("-----"));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("000"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("000"));
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // The grid always offers 100 rows whatever the list holds, and an empty list shows each of them
  // as free.
  EXPECT_EQ(grid->model()->rowCount(), 100);
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(),
            QStringLiteral("チートコード"));
  // Only the sum of the three column widths is pinned, so width could move between columns without
  // this check noticing.
  EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), 31 + 167 + 324);
  EXPECT_EQ(grid->height(), 210);
  for (const char* item :
       {"RowSize22px", "mnuVertLineExpression", "mnuHorzLineExpression",
        "mnuSearchFromCheatCodeAndComment", "mnuOnOffExpression", "mnuDivideCodeWithComment",
        "mnuBottomExpression", "mnuPriorityWorkingDirectory"}) {
    // The item name is streamed with each failure, so a wrong default points straight at its menu
    // entry.
    EXPECT_TRUE(Find<QAction>(*form, item)->isChecked()) << item;
  }
  EXPECT_FALSE(Find<QAction>(*form, "mnuAlwaysForeGround")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuLatelyFile1")->isEnabled());
  // The two mode buttons are exclusive: in the default mode only the combine button is enabled.
  // The stored-layout test shows the reverse.
  EXPECT_FALSE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(MainFormTest, TheGridHasTheKeyboardFocusAtStartUp) {
  auto form = Start();
  ShowActive(*form);
  EXPECT_EQ(QApplication::focusWidget(), Find<CheatGrid>(*form, "CheatGrid"));
}

TEST_F(MainFormTest, MenusToolbarAndPopupCarryTheirCaptionsAndShortcuts) {
  auto form = Start();
  struct Expected {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // Each row holds an action name, its caption with the ampersand mnemonic, and its shortcut in
  // Qt's portable text form. An empty shortcut string builds an empty QKeySequence, so those rows
  // check that the action has no shortcut.
  const Expected items[] = {
      {"mnuNewFile", "新規作成(&N)", "Ctrl+N"},
      {"mnuOpenFile", "開く(&O)", "Ctrl+O"},
      {"mnuReOpenFile", "再度開く(&R)", "Ctrl+R"},
      {"mnuSaveFile", "上書き保存(&B)", "Ctrl+B"},
      {"mnuSaveAsFile", "名前を付けて保存(&A)", "Ctrl+Alt+W"},
      {"mnuSaveAsFileAs18b", "名前を付けて保存[ver1.8b](&F)", "Ctrl+Alt+F"},
      {"mnuOpenTextFile", "テキスト/CSVファイルを開く(&T)", "Ctrl+T"},
      {"mnuSaveAsText", "テキストファイルに保存(&S)", "Ctrl+S"},
      {"mnuSaveAsCsv", "CSVファイルに保存(&C)", "Ctrl+E"},
      {"VBA1", "起動中のVBAから直接読込む(&G)", "Ctrl+G"},
      {"VBA2", "起動中のVBAに直接入力(&W)", "Ctrl+W"},
      {"mnuExit", "終了(&X)", ""},
      {"mnuUndo", "元に戻す(&Z)", "Ctrl+Alt+Z"},
      {"mnuRepeat", "やり直し(&Y)", "Ctrl+Alt+Y"},
      {"mnuCopy", "コピー(&C)", "Ctrl+Alt+C"},
      {"mnuPaste", "貼り付け(&V)", "Ctrl+Alt+V"},
      {"mnuDelete", "削除(&D)", "Ctrl+Del"},
      {"mnuCutAndPlug", "列を切り取り詰める(&T)", "Ctrl+Alt+T"},
      {"mnuMoveUp", "上に移動", "Ctrl+U"},
      {"mnuMoveDown", "下に移動", "Ctrl+D"},
      {"mnuOff", "無効(&D)", "Ctrl+Alt+D"},
      {"mnuCheatCodeUpperCase", "チートコードを大文字に変換(&U)", "Ctrl+Alt+U"},
      {"mnuAllSelect", "全て選択(&A)", "Ctrl+Alt+A"},
      {"mnuAllDownSort", "全て降順ソート(&B)", ""},
      {"mnuFind", "検索(&F)", "Ctrl+F"},
      {"mnuReplace", "置換(&I)", "Ctrl+I"},
      {"mnuHeightDefault", "グリッドの高さをデフォルトに戻す(&H)", ""},
      {"mnuCombineCodeWithComment", "コード欄にコードとコメントをまとめて入力(&C)", ""},
      {"mnuAssignDirectory", "デフォルトのフォルダの指定(&D)", ""},
      {"mnuAlwaysReadVbaCheat", "常に起動中のVBAからチートコードを読込む(&V)", ""},
      {"mnuSearchDataInputForm", "改造コードの検索結果入力支援(&S)", ""},
      {"mnuAddForm", "+ｈコード生成(&A)", ""},
      {"mnuCheatTypeTransform", "コードタイプ変換(&T)", ""},
      {"mnuHelpOpen", "ヘルプ(&H)", "F1"},
      {"mnuWebSiteOpen", "Webサイト(&W)", ""},
      {"mnuAboutSoft", "バージョン情報(&V)", ""},
      {"popPaste", "貼り付け(&P)", ""},
      {"popOff", "無効(&N)", ""},
      {"popCheatCodeUpperCase", "チートコードを大文字に変換(&B)", ""},
  };
  for (const Expected& e : items) {
    auto* action = Find<QAction>(*form, e.name);
    // A missing action has already failed inside Find, so the loop skips it instead of
    // dereferencing null.
    if (action == nullptr) continue;
    EXPECT_EQ(action->text(), QString::fromUtf8(e.caption)) << e.name;
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut))) << e.name;
  }
  // Present but never shown; their shortcut still works through a window shortcut.
  EXPECT_FALSE(Find<QAction>(*form, "mnuSpaceColumnDelete")->isVisible());
  EXPECT_FALSE(Find<QAction>(*form, "popSpaceColumnDelete")->isVisible());
  EXPECT_FALSE(Find<QAction>(*form, "mnuAllOn")->isVisible());

  // The immediately invoked lambda collects the menu bar's top-level titles in order, so the check
  // pins both the captions and their left-to-right order.
  const QStringList menus = [&] {
    QStringList titles;
    for (QAction* a : form->menuBar()->actions()) titles << a->text();
    return titles;
  }();
  EXPECT_EQ(menus,
            (QStringList{"ファイル(&F)", "編集(&E)", "設定(&C)", "ツール(&T)", "ヘルプ(&H)"}));

  // The same table shape is reused for toolbar tooltips. The third field is left empty and never
  // read in this loop.
  const Expected hints[] = {
      {"ToolNewFileButton", "新規作成", ""},
      {"ToolOpenFileButton", "開く", ""},
      {"ToolReOpenFileButton", "再度開く", ""},
      {"ToolSaveFileButton", "上書き保存", ""},
      {"ToolOpenVbaCheat", "起動中のVBAから直接読込む", ""},
      {"ToolSaveVbaCheat", "起動中のVBAに直接入力", ""},
      {"ToolUndoButton", "元に戻す", ""},
      {"ToolRepeatButton", "やり直し", ""},
      {"ToolMoveUpButton", "上に移動", ""},
      {"ToolMoveDownButton", "下に移動", ""},
      {"ToolSearchButton", "検索", ""},
      {"ToolReplaceButton", "置換", ""},
      {"ToolHelpButton", "ヘルプ", ""},
  };
  for (const Expected& e : hints) {
    auto* action = Find<QAction>(*form, e.name);
    if (action == nullptr) continue;
    EXPECT_EQ(action->toolTip(), QString::fromUtf8(e.caption)) << e.name;
    // Each button carries its picture at the toolbar's size and at twice it.
    EXPECT_EQ(action->icon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}))
        << e.name;
  }
  // The open button carries a drop-down menu of its own.
  EXPECT_NE(Find<QAction>(*form, "ToolOpenFileButton")->menu(), nullptr);
  EXPECT_EQ(Find<QLineEdit>(*form, "SearchEdit")->toolTip(), QStringLiteral("検索文字列"));
  EXPECT_EQ(Find<QLineEdit>(*form, "ReplaceEdit")->toolTip(), QStringLiteral("置換文字列"));
  QStringList popup;
  // Separators are skipped, so only the popup's item names and their order are compared.
  for (QAction* a : Find<QMenu>(*form, "GridPopupMenu")->actions()) {
    if (!a->isSeparator()) popup << a->objectName();
  }
  EXPECT_EQ(popup, (QStringList{"popUndo",
                                "popRepeat",
                                "popCut",
                                "popCopy",
                                "popPaste",
                                "popDelete",
                                "popSpaceColumnDelete",
                                "popSpacePlug",
                                "popCutAndPlug",
                                "popDeleteAndPlug",
                                "popSpaceInsert",
                                "popMoveUp",
                                "popMoveDown",
                                "popOn",
                                "popOff",
                                "popReverse",
                                "popCheatCodeUpperCase",
                                "popCheatCodeLowerCase",
                                "popCopyToClipboard",
                                "popAllSelect"}));
}

TEST_F(MainFormTest, ToolbarButtonsSitEdgeToEdgeFromTheLeftBorder) {
  auto form = Start();
  // Only geometry is read, so the window is shown but not made active.
  form->show();
  auto* bar = Find<QToolBar>(*form, "ToolBar");
  const auto button = [&](const char* name) {
    // widgetForAction returns the tool button Qt made for the action, and its geometry is in
    // toolbar coordinates.
    return bar->widgetForAction(Find<QAction>(*form, name))->geometry();
  };
  // No padding before the first button and no spacing between the buttons of a group.
  EXPECT_EQ(button("ToolNewFileButton").left(), 0);
  for (const auto& [left, right] : {std::pair{"ToolNewFileButton", "ToolOpenFileButton"},
                                    std::pair{"ToolOpenFileButton", "ToolReOpenFileButton"},
                                    std::pair{"ToolUndoButton", "ToolRepeatButton"},
                                    std::pair{"ToolMoveUpButton", "ToolMoveDownButton"}}) {
    // QRect::right() is left + width - 1, so touching buttons satisfy next.left == right + 1. For
    // example, a 24-pixel button at 0 has right() 23, and its neighbour must start at 24.
    EXPECT_EQ(button(right).left(), button(left).right() + 1) << left << " " << right;
  }
}

TEST_F(MainFormTest, SettingsChosenInTheMenuAreWrittenAtCloseAndAppliedNextStart) {
  {
    auto form = Start();
    Trigger(*form, "mnuVertLineExpression");
    // RowSize16px and RowSize22px behave as an exclusive pair: checking one unchecks the other, as
    // the checks below show.
    Trigger(*form, "RowSize16px");
    Trigger(*form, "mnuSearchFromComment");
    Trigger(*form, "mnuVbaInputActive");
    EXPECT_FALSE(Find<QAction>(*form, "mnuVertLineExpression")->isChecked());
    EXPECT_TRUE(Find<QAction>(*form, "RowSize16px")->isChecked());
    EXPECT_FALSE(Find<QAction>(*form, "RowSize22px")->isChecked());
    EXPECT_TRUE(form->close());
  }
  // close() writes the file before the form is destroyed, and the whole byte string is compared
  // rather than single fields.
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1100000100111110110001\r\n\r\n0");
  auto form = Start();
  EXPECT_FALSE(Find<QAction>(*form, "mnuVertLineExpression")->isChecked());
  EXPECT_TRUE(Find<QAction>(*form, "RowSize16px")->isChecked());
  EXPECT_TRUE(Find<QAction>(*form, "mnuSearchFromComment")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuSearchFromCheatCodeAndComment")->isChecked());
  // The stored row size reaches the grid itself, not only the menu check.
  EXPECT_EQ(Find<CheatGrid>(*form, "CheatGrid")->rowHeight(0), 16);
}

TEST_F(MainFormTest, StoredLayoutAndModeAreAppliedAtStartUp) {
  WriteBytes(data_ / "config.cfg", "1000101110011101010000\r\n\r\n-40");
  auto form = Start();
  // The stored file ends in "-40" where the default one ends in "0", and the grid starts 40 pixels
  // under the default 210 seen at first start: 210 - 40 = 170.
  EXPECT_EQ(Find<CheatGrid>(*form, "CheatGrid")->height(), 170);
  // Combined mode, bottom area hidden.
  EXPECT_TRUE(Find<QAction>(*form, "mnuCombineCodeWithComment")->isChecked());
  EXPECT_TRUE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  EXPECT_FALSE(Find<QAction>(*form, "mnuBottomExpression")->isChecked());
  auto* client = Find<QWidget>(*form, "ClientArea");
  // With the bottom area hidden, the client area is the grid plus four pixels: 170 + 4 = 174.
  EXPECT_EQ(client->height(), 170 + 4);
  Trigger(*form, "mnuBottomExpression");
  // Showing the bottom area adds 133 pixels: 170 + 4 + 133 = 307.
  EXPECT_EQ(client->height(), 170 + 4 + 133);
  Trigger(*form, "mnuHeightDefault");
  // Restoring the default height brings the grid back to 210, giving 210 + 4 + 133 = 347, and
  // resets the stored offset to 0.
  EXPECT_EQ(client->height(), 210 + 4 + 133);
  EXPECT_EQ(form->session().settings.grid_height_offset, 0);
}

TEST_F(MainFormTest, SplitterDragChangesTheGridHeightDownToItsLimit) {
  auto form = Start();
  ShowActive(*form);
  auto* splitter = Find<QWidget>(*form, "GridHeightControlPanel");
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // The press lands two pixels into the splitter panel. Later moves are in the panel's own
  // coordinates, so y 32 means a drag of 30 pixels down.
  QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
  QTest::mouseMove(splitter, QPoint(10, 2 - 200));  // below 73 pixels: ignored
  // The grid keeps 210 because 210 - 200 = 10 would be under the limit. The refused move does not
  // shift the reference either, since the next move still measures from the press.
  EXPECT_EQ(grid->height(), 210);
  QTest::mouseMove(splitter, QPoint(10, 2 + 30));
  EXPECT_EQ(grid->height(), 240);
  // The splitter sits right under the grid, so its y equals the new grid height.
  EXPECT_EQ(splitter->y(), 240);
  QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
  // The drag is kept as an offset from the default height, 240 - 210 = 30, and close writes that
  // offset as the file's last field.
  EXPECT_EQ(form->session().settings.grid_height_offset, 30);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1000101110011110110000\r\n\r\n30");
}

TEST_F(MainFormTest, AlwaysOnTopKeepsThePlaceAndSize) {
  auto form = Start();
  ShowActive(*form);
  const QSize size = form->size();
  Trigger(*form, "mnuAlwaysForeGround");
  // In Qt, changing window flags hides a shown window. The test therefore also checks that the
  // window is visible again and keeps its size.
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->size(), size);
  Trigger(*form, "mnuAlwaysForeGround");
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Find<QAction>(*form, "mnuAlwaysForeGround")->isChecked());
}

TEST_F(MainFormTest, RecentFilesFillBothMenus) {
  // The file starts with the count 2, then the two paths, padded to the same ten CRLF-ended lines
  // as the default file.
  WriteBytes(data_ / "LatelyFiles.dat",
             "2\r\n/a/one.clt\r\n/b/two.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  auto form = Start();
  // The file menu and the popup carry the same numbered list, so both name prefixes go through the
  // same checks.
  for (const char* prefix : {"mnuLatelyFile", "popLatelyFile"}) {
    auto* first = Find<QAction>(*form, (std::string(prefix) + "1").c_str());
    auto* second = Find<QAction>(*form, (std::string(prefix) + "2").c_str());
    auto* third = Find<QAction>(*form, (std::string(prefix) + "3").c_str());
    // Each entry shows its number, two spaces and the path. Slots beyond the count stay disabled.
    EXPECT_EQ(first->text(), QStringLiteral("1  /a/one.clt"));
    EXPECT_EQ(second->text(), QStringLiteral("2  /b/two.clt"));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(third->isEnabled());
  }
}

TEST_F(MainFormTest, TypingIntoACellMakesAnEntryAndUndoRedoShortcutsTakeItBackAndForth) {
  auto form = Start();
  ShowActive(*form);
  QLineEdit* editor = EditCell(*form, 1, 2);
  ASSERT_NE(editor, nullptr);
  // Each key typed into the editor reaches the list at once, without committing the editor. A free
  // row gets the " E " mark as soon as it holds any text.
  QTest::keyClicks(editor, "HP");
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("001"));

  // Undo without leaving the cell: the typing is recorded first and then taken back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(list.Row(1).IsBlank());
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("000"));
  // Ctrl+Alt+Y is sent to the widget that has focus, just like the undo, so both history shortcuts
  // work while the cell editor is open.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
}

TEST_F(MainFormTest, MovingTheCurrentCellRecordsTheEditAsItsOwnStep) {
  auto form = Start();
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:ff");
  // insert() adds the whole string in one go. The list stores comments in CP932, hence the
  // Utf8ToCp932 in the check.
  EditCell(*form, 2, 2)->insert(QStringLiteral("体力"));
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(2).comment, Utf8ToCp932("体力"));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("002"));
  Trigger(*form, "ToolUndoButton");
  // Only the second row's typing is undone; the first was recorded when the cell moved.
  EXPECT_TRUE(list.Row(2).IsBlank());
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:ff", ""}));
  // The popup's undo and the toolbar's undo step back through the same history.
  Trigger(*form, "popUndo");
  EXPECT_TRUE(list.Row(1).IsBlank());
}

TEST_F(MainFormTest, AboutAndMissingHelpGoThroughThePrompter) {
  auto form = Start();
  Trigger(*form, "mnuAboutSoft");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  // rfind with start 0 can only match at position 0, so this checks that the first message begins
  // with the version text.
  EXPECT_EQ(prompter_.Messages()[0].rfind("ver 2.62", 0), 0u);
  Trigger(*form, "mnuHelpOpen");  // the test's current folder has no help file
  EXPECT_EQ(prompter_.Messages().back(), "ヘルプファイルが見つかりません");
}

// Without a help file in the current folder, Help and F1 hand the installed manual's first page
// to the desktop.
TEST_F(MainFormTest, HelpHandsTheInstalledManualToTheDesktop) {
  TempDir share;
  std::filesystem::create_directories(share / "help/ja");
  WriteBytes(share / "help/ja/index.html", "<html></html>");
  StartOptions options{data_.path(), {}};
  // The share folder holding help/ja/index.html reaches the form only through StartOptions.
  options.share_folder = share.path();
  TMainForm form(std::move(options), &prompter_);
  ShowActive(form);

  UrlRecorder browser;
  // setUrlHandler sends file URLs to the recorder's Open slot instead of the desktop. The handler
  // is removed again before the recorder goes out of scope.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
  Trigger(form, "mnuHelpOpen");
  // F1 goes to the form itself and reaches the help action through its window shortcut, so the
  // menu and the key each record one URL.
  QTest::keyClick(&form, Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  const QUrl manual = QUrl::fromLocalFile(Q((share / "help/ja/index.html").string()));
  // The same URL appears twice, once per route, and no message box is shown while the manual
  // exists.
  EXPECT_EQ(browser.opened, (QList<QUrl>{manual, manual}));
  EXPECT_TRUE(prompter_.shown.empty());
}

// Phase B: files.

// A .clt file written by the program's own writer, holding the given rows.
std::filesystem::path WriteList(const TempDir& dir, const std::string& name,
                                const std::vector<CheatRow>& rows) {
  // A separate Session writes the file, so the form under test and its prompter stay untouched.
  // The path is queued as the answer SaveFileAs takes for its file dialog.
  Session writer;
  morvane::testing::FillRows(writer.doc.list, rows);
  FakePrompter prompter;
  const std::filesystem::path path = dir / name;
  prompter.files.push_back(path);
  // A failed save is recorded as a test failure, yet the path is still returned.
  EXPECT_TRUE(SaveFileAs(writer, prompter));
  return path;
}

TEST_F(MainFormTest, OpenShowsTheFileInTheGridCaptionAndRecentMenus) {
  TempDir files;
  const auto path =
      WriteList(files, "list.clt",
                {{" E ", "02000000:ff", Utf8ToCp932("体力")}, {" D ", "03001234:0001", "MP"}});
  auto form = Start();
  // The path must be queued before the action fires, since the open dialog takes it from the
  // prompter.
  prompter_.files.push_back(path);
  Trigger(*form, "mnuOpenFile");
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("02000000:ff"));
  EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("体力"));
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral(" D "));
  // The title is the program name, two spaces, then the path in brackets. It drops back to the
  // bare name once the list is new.
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + path.string() + "]"));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("Cheat"));
  EXPECT_EQ(Find<QAction>(*form, "popLatelyFile1")->text(), Q("1  " + path.string()));
  EXPECT_TRUE(Find<QAction>(*form, "mnuLatelyFile1")->isEnabled());

  // New on the unmodified list clears it without asking.
  Trigger(*form, "ToolNewFileButton");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvane"));
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QString());
  // The recent entry opens it again.
  Trigger(*form, "mnuLatelyFile1");
  // Row 2 is checked to show that the whole file came back through the recent entry, not only its
  // first row.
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
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  // A real drop only follows an accepted drag-enter, so the test checks acceptance before sending
  // the drop by hand.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  // Only the first URL is opened; the second file's row never shows up.
  EXPECT_EQ(form->session().doc.list.Row(1).comment, "one");
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + first.string() + "]"));
}

TEST_F(MainFormTest, CommandLineFileIsOpenedAtStartUp) {
  TempDir files;
  const auto path = WriteList(files, "start.clt", {{" E ", "02000000:01", "x"}});
  auto form = Start({path.string()});
  // A plain command-line argument is opened while the form is built, before any show.
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + path.string() + "]"));
  EXPECT_EQ(form->session().doc.list.Row(1).code, "02000000:01");
}

// The desktop's way in: --open takes any name, and takes the place of a plain argument.
TEST_F(MainFormTest, OpenOptionOpensAnyNameAsOpenDoes) {
  TempDir files;
  const auto upper = WriteList(files, "made.clt", {{" E ", "02000000:01", "upper"}});
  // The file is renamed to an upper-case name after writing, so it is opened under a name the
  // program did not write itself.
  std::filesystem::rename(upper, files / "LIST.CLT");
  const auto plain = WriteList(files, "plain.clt", {{" E ", "02000000:02", "plain"}});

  StartOptions options{data_.path(), {plain.string()}};
  options.open_file = (files / "LIST.CLT").string();
  TMainForm form(std::move(options), &prompter_);
  // open_file wins over the plain argument: row 1 comes from LIST.CLT, not from plain.clt.
  EXPECT_EQ(form.session().doc.list.Row(1).comment, "upper");
  EXPECT_EQ(form.windowTitle(), Q("Morvane  [" + (files / "LIST.CLT").string() + "]"));
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(MainFormTest, TextFileOpensFromTheMenuAndSavesAsCsvWithTheCheckedFields) {
  TempDir files;
  const std::string hp = Utf8ToCp932("体力");
  // Each text line holds the state letter, a space, the code, padding spaces and the CP932
  // comment, and a line without a comment ends after its code. Input lines end in LF, while the
  // CSV export below ends each line in CRLF.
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

  // "all" has no extension, and the export writes all.csv. A name that already ends in .csv is
  // used as it is.
  prompter_.files.push_back(files / "all");
  Trigger(*form, "mnuSaveAsCsv");
  // Fields are comma-separated, and an empty comment still leaves a trailing comma while the
  // comment column is on.
  EXPECT_EQ(ReadBytes(files / "all.csv"), "E,02000000:ff," + hp + "\r\nD,03001234:0001,\r\n");
  // The comment item unchecked leaves the comments out.
  Trigger(*form, "mnuCommentExpression");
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
  QTest::keyClicks(EditCell(*form, 1, 2), "x");
  // Answers are taken in order, one per question. Queuing them before close() lets each question
  // be answered without a real dialog.
  prompter_.answers.push_back(Answer::kCancel);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(prompter_.shown.back(), "yesnocancel: 内容が変更されています。保存しますか？");
  // Yes runs Save As; the list holds an entry without a valid code, so the writer refuses
  // before any dialog and the window stays.
  prompter_.answers.push_back(Answer::kYes);
  EXPECT_FALSE(form->close());
  prompter_.answers.push_back(Answer::kNo);
  // No drops the changes and the window closes without saving.
  EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, SaveAsWritesTheGridAndShowsTheName) {
  auto form = Start();
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:ff");
  TempDir files;
  // A name without an extension is written as out.clt.
  prompter_.files.push_back(files / "out");
  Trigger(*form, "mnuSaveAsFile");
  const auto written = files / "out.clt";
  EXPECT_EQ(std::filesystem::file_size(written), 8012u);
  EXPECT_EQ(form->windowTitle(), Q("Morvane  [" + written.string() + "]"));
  // Save as 1.8b writes the wider layout.
  prompter_.files.push_back(files / "old.clt");
  // After the 1.8b save the list counts as saved, since close asks nothing afterwards.
  Trigger(*form, "mnuSaveAsFileAs18b");
  EXPECT_EQ(std::filesystem::file_size(files / "old.clt"), 8412u);
  EXPECT_TRUE(form->close());  // saved: no question
}

// Phase C: the entry area.

TEST_F(MainFormTest, SingleEntryFormPlacesARowAndRefreshesTheLabels) {
  auto form = Start();
  ShowActive(*form);
  auto* address = Find<QLineEdit>(*form, "CheatAddressEdit");
  auto* data = Find<QLineEdit>(*form, "CheatDataEdit");
  // The seven-digit address is padded to eight digits in the stored code: 2000000 becomes
  // 02000000:ff.
  QTest::keyClicks(address, "2000000");
  QTest::keyClicks(data, "FF");
  EXPECT_EQ(data->text(), QStringLiteral("ff"));  // the box keeps lower case
  Find<QLineEdit>(*form, "CheatCodeCommentEdit")->setText(QStringLiteral("体力∞"));
  // The comment is stored in CP932, as the Utf8ToCp932 in the row check shows.
  QTest::mouseClick(Find<QPushButton>(*form, "CheatInputButton"), Qt::LeftButton);
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:ff", Utf8ToCp932("体力∞")}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("Cheat"));

  // GS disables the radix group; a short GS address is refused with its message.
  auto* radix = Find<QGroupBox>(*form, "CheatDataCardinalNumberRadioGroup");
  // The first type button greys out the radix box. The same seven-digit address is then refused
  // with a message, and no row is added, so code_count stays 1.
  QTest::mouseClick(Find<QRadioButton>(*form, "CheatTypeRadioGroup1"), Qt::LeftButton);
  EXPECT_FALSE(radix->isEnabled());
  QTest::mouseClick(Find<QPushButton>(*form, "CheatInputButton"), Qt::LeftButton);
  EXPECT_EQ(prompter_.Messages().back(), "アドレス長が短すぎます");
  EXPECT_EQ(list.code_count(), 1);
  QTest::mouseClick(Find<QRadioButton>(*form, "CheatTypeRadioGroup0"), Qt::LeftButton);
  EXPECT_TRUE(radix->isEnabled());
}

TEST_F(MainFormTest, CodeBoxEntersItsLinesInTheChosenMode) {
  auto form = Start();
  ShowActive(*form);
  auto* memo = Find<QPlainTextEdit>(*form, "CodeMemo");
  // The box holds a plain line, an empty line and a line of full-width digits, colon and letters.
  // The empty line adds no row, and the full-width line is entered as 03000001:AB, half-width and
  // upper case.
  memo->setPlainText(QStringLiteral("02000000:12\n\n０３０００００１：ａｂ"));
  Find<QLineEdit>(*form, "CheatCodeCommentEdit")->setText(QStringLiteral("HP"));
  QTest::mouseClick(Find<QPushButton>(*form, "CodeInputButton"), Qt::LeftButton);
  const CheatList& list = form->session().doc.list;
  // Each code line takes the comment box's text.
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:12", "HP"}));
  EXPECT_EQ(list.Row(2), (CheatRow{" E ", "03000001:AB", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  // Entering leaves the box's text as it was.
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("02000000:12\n\n０３０００００１：ａｂ"));

  // The C button switches to combined mode; menu items and buttons follow it.
  QTest::mouseClick(Find<QPushButton>(*form, "CombineCodeWithCommentButton"), Qt::LeftButton);
  EXPECT_TRUE(Find<QAction>(*form, "mnuCombineCodeWithComment")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuDivideCodeWithComment")->isChecked());
  EXPECT_FALSE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  // In combined mode the text line becomes the row's comment with its space removed ("Max HP" to
  // "MaxHP"). The code written with a space is stored as address:data.
  memo->setPlainText(QStringLiteral("Max HP\n02000000 1234"));
  QTest::mouseClick(Find<QPushButton>(*form, "CodeInputButton"), Qt::LeftButton);
  EXPECT_EQ(list.Row(3), (CheatRow{" E ", "02000000:1234", "MaxHP"}));

  // The list has changed, so close asks whether to save. No lets it close and write the settings.
  prompter_.answers.push_back(Answer::kNo);
  EXPECT_TRUE(form->close());
  // Only two characters at offset 14 of the stored string are compared; the rest of the file is
  // not checked here.
  EXPECT_EQ(ReadBytes(data_ / "config.cfg").substr(14, 2), "01");
}

// Grid commands.

// The texts of the grid's rows 1..n as the model shows them, one "mark|code|comment" a row.
std::vector<QString> GridRows(const CheatGrid& grid, int n) {
  // Reads through the model, not the list, so it sees what the grid displays. The state mark is
  // trimmed, so " E " shows as "E" and a free row as "||".
  std::vector<QString> rows;
  for (int r = 0; r < n; ++r) {
    const QAbstractItemModel* m = grid.model();
    rows.push_back(m->index(r, 0).data().toString().trimmed() + QLatin1Char('|') +
                   m->index(r, 1).data().toString() + QLatin1Char('|') +
                   m->index(r, 2).data().toString());
  }
  return rows;
}

TEST_F(MainFormTest, CutAndPasteFromTheMenusMoveRowsAndUndoTakesEachBack) {
  TempDir files;
  const auto path = WriteList(
      files, "list.clt",
      {{" E ", "02000000:01", "A"}, {" D ", "02000001:02", "B"}, {" E ", "02000002:03", "C"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const std::vector<QString> loaded = GridRows(*grid, 5);

  // Rows 1 and 2 are selected. Cut frees them without closing up, so row 3 keeps its place.
  grid->MoveTo(1, 1, 1, 2);
  Trigger(*form, "mnuCut");
  EXPECT_EQ(GridRows(*grid, 3), (std::vector<QString>{"||", "||", "E|02000002:03|C"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  grid->MoveTo(3, 1, 3, 3);
  Trigger(*form, "popPaste");  // the used row 3 is skipped
  // A paste at a used row goes to the next free rows: the two cut rows land in 4 and 5 in their
  // old order. The line count follows the last used row, 5, while the code count is 3.
  EXPECT_EQ(GridRows(*grid, 5), (std::vector<QString>{"||", "||", "E|02000002:03|C",
                                                      "E|02000000:01|A", "D|02000001:02|B"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("003"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("005"));

  // Cut and paste are separate steps: the first undo takes the paste back, the second the cut, and
  // the three entries return.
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
  Trigger(*form, "ToolMoveUpButton");
  // Row 3 moves up twice, once by the toolbar and once by Ctrl+U sent to the grid. It ends in row
  // 1, with the current row and the selection following it.
  QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(GridRows(*grid, 3),
            (std::vector<QString>{"E|02000002:03|C", "E|02000000:01|A", "E|02000001:02|B"}));
  EXPECT_EQ(grid->CurrentRow(), 1);
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(1, 1));
  // Neither move was a step of its own: following them with the grid records nothing.
  Trigger(*form, "ToolUndoButton");
  // A single undo brings back the order as loaded.
  EXPECT_EQ(GridRows(*grid, 3), loaded);
}

TEST_F(MainFormTest, MenuKeysGoToTheMenuFromTheTextBoxes) {
  auto form = Start();
  // The keys come from the built menu, hidden items' window shortcuts included; the keys a
  // text box keeps on every platform stay out.
  const auto* menu_keys = form->findChild<MenuKeysFirst*>(QStringLiteral("MenuKeysFirst"));
  ASSERT_NE(menu_keys, nullptr);
  EXPECT_TRUE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_E)));
  EXPECT_TRUE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_U)));
  EXPECT_TRUE(
      menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z)));
  // Ctrl+Del is the delete item's own shortcut, yet it stays out of the set, so text boxes keep
  // it.
  EXPECT_FALSE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)));
  EXPECT_FALSE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)));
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
  // Ctrl+F on the grid reads the toolbar box and searches below the current row 1. The match in
  // row 1 is passed over, and row 3, whose comment begins with the searched text, is found.
  QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(grid->CurrentRow(), 3);
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(3, 3));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("003"));
  EXPECT_TRUE(prompter_.shown.empty());
  Trigger(*form, "ToolSearchButton");  // no wrap-around
  // The end message is the only box shown; the search does not go back to row 1.
  EXPECT_EQ(prompter_.Messages(), std::vector<std::string>{"検索が終了しました"});

  // Searching the code column only, the comments no longer match.
  grid->MoveTo(1, 1, 1, 1);
  Trigger(*form, "mnuSearchFromCheatCode");
  Trigger(*form, "mnuFind");
  // Searching codes only, nothing below row 1 matches, so the current row stays and a second end
  // message is added.
  EXPECT_EQ(grid->CurrentRow(), 1);
  EXPECT_EQ(prompter_.Messages().size(), 2u);
  Find<QLineEdit>(*form, "SearchEdit")->setText(QStringLiteral("00002"));
  Trigger(*form, "mnuFind");
  // "00002" occurs inside row 3's code 02000002:03 but not in row 2's 02000001:02, so the search
  // lands on row 3.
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
  Trigger(*form, "mnuAllReplace");
  // Only the matched part of each comment is replaced, so the longer comment keeps its tail.
  EXPECT_EQ(GridRows(*grid, 2),
            (std::vector<QString>{"E|02000000:01|ＨＰ", "E|02000001:02|ＨＰ最大"}));
  // Row 2, the last one changed, is left as the current row.
  EXPECT_EQ(grid->CurrentRow(), 2);
  // A single undo restores both comments.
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
  // Each selected row is written as the state letter without padding, the code and the comment,
  // separated by single spaces. Rows are joined by CRLF, with no line end after the last one.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("E 02000000:01 体力\r\nD 02000001:02 MP"));
  // The text output items decide the columns.
  Trigger(*form, "mnuOnOffExpression");
  Trigger(*form, "mnuCommentExpression");
  Trigger(*form, "mnuCopyToClipboard");
  // With the state and comment items off, only the codes remain. The edit menu's item writes the
  // same format as the popup's.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("02000000:01\r\n02000001:02"));
}

TEST_F(MainFormTest, DoubleClickOnTheStateColumnTogglesTheEntry) {
  TempDir files;
  const auto path = WriteList(files, "list.clt", {{" E ", "02000000:01", "A"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  auto double_click = [grid](int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    // A single click first makes the cell current, as a real double click is preceded by one. The
    // double click then acts on model column 0, the state mark.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  };
  double_click(1);
  EXPECT_EQ(GridRows(*grid, 1), std::vector<QString>{"D|02000000:01|A"});
  // Toggling the state does not start editing.
  EXPECT_FALSE(grid->IsEditMode());
  double_click(1);
  EXPECT_EQ(GridRows(*grid, 1), std::vector<QString>{"E|02000000:01|A"});
  // A free row stays free.
  double_click(2);
  // A double click on a free row's state cell moves the current row but adds no entry, so the code
  // count stays at one.
  EXPECT_EQ(grid->CurrentRow(), 2);
  EXPECT_TRUE(form->session().doc.list.Row(2).IsBlank());
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
}

// Answers like FakePrompter and notes, at each box, how often the grid had been told of
// changes and what its second row showed.
class GridWatchingPrompter : public FakePrompter {
 public:
  // Must be set before any box is shown: calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> on_show;
  void Message(std::string_view text) override {
    // The hook runs before the text is recorded, so the snapshot shows the grid as it stands when
    // the box comes up.
    on_show();
    FakePrompter::Message(text);
  }
  Answer AskYesNo(std::string_view text) override {
    on_show();
    return FakePrompter::AskYesNo(text);
  }
};

TEST_F(MainFormTest, MessageBoxesShowOverTheGridAsTheCommandLeftItSoFar) {
  GridWatchingPrompter watcher;
  auto form = std::make_unique<TMainForm>(StartOptions{data_.path(), {}}, &watcher);
  ShowActive(*form);
  QTest::keyClicks(EditCell(*form, 1, 1), "02000000:01");
  // Row 3 gets text while row 2 stays free, which leaves a gap between two used rows.
  QTest::keyClicks(EditCell(*form, 3, 1), "zz");  // no valid code; row 2 stays free
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // The spy counts dataChanged signals only from its creation, so the edits above are not counted.
  QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
  std::vector<qsizetype> changes_seen;
  std::vector<QString> row2_seen;
  watcher.on_show = [&] {
    changes_seen.push_back(changes.count());
    row2_seen.push_back(GridRows(*grid, 2)[1]);
  };
  // The first AskYesNo takes this queued answer; the later message needs none.
  watcher.answers.push_back(Answer::kYes);  // close up the blank rows first
  Trigger(*form, "mnuSaveAsFile");
  EXPECT_EQ(watcher.Messages(), std::vector<std::string>{"不正なコードが含まれています\n\n2行目"});
  // The question and the message each take one snapshot, giving two entries.
  ASSERT_EQ(changes_seen.size(), 2u);
  // The message about row 2 comes over a grid told of the close-up that moved "zz" there.
  EXPECT_GT(changes_seen[1], changes_seen[0]);
  // At the message, row 2 already shows the moved "zz" with its state mark and no comment.
  EXPECT_EQ(row2_seen[1], QStringLiteral("E|zz|"));
}

// Grid interaction: the two modes, the keys in the editor, double clicks, the right button.

QPoint CellCenter(const CheatGrid& grid, int row, int column) {
  // Takes a 1-based row and a 0-based column. The point is in viewport coordinates, as QTest mouse
  // calls on grid->viewport() expect.
  return grid.visualRect(grid.model()->index(row - 1, column)).center();
}

TEST_F(MainFormTest, EnterTwiceEditsTheCodeAndReturnsToRowSelectOnTheSameRow) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // The current column is 2, yet Enter starts editing the code column of row 3.
  grid->MoveTo(3, 2, 3, 3);
  QTest::keyClick(grid, Qt::Key_Return);
  ASSERT_TRUE(grid->IsEditMode());
  EXPECT_EQ(grid->CurrentColumn(), 1);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
  QTest::keyClicks(grid->Editor(), "02000000:01");
  // The second Return commits the edit, destroys the editor and hands focus back to the grid, with
  // the selection on that single row.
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
  // After the file is opened, row 1 is current, and Return starts editing its code.
  QTest::keyClick(grid, Qt::Key_Return);
  // The caret starts at the end of the code: Right goes on into the comment.
  QTest::keyClick(grid->Editor(), Qt::Key_Right);
  EXPECT_EQ(grid->CurrentColumn(), 2);
  QTest::keyClicks(grid->Editor(), "!");
  EXPECT_EQ(list.Row(1).comment, "HP!");
  // Down keeps editing in the comment of row 2, which becomes an entry.
  QTest::keyClick(grid->Editor(), Qt::Key_Down);
  // Down keeps the column and moves the editor to row 2.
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
  // Up stays in the code column of row 1. Right from the end of the code moves to the comment
  // again, giving row 1, column 2.
  QTest::keyClick(grid->Editor(), Qt::Key_Right);
  EXPECT_EQ(std::make_pair(grid->CurrentRow(), grid->CurrentColumn()), std::make_pair(1, 2));
  QTest::keyClick(grid->Editor(), Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(grid->CurrentColumn(), 1);
  // Escape gives back the text the cell had when its editing began, as one undo-able change.
  QTest::keyClicks(grid->Editor(), "zz");
  EXPECT_EQ(list.Row(1).code, "02000000:01zz");
  QTest::keyClick(grid->Editor(), Qt::Key_Escape);
  // Escape restores the code as it was when editing of this cell began after the Ctrl+Left move,
  // not the text from before the open. Editing goes on.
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
  // A click then a double click on row 4's comment starts editing in column 2.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, comment);
  ASSERT_TRUE(grid->IsEditMode());
  EXPECT_EQ(grid->CurrentColumn(), 2);
  QTest::keyClicks(grid->Editor(), "a");
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(4), (CheatRow{" E ", "", "a"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  // The line count runs to the last used row, 004, while the code count is one.
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("004"));
  // Backspace empties the only text, and a row with no text is freed again, so both counts drop to
  // zero.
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
  // Codes run from 02000000:01 to 02000000:09, so code.substr(9) keeps the two digits after the
  // nine-character "02000000:".
  for (int r = 1; r <= 9; ++r) rows.push_back({" E ", "02000000:0" + std::to_string(r), ""});
  const auto path = WriteList(files, "list.clt", rows);
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // Rows 5 and 6 are selected, with row 5 current.
  grid->MoveTo(5, 1, 5, 6);
  const int depth = form->session().doc.history.depth();
  QTest::mousePress(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 5, 1));
  QTest::mouseMove(grid->viewport(), CellCenter(*grid, 7, 1));
  // The block goes where the button is released, row 8. Rows 7 to 9 shift up into 5 to 7 and the
  // block takes 8 and 9, so the list reads 01 to 04, 07, 08, 09, 05, 06.
  QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 8, 1));
  std::vector<std::string> codes;
  for (int r = 1; r <= 9; ++r) codes.push_back(form->session().doc.list.Row(r).code.substr(9));
  EXPECT_EQ(codes,
            (std::vector<std::string>{"01", "02", "03", "04", "07", "08", "09", "05", "06"}));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(8, 9));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("008"));
  // The whole move adds exactly one history step, and releasing after a drag opens no popup.
  EXPECT_EQ(form->session().doc.history.depth(), depth + 1);
  EXPECT_FALSE(Find<QMenu>(*form, "GridPopupMenu")->isVisible());
  Trigger(*form, "popUndo");
  // One undo puts 05 back in row 5.
  EXPECT_EQ(form->session().doc.list.Row(5).code, "02000000:05");
}

TEST_F(MainFormTest, RightClickInsideTheSelectionKeepsItAndOpensThePopup) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  auto* popup = Find<QMenu>(*form, "GridPopupMenu");
  // Rows 2 to 4 are selected, so the click on row 3 falls inside the selection.
  grid->MoveTo(2, 1, 2, 4);
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, CellCenter(*grid, 3, 2));
  EXPECT_EQ(grid->SelectedRows(), std::make_pair(2, 4));
  EXPECT_TRUE(popup->isVisible());
  // The popup is hidden before the next click, so the second right click is checked on its own.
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
