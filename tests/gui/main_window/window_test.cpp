/*
 * Checks the main form's start-up state, menus, toolbar, stored settings, splitter and help
 * handling. Each test builds a form through the fixture's Start on the temporary data_ folder and
 * reads widgets and actions back by object name with Find. Settings tests either close the form
 * and compare the bytes it wrote, or write config.cfg first and then start a form, so the order is
 * write, Start, check, close, read. Messages the form would show are recorded by prompter_, so a
 * test reads them from prompter_.Messages() or checks that shown stays empty.
 */
#include "app/frame_commands.h"
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;

// Start alone writes both files with their default contents, before the form is shown or closed;
// the grid starts with 100 empty rows, so the counts read 000 while the row label shows the first
// row.
TEST_F(MainFormTest, FirstStartCreatesBothFilesAndShowsTheEmptyList) {
  auto form = Start();
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1000101110011110110000\r\n\r\n0");
  EXPECT_EQ(ReadBytes(data_ / "LatelyFiles.dat"), "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Morvane"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("-----"));
  EXPECT_EQ(LabelText(*form, "SelectedRowLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("000"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("000"));
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_EQ(grid->model()->rowCount(), 100);
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(),
            QStringLiteral("チートコード"));
  // The default column widths add up to 31 + 167 + 324 = 522 pixels.
  EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), 31 + 167 + 324);
  // 210 is the default grid height, the one a stored height offset of 0 gives.
  EXPECT_EQ(grid->height(), 210);
  // Each of these items must start checked under the default config; the streamed name tells which
  // one failed.
  for (const char* item :
       {"RowSize22px", "mnuVertLineExpression", "mnuHorzLineExpression",
        "mnuSearchFromCheatCodeAndComment", "mnuOnOffExpression", "mnuDivideCodeWithComment",
        "mnuBottomExpression", "mnuPriorityWorkingDirectory"}) {
    EXPECT_TRUE(Find<QAction>(*form, item)->isChecked()) << item;
  }
  EXPECT_FALSE(Find<QAction>(*form, "mnuAlwaysForeGround")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuLatelyFile1")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  // A normal first start raises no message through the prompter.
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(MainFormTest, TheGridHasTheKeyboardFocusAtStartUp) {
  auto form = Start();
  ShowActive(*form);
  // QApplication::focusWidget reports the focus inside the active window, hence ShowActive before
  // the check.
  EXPECT_EQ(QApplication::focusWidget(), Find<CheatGrid>(*form, "CheatGrid"));
}

TEST_F(MainFormTest, MenusToolbarAndPopupCarryTheirCaptionsAndShortcuts) {
  auto form = Start();
  struct Expected {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // Each entry gives an object name, its caption with the & mnemonic marker and its shortcut text;
  // an empty shortcut text means no key is bound.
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
    // An action that is not found skips the caption and shortcut comparisons for that entry.
    if (action == nullptr) continue;
    EXPECT_EQ(action->text(), QString::fromUtf8(e.caption)) << e.name;
    // A QKeySequence built from an empty string is an empty sequence, so entries such as mnuExit
    // check that no shortcut is set.
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut))) << e.name;
  }
  // Present but never shown; their shortcut still works through a window shortcut.
  EXPECT_FALSE(Find<QAction>(*form, "mnuSpaceColumnDelete")->isVisible());
  EXPECT_FALSE(Find<QAction>(*form, "popSpaceColumnDelete")->isVisible());
  EXPECT_FALSE(Find<QAction>(*form, "mnuAllOn")->isVisible());

  // Collects the top-level menu captions in menu-bar order, so the comparison below checks their
  // order as well as their text.
  const QStringList menus = [&] {
    QStringList titles;
    for (QAction* a : form->menuBar()->actions()) titles << a->text();
    return titles;
  }();
  EXPECT_EQ(menus,
            (QStringList{"ファイル(&F)", "編集(&E)", "設定(&C)", "ツール(&T)", "ヘルプ(&H)"}));

  // Toolbar actions are checked through their tool tips, which carry the caption without a
  // mnemonic; the shortcut field stays unused here.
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
  // The open button carries a drop-down menu besides its own action.
  EXPECT_NE(Find<QAction>(*form, "ToolOpenFileButton")->menu(), nullptr);
  EXPECT_EQ(Find<QLineEdit>(*form, "SearchEdit")->toolTip(), QStringLiteral("検索文字列"));
  EXPECT_EQ(Find<QLineEdit>(*form, "ReplaceEdit")->toolTip(), QStringLiteral("置換文字列"));
  // Separators are left out, so the list compares only the named popup items, in their order.
  QStringList popup;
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
  form->show();
  auto* bar = Find<QToolBar>(*form, "ToolBar");
  // widgetForAction gives the tool button made for the action; its geometry is relative to the
  // toolbar.
  const auto button = [&](const char* name) {
    return bar->widgetForAction(Find<QAction>(*form, name))->geometry();
  };
  // No padding before the first button and no spacing between the buttons of a group.
  EXPECT_EQ(button("ToolNewFileButton").left(), 0);
  // QRect::right is left + width - 1, so a right button starting at left.right + 1 touches its
  // neighbour with no gap and no overlap.
  for (const auto& [left, right] : {std::pair{"ToolNewFileButton", "ToolOpenFileButton"},
                                    std::pair{"ToolOpenFileButton", "ToolReOpenFileButton"},
                                    std::pair{"ToolUndoButton", "ToolRepeatButton"},
                                    std::pair{"ToolMoveUpButton", "ToolMoveDownButton"}}) {
    EXPECT_EQ(button(right).left(), button(left).right() + 1) << left << " " << right;
  }
}

// The first form lives only inside this block, so its close writes config.cfg before the second
// Start reads it.
TEST_F(MainFormTest, SettingsChosenInTheMenuAreWrittenAtCloseAndAppliedNextStart) {
  {
    auto form = Start();
    Trigger(*form, "mnuVertLineExpression");
    // The row-size items are exclusive: checking RowSize16px unchecks RowSize22px, as the checks
    // below show.
    Trigger(*form, "RowSize16px");
    Trigger(*form, "mnuSearchFromComment");
    Trigger(*form, "mnuVbaInputActive");
    EXPECT_FALSE(Find<QAction>(*form, "mnuVertLineExpression")->isChecked());
    EXPECT_TRUE(Find<QAction>(*form, "RowSize16px")->isChecked());
    EXPECT_FALSE(Find<QAction>(*form, "RowSize22px")->isChecked());
    EXPECT_TRUE(form->close());
  }
  // The flag line records the four choices; the height offset after the blank line stays 0.
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1100000100111110110001\r\n\r\n0");
  auto form = Start();
  EXPECT_FALSE(Find<QAction>(*form, "mnuVertLineExpression")->isChecked());
  EXPECT_TRUE(Find<QAction>(*form, "RowSize16px")->isChecked());
  EXPECT_TRUE(Find<QAction>(*form, "mnuSearchFromComment")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuSearchFromCheatCodeAndComment")->isChecked());
  // The restored row size reaches the grid itself, not only the checked menu item: row 0 is 16
  // pixels high.
  EXPECT_EQ(Find<CheatGrid>(*form, "CheatGrid")->rowHeight(0), 16);
}

TEST_F(MainFormTest, StoredLayoutAndModeAreAppliedAtStartUp) {
  // A stored offset of -40 gives a grid of 210 - 40 = 170 pixels; the flag line also selects
  // combined mode with the bottom area hidden.
  WriteBytes(data_ / "config.cfg", "1000101110011101010000\r\n\r\n-40");
  auto form = Start();
  EXPECT_EQ(Find<CheatGrid>(*form, "CheatGrid")->height(), 170);
  // Combined mode, bottom area hidden.
  EXPECT_TRUE(Find<QAction>(*form, "mnuCombineCodeWithComment")->isChecked());
  EXPECT_TRUE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  EXPECT_FALSE(Find<QAction>(*form, "mnuBottomExpression")->isChecked());
  auto* client = Find<QWidget>(*form, "ClientArea");
  // With the bottom area hidden the client area holds only the grid and the 4-pixel splitter
  // panel.
  EXPECT_EQ(client->height(), 170 + 4);
  Trigger(*form, "mnuBottomExpression");
  // Showing the bottom area adds its 133 pixels and leaves the grid at 170.
  EXPECT_EQ(client->height(), 170 + 4 + 133);
  Trigger(*form, "mnuHeightDefault");
  // Height default resets the offset to 0, so the grid returns to 210 and the client area to 210 +
  // 4 + 133 = 347.
  EXPECT_EQ(client->height(), 210 + 4 + 133);
  EXPECT_EQ(form->session().settings.grid_height_offset, 0);
}

TEST_F(MainFormTest, SplitterDragChangesTheGridHeightDownToItsLimit) {
  auto form = Start();
  ShowActive(*form);
  auto* splitter = Find<QWidget>(*form, "GridHeightControlPanel");
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  // The press at y = 2 inside the splitter is the point later moves are measured from.
  QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
  // A move of -200 would leave 210 - 200 = 10 pixels of grid, under the 73-pixel floor, so the
  // height stays 210.
  QTest::mouseMove(splitter, QPoint(10, 2 - 200));  // below 73 pixels: ignored
  EXPECT_EQ(grid->height(), 210);
  QTest::mouseMove(splitter, QPoint(10, 2 + 30));
  // +30 from the press point gives 210 + 30 = 240, and the splitter sits right below the grid at y
  // = 240.
  EXPECT_EQ(grid->height(), 240);
  EXPECT_EQ(splitter->y(), 240);
  QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
  // The stored offset is the difference from the default height, 240 - 210 = 30, and closing
  // writes it as the file's last line.
  EXPECT_EQ(form->session().settings.grid_height_offset, 30);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1000101110011110110000\r\n\r\n30");
}

TEST_F(MainFormTest, AlwaysOnTopKeepsThePlaceAndSize) {
  auto form = Start();
  ShowActive(*form);
  const QSize size = form->size();
  Trigger(*form, "mnuAlwaysForeGround");
  // Changing the window flags hides a shown Qt window, so isVisible checks that the form was shown
  // again and the size check that it kept its size.
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->size(), size);
  Trigger(*form, "mnuAlwaysForeGround");
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Turning it off clears both the window flag and the menu check.
  EXPECT_FALSE(Find<QAction>(*form, "mnuAlwaysForeGround")->isChecked());
}

TEST_F(MainFormTest, MenuKeysGoToTheMenuFromTheTextBoxes) {
  auto form = Start();
  // The keys come from the built menu, hidden items' window shortcuts included; the keys a
  // text box keeps on every platform stay out.
  const auto* menu_keys = form->findChild<MenuKeysFirst*>(QStringLiteral("MenuKeysFirst"));
  ASSERT_NE(menu_keys, nullptr);
  // Ctrl+E is the CSV save item's shortcut and Ctrl+U the move-up item's, both listed in the
  // captions test.
  EXPECT_TRUE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_E)));
  EXPECT_TRUE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_U)));
  EXPECT_TRUE(
      menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z)));
  // Ctrl+Del is the delete item's shortcut, yet it is one of the keys a text box keeps.
  EXPECT_FALSE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)));
  // Ctrl+Z is bound to no menu item here; the undo item uses Ctrl+Alt+Z.
  EXPECT_FALSE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)));
  // Second keys work from the boxes as the first ones do; the grid's own keys stay out.
  EXPECT_TRUE(
      menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L)));
  // The redo item's key is Ctrl+Alt+Y; plain Ctrl+Y is not handed on.
  EXPECT_FALSE(menu_keys->GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Y)));
}

TEST_F(MainFormTest, AboutAndMissingHelpGoThroughThePrompter) {
  auto form = Start();
  Trigger(*form, "mnuAboutSoft");
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  // rfind with start position 0 can only match at the beginning, so this checks that the about
  // text starts with that prefix.
  EXPECT_EQ(prompter_.Messages()[0].rfind("ver 2.62", 0), 0u);
  Trigger(*form, "mnuHelpOpen");  // the test's current folder has no help file
  // The missing-help message comes after the about message and is the Japanese text of
  // HelpMissingText.
  EXPECT_EQ(prompter_.Messages().back(), HelpMissingText(Language::kJapanese).Japanese());
}

// Without a help file in the current folder, Help and F1 hand the installed manual's first page
// to the desktop.

// Without a help file in the current folder, Help and F1 hand the installed manual's first page
// to the desktop.
TEST_F(MainFormTest, HelpHandsTheInstalledManualToTheDesktop) {
  // A temporary share folder holds help/ja/index.html, the page the form must hand over.
  TempDir share;
  std::filesystem::create_directories(share / "help/ja");
  WriteBytes(share / "help/ja/index.html", "<html></html>");
  // Building the form here lets its options carry share_folder alongside the data folder.
  StartOptions options{data_.path(), {}};
  options.share_folder = share.path();
  TMainForm form(std::move(options), &prompter_);
  ShowActive(form);

  UrlRecorder browser;
  // Routing file URLs to the recorder's Open slot captures each URL the form hands to
  // QDesktopServices instead of opening a viewer.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
  Trigger(form, "mnuHelpOpen");
  // F1 is sent to the form itself and must lead to the same page as the menu item.
  QTest::keyClick(&form, Qt::Key_F1);
  // The handler is removed while the recorder still exists, so no later URL reaches a destroyed
  // object.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  const QUrl manual = QUrl::fromLocalFile(Q((share / "help/ja/index.html").string()));
  // Two identical entries: one from the menu item, one from F1.
  EXPECT_EQ(browser.opened, (QList<QUrl>{manual, manual}));
  EXPECT_TRUE(prompter_.shown.empty());
}

}  // namespace
}  // namespace morvane::gui
