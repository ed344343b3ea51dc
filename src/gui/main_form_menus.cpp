// The main menu, the toolbar and the grid's popup menu. Items whose commands arrive with
// later features are present with their captions and shortcuts and are not connected yet.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include "gui/cheat_grid.h"
#include "gui/look.h"
#include "gui/main_form.h"

namespace morvane::gui {
namespace {

// Appends an action to `menu` and gives it `name` as its object name, so the item can be found by
// that name with the toolkit's child lookup. The caption, with its & mnemonic, is shown as given.
QAction* Item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = QKeySequence()) {
  auto* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // A default-constructed sequence is empty, so an item built without keys gets no shortcut at all
  // instead of having an empty one assigned.
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// The submenu and the action that shows it in `parent` get the same object name. A lookup by that
// name finds the menu when searching for a QMenu and its entry when searching for a QAction.
QMenu* Submenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* menu = parent->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// An item that is in the menu but never shown; an invisible action has no working shortcut,
// so a shortcut it should have is installed separately by the caller.
QAction* HiddenItem(QMenu* menu, const char* name, const QString& caption) {
  // The action stays in the menu's action list, so it keeps its place, its object name and its
  // separators around it, and setVisible(true) would show it where it was built.
  QAction* action = Item(menu, name, caption);
  action->setVisible(false);
  return action;
}

// Parses the portable text form, for example "Ctrl+Alt+K". The Latin-1 conversion is enough
// because every key text passed in this file is plain ASCII.
QKeySequence Keys(const char* text) { return QKeySequence(QString::fromLatin1(text)); }

}  // namespace

// Adds a checkable item, optionally into a one-of group. It records the item in check_items_ at
// the slot given by the item's enum value, so the item can be reached later through its CheckItem
// alone.
QAction* TMainForm::AddCheckItem(QMenu* menu, CheckItem item, const char* name,
                                 const QString& caption, QActionGroup* group) {
  QAction* action = Item(menu, name, caption);
  action->setCheckable(true);
  // A QActionGroup is exclusive unless told otherwise, so items added to the same group uncheck
  // each other. A null group leaves the item as an independent toggle, as with the two grid-line
  // items.
  if (group != nullptr) group->addAction(action);
  // The slot is the enum value. If the same CheckItem were added twice, only the later action
  // would stay in the table, while both would stay connected to the handler.
  check_items_[static_cast<std::size_t>(item)] = action;
  // Every check item goes through its handler, which decides the check state itself.
  connect(action, &QAction::triggered, this, [this, item] { CheckItemClick(item); });
  return action;
}

// Builds the menu bar in the order File, Edit, Settings, Tools and Help; the order of the calls is
// the order on screen, and each separator falls where it is added. Several slots are shared with
// the popup and the toolbar, for example popUndoClick and mnuOpenFileClick.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();

  // ファイル
  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  // Top-level menus are named directly. Unlike menus made by Submenu, their menu actions are left
  // without a name.
  file->setObjectName(QStringLiteral("mnuFile"));
  connect(Item(file, "mnuNewFile", QStringLiteral("新規作成(&N)"), Keys("Ctrl+N")),
          &QAction::triggered, this, &TMainForm::mnuNewFileClick);
  connect(Item(file, "mnuOpenFile", QStringLiteral("開く(&O)"), Keys("Ctrl+O")),
          &QAction::triggered, this, &TMainForm::mnuOpenFileClick);
  connect(Item(file, "mnuReOpenFile", QStringLiteral("再度開く(&R)"), Keys("Ctrl+R")),
          &QAction::triggered, this, &TMainForm::mnuReOpenFileClick);
  QMenu* recent = Submenu(file, "mnuLatelyFile", QStringLiteral("最近開いたファイル(&L)"));
  // Makes one entry per recent-file slot, numbered from 1. For n = 3 the item is named
  // mnuLatelyFile3, shows the caption "3  ", sits at index 2 of recent_menu_items_ and calls
  // mnuLatelyFileClick(3). The lambda captures n by value, so each item keeps its own number.
  for (int n = 1; n <= RecentFiles::kEntries; ++n) {
    const QByteArray name = "mnuLatelyFile" + QByteArray::number(n);
    QAction* action = Item(recent, name.constData(), QString::number(n) + QStringLiteral("  "));
    // Every slot starts disabled. Nothing in this function enables it, so a slot cannot be clicked
    // until other code turns it on.
    action->setEnabled(false);
    recent_menu_items_[static_cast<std::size_t>(n - 1)] = action;
    connect(action, &QAction::triggered, this, [this, n] { mnuLatelyFileClick(n); });
  }
  file->addSeparator();
  // Ctrl+B saves over the current file; Ctrl+S belongs to the text export further down the same
  // menu.
  connect(Item(file, "mnuSaveFile", QStringLiteral("上書き保存(&B)"), Keys("Ctrl+B")),
          &QAction::triggered, this, &TMainForm::mnuSaveFileClick);
  connect(Item(file, "mnuSaveAsFile", QStringLiteral("名前を付けて保存(&A)"), Keys("Ctrl+Alt+W")),
          &QAction::triggered, this, &TMainForm::mnuSaveAsFileClick);
  connect(Item(file, "mnuSaveAsFileAs18b", QStringLiteral("名前を付けて保存[ver1.8b](&F)"),
               Keys("Ctrl+Alt+F")),
          &QAction::triggered, this, &TMainForm::mnuSaveAsFileAs18bClick);
  file->addSeparator();
  Item(file, "mnuOpenTextFile", QStringLiteral("テキスト/CSVファイルを開く(&T)"), Keys("Ctrl+T"));
  Item(file, "mnuSaveAsText", QStringLiteral("テキストファイルに保存(&S)"), Keys("Ctrl+S"));
  Item(file, "mnuSaveAsCsv", QStringLiteral("CSVファイルに保存(&C)"), Keys("Ctrl+E"));
  file->addSeparator();
  // VBA1 runs the same slot as the toolbar's read-from-VBA button, so the menu and the button take
  // one path.
  connect(Item(file, "VBA1", QStringLiteral("起動中のVBAから直接読込む(&G)"), Keys("Ctrl+G")),
          &QAction::triggered, this, &TMainForm::ToolOpenVbaCheatClick);
  Item(file, "VBA2", QStringLiteral("起動中のVBAに直接入力(&W)"), Keys("Ctrl+W"));
  file->addSeparator();
  connect(Item(file, "mnuExit", QStringLiteral("終了(&X)")), &QAction::triggered, this,
          &TMainForm::mnuExitClick);

  // 編集
  QMenu* edit = bar->addMenu(QStringLiteral("編集(&E)"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  // Most grid shortcuts in this submenu use Ctrl+Alt. The exceptions are Ctrl+Del for delete and
  // Ctrl+U and Ctrl+D for moving rows.
  QMenu* grid = Submenu(edit, "mnuGrid", QStringLiteral("グリッド(&G)"));
  // Undo and redo in the menu, the popup and the toolbar all connect to popUndoClick and
  // popRepeatClick. Each route therefore syncs the cursor from the view, changes the document and
  // redraws it in the same order.
  connect(Item(grid, "mnuUndo", QStringLiteral("元に戻す(&Z)"), Keys("Ctrl+Alt+Z")),
          &QAction::triggered, this, &TMainForm::popUndoClick);
  connect(Item(grid, "mnuRepeat", QStringLiteral("やり直し(&Y)"), Keys("Ctrl+Alt+Y")),
          &QAction::triggered, this, &TMainForm::popRepeatClick);
  grid->addSeparator();
  Item(grid, "mnuCut", QStringLiteral("切り取り(&X)"), Keys("Ctrl+Alt+X"));
  Item(grid, "mnuCopy", QStringLiteral("コピー(&C)"), Keys("Ctrl+Alt+C"));
  Item(grid, "mnuPaste", QStringLiteral("貼り付け(&V)"), Keys("Ctrl+Alt+V"));
  Item(grid, "mnuDelete", QStringLiteral("削除(&D)"), Keys("Ctrl+Del"));
  grid->addSeparator();
  Item(grid, "mnuAllCut", QStringLiteral("全て切り取り"));
  Item(grid, "mnuAllCopy", QStringLiteral("全てコピー"));
  Item(grid, "mnuAllDelete", QStringLiteral("全て削除"));
  grid->addSeparator();
  // This item stays hidden, and the Ctrl+Alt+K key for it is the QShortcut created on the next
  // line.
  HiddenItem(grid, "mnuSpaceColumnDelete", QStringLiteral("入力欄が空白の列を削除(&K)"));
  // The QShortcut is a child of the form, so it is deleted with the window. With its default
  // window context, it responds whenever the form's window is active, which the shortcut of an
  // invisible action would not.
  auto* space_column_delete = new QShortcut(Keys("Ctrl+Alt+K"), this);
  space_column_delete->setObjectName(QStringLiteral("SpaceColumnDeleteShortcut"));
  Item(grid, "mnuSpacePlug", QStringLiteral("空白の列を詰める(&P)"), Keys("Ctrl+Alt+P"));
  Item(grid, "mnuCutAndPlug", QStringLiteral("列を切り取り詰める(&T)"), Keys("Ctrl+Alt+T"));
  Item(grid, "mnuDeleteAndPlug", QStringLiteral("列を削除し詰める(&S)"), Keys("Ctrl+Alt+S"));
  // Among the column commands in this submenu, only the one that closes up every blank column is
  // connected.
  connect(Item(grid, "mnuAllSpacePlug", QStringLiteral("空白の列を全て詰める")),
          &QAction::triggered, this, &TMainForm::mnuAllSpacePlugClick);
  Item(grid, "mnuSpaceInsert", QStringLiteral("空白の列を挿入(&I)"), Keys("Ctrl+Alt+I"));
  grid->addSeparator();
  Item(grid, "mnuMoveUp", QStringLiteral("上に移動"), Keys("Ctrl+U"));
  Item(grid, "mnuMoveDown", QStringLiteral("下に移動"), Keys("Ctrl+D"));
  grid->addSeparator();
  Item(grid, "mnuOn", QStringLiteral("有効(&E)"), Keys("Ctrl+Alt+E"));
  Item(grid, "mnuOff", QStringLiteral("無効(&D)"), Keys("Ctrl+Alt+D"));
  Item(grid, "mnuReverse", QStringLiteral("反転(&R)"), Keys("Ctrl+Alt+R"));
  // The three whole-grid toggles are hidden and, built through HiddenItem without keys, have no
  // shortcut either.
  HiddenItem(grid, "mnuAllOn", QStringLiteral("全て有効"));
  HiddenItem(grid, "mnuAllOff", QStringLiteral("全て無効"));
  HiddenItem(grid, "mnuAllReverse", QStringLiteral("全て反転"));
  grid->addSeparator();
  Item(grid, "mnuCheatCodeUpperCase", QStringLiteral("チートコードを大文字に変換(&U)"),
       Keys("Ctrl+Alt+U"));
  Item(grid, "mnuCheatCodeLowerCase", QStringLiteral("チートコードを小文字に変換(&L)"),
       Keys("Ctrl+Alt+L"));
  // The whole-grid case conversions are hidden in the same way, with neither a shortcut nor a
  // visible entry.
  HiddenItem(grid, "mnuAllCheatCodeUpperCase", QStringLiteral("全てのチートコードを大文字に変換"));
  HiddenItem(grid, "mnuAllCheatCodeLowerCase", QStringLiteral("全てのチートコードを小文字に変換"));
  grid->addSeparator();
  Item(grid, "mnuCopyToClipboard", QStringLiteral("クリップボードにコピー(&B)"),
       Keys("Ctrl+Alt+B"));
  Item(grid, "mnuAllSelect", QStringLiteral("全て選択(&A)"), Keys("Ctrl+Alt+A"));
  edit->addSeparator();
  // The sort and find items sit directly in the edit menu after the grid submenu. The four sort
  // items have no shortcut.
  Item(edit, "mnuUpSort", QStringLiteral("選択範囲を昇順ソート(&U)"));
  Item(edit, "mnuDownSort", QStringLiteral("選択範囲を降順ソート(&D)"));
  Item(edit, "mnuAllUpSort", QStringLiteral("全て昇順ソート(&T)"));
  Item(edit, "mnuAllDownSort", QStringLiteral("全て降順ソート(&B)"));
  edit->addSeparator();
  Item(edit, "mnuFind", QStringLiteral("検索(&F)"), Keys("Ctrl+F"));
  Item(edit, "mnuReplace", QStringLiteral("置換(&I)"), Keys("Ctrl+I"));
  Item(edit, "mnuAllReplace", QStringLiteral("全て置換(&A)"));

  // 設定
  QMenu* settings = bar->addMenu(QStringLiteral("設定(&C)"));
  settings->setObjectName(QStringLiteral("mnuSetting"));
  // Row heights run from 16 to 24 pixels in steps of 2, and the shared group lets at most one of
  // them be checked.
  QMenu* row_size = Submenu(settings, "mnuRowSize", QStringLiteral("行の縦幅(&R)"));
  // Groups are created as children of the form, so they live as long as the actions they manage.
  auto* row_group = new QActionGroup(this);
  AddCheckItem(row_size, CheckItem::kRowSize16px, "RowSize16px", QStringLiteral("16px"), row_group);
  AddCheckItem(row_size, CheckItem::kRowSize18px, "RowSize18px", QStringLiteral("18px"), row_group);
  AddCheckItem(row_size, CheckItem::kRowSize20px, "RowSize20px", QStringLiteral("20px"), row_group);
  AddCheckItem(row_size, CheckItem::kRowSize22px, "RowSize22px", QStringLiteral("22px"), row_group);
  AddCheckItem(row_size, CheckItem::kRowSize24px, "RowSize24px", QStringLiteral("24px"), row_group);
  // This submenu has no group, so vertical and horizontal lines toggle independently: both, either
  // or neither can be checked.
  QMenu* lines = Submenu(settings, "mnuLineExpression", QStringLiteral("グリッドの線の表示(&I)"));
  AddCheckItem(lines, CheckItem::kVertLineExpression, "mnuVertLineExpression",
               QStringLiteral("縦線を表示(&V)"));
  AddCheckItem(lines, CheckItem::kHorzLineExpression, "mnuHorzLineExpression",
               QStringLiteral("横線を表示(&H)"));
  QMenu* search = Submenu(settings, "mnuSearchOption", QStringLiteral("検索・置換(&S)"));
  // The three search scopes exclude each other through scope_group.
  auto* scope_group = new QActionGroup(this);
  AddCheckItem(search, CheckItem::kSearchFromCheatCodeAndComment,
               "mnuSearchFromCheatCodeAndComment",
               QStringLiteral("チートコード・コメントから検索(&D)"), scope_group);
  AddCheckItem(search, CheckItem::kSearchFromCheatCode, "mnuSearchFromCheatCode",
               QStringLiteral("チートコードから検索(&O)"), scope_group);
  AddCheckItem(search, CheckItem::kSearchFromComment, "mnuSearchFromComment",
               QStringLiteral("コメントから検索(&T)"), scope_group);
  // The three text-output items have no group, so any combination of them can be checked.
  QMenu* text = Submenu(settings, "mnuTextOptPut", QStringLiteral("テキスト出力(&T)"));
  AddCheckItem(text, CheckItem::kOnOffExpression, "mnuOnOffExpression",
               QStringLiteral("有効/無効を出力(&E)"));
  AddCheckItem(text, CheckItem::kCheatCodeExpression, "mnuCheatCodeExpression",
               QStringLiteral("チートコードを出力(&O)"));
  AddCheckItem(text, CheckItem::kCommentExpression, "mnuCommentExpression",
               QStringLiteral("コメントを出力(&T)"));
  QMenu* code_memo =
      Submenu(settings, "mnuCodeMemoOption", QStringLiteral("コード入力オプション(&C)"));
  // Code entry is either split into code and comment fields or combined into the code field. The
  // group keeps at most one of the two checked.
  auto* mode_group = new QActionGroup(this);
  AddCheckItem(code_memo, CheckItem::kDivideCodeWithComment, "mnuDivideCodeWithComment",
               QStringLiteral("コードとコメントの欄をそれぞれ分けて入力(&D)"), mode_group);
  AddCheckItem(code_memo, CheckItem::kCombineCodeWithComment, "mnuCombineCodeWithComment",
               QStringLiteral("コード欄にコードとコメントをまとめて入力(&C)"), mode_group);
  settings->addSeparator();
  // This item sits directly in the settings menu and toggles on its own.
  AddCheckItem(settings, CheckItem::kBottomExpression, "mnuBottomExpression",
               QStringLiteral("ウインドウ下部を表示(&W)"));
  connect(
      Item(settings, "mnuHeightDefault", QStringLiteral("グリッドの高さをデフォルトに戻す(&H)")),
      &QAction::triggered, this, &TMainForm::mnuHeightDefaultClick);
  settings->addSeparator();
  connect(Item(settings, "mnuAssignDirectory", QStringLiteral("デフォルトのフォルダの指定(&D)")),
          &QAction::triggered, this, &TMainForm::mnuAssignDirectoryClick);
  QMenu* priority =
      Submenu(settings, "mnuPriorityDirectory", QStringLiteral("デフォルトのフォルダの優先度(&F)"));
  // Either the working folder or the assigned folder takes priority, and the group keeps at most
  // one checked.
  auto* priority_group = new QActionGroup(this);
  AddCheckItem(priority, CheckItem::kPriorityWorkingDirectory, "mnuPriorityWorkingDirectory",
               QStringLiteral("作業中のフォルダを優先(&W)"), priority_group);
  AddCheckItem(priority, CheckItem::kPriorityAssignmentDirectory, "mnuPriorityAssignmentDirectory",
               QStringLiteral("指定されたフォルダを優先(&A)"), priority_group);
  // The always-on-top item and the two VBA items below are ungrouped toggles.
  AddCheckItem(settings, CheckItem::kAlwaysForeGround, "mnuAlwaysForeGround",
               QStringLiteral("常に最前面に表示(&G)"));
  settings->addSeparator();
  AddCheckItem(settings, CheckItem::kAlwaysReadVbaCheat, "mnuAlwaysReadVbaCheat",
               QStringLiteral("常に起動中のVBAからチートコードを読込む(&V)"));
  AddCheckItem(settings, CheckItem::kVbaInputActive, "mnuVbaInputActive",
               QStringLiteral("チートコードの直接入力後にVBAをアクティブにする(&A)"));

  // ツール
  QMenu* tools = bar->addMenu(QStringLiteral("ツール(&T)"));
  tools->setObjectName(QStringLiteral("mnuTool"));
  Item(tools, "mnuSearchDataInputForm", QStringLiteral("改造コードの検索結果入力支援(&S)"));
  Item(tools, "mnuAddForm", QStringLiteral("+ｈコード生成(&A)"));
  Item(tools, "mnuRadixTransform", QStringLiteral("基数変換(&R)"));
  Item(tools, "mnuCheatTypeTransform", QStringLiteral("コードタイプ変換(&T)"));

  // ヘルプ
  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(Item(help, "mnuHelpOpen", QStringLiteral("ヘルプ(&H)")), &QAction::triggered, this,
          &TMainForm::mnuHelpOpenClick);
  connect(Item(help, "mnuWebSiteOpen", QStringLiteral("Webサイト(&W)")), &QAction::triggered, this,
          &TMainForm::mnuWebSiteOpenClick);
  connect(Item(help, "mnuAboutSoft", QStringLiteral("バージョン情報(&V)")), &QAction::triggered,
          this, &TMainForm::mnuAboutSoftClick);
}

// Builds the grid's right-click menu as a child of the form and keeps it in grid_popup_. It
// follows the order of the edit menu's grid submenu but leaves out the whole-grid items.
void TMainForm::BuildGridPopupMenu() {
  // The popup carries no shortcuts of its own: the main menu's items hold them, and two
  // actions with one shortcut would make both ambiguous.
  grid_popup_ = new QMenu(this);
  // Popup items have their own names beginning with pop, so a lookup by name keeps them apart from
  // the mnu items of the main menu.
  grid_popup_->setObjectName(QStringLiteral("GridPopupMenu"));
  QMenu* p = grid_popup_;
  connect(Item(p, "popUndo", QStringLiteral("元に戻す(&Z)")), &QAction::triggered, this,
          &TMainForm::popUndoClick);
  connect(Item(p, "popRepeat", QStringLiteral("やり直し(&Y)")), &QAction::triggered, this,
          &TMainForm::popRepeatClick);
  p->addSeparator();
  Item(p, "popCut", QStringLiteral("切り取り(&X)"));
  Item(p, "popCopy", QStringLiteral("コピー(&C)"));
  // The popup's paste mnemonic is &P, where the main menu uses &V.
  Item(p, "popPaste", QStringLiteral("貼り付け(&P)"));
  Item(p, "popDelete", QStringLiteral("削除(&D)"));
  p->addSeparator();
  // Hidden like its main-menu counterpart. The form-wide Ctrl+Alt+K QShortcut is created in
  // BuildMenus, not here.
  HiddenItem(p, "popSpaceColumnDelete", QStringLiteral("入力欄が空白の列を削除(&K)"));
  Item(p, "popSpacePlug", QStringLiteral("空白の列を詰める(&P)"));
  Item(p, "popCutAndPlug", QStringLiteral("切り取り列を詰める(&T)"));
  Item(p, "popDeleteAndPlug", QStringLiteral("削除し列を詰める(&S)"));
  Item(p, "popSpaceInsert", QStringLiteral("空白の列を挿入(&I)"));
  p->addSeparator();
  Item(p, "popMoveUp", QStringLiteral("上に移動(&U)"));
  Item(p, "popMoveDown", QStringLiteral("下に移動(&D)"));
  p->addSeparator();
  Item(p, "popOn", QStringLiteral("有効(&E)"));
  Item(p, "popOff", QStringLiteral("無効(&N)"));
  Item(p, "popReverse", QStringLiteral("反転(&R)"));
  p->addSeparator();
  Item(p, "popCheatCodeUpperCase", QStringLiteral("チートコードを大文字に変換(&B)"));
  Item(p, "popCheatCodeLowerCase", QStringLiteral("チートコードを小文字に変換(&L)"));
  p->addSeparator();
  Item(p, "popCopyToClipboard", QStringLiteral("クリップボードにコピー(&B)"));
  Item(p, "popAllSelect", QStringLiteral("全て選択(&A)"));
}

// Builds a fixed, single-row toolbar of 16-pixel icons. It cannot be moved or floated and is 24
// pixels high, and the style sheet removes its spacing and padding so the 23 by 22 buttons sit
// edge to edge.
void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("ToolBar"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(24);
  bar->setIconSize(QSize(16, 16));
  // Blocking the context menu stops a right-click on the bar from showing the main window's menu
  // for hiding toolbars.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));

  // Adds an icon action whose text and tooltip are both the hint, then fixes the size of the
  // widget the bar made for it. widgetForAction can return null, in which case the size is left
  // alone.
  auto button = [this, bar](const char* name, ToolGlyph glyph, const QString& hint) {
    QAction* action = bar->addAction(ToolIcon(glyph), hint);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    if (QWidget* w = bar->widgetForAction(action)) w->setFixedSize(23, 22);
    return action;
  };

  connect(button("ToolNewFileButton", ToolGlyph::kNew, QStringLiteral("新規作成")),
          &QAction::triggered, this, &TMainForm::mnuNewFileClick);
  // The open action is kept in a variable because it also carries the recent-files menu below.
  QAction* open = button("ToolOpenFileButton", ToolGlyph::kOpen, QStringLiteral("開く"));
  connect(open, &QAction::triggered, this, &TMainForm::mnuOpenFileClick);
  // The toolbar has its own recent-files menu, parented to the form. Its actions are stored in
  // recent_popup_items_ and call popLatelyFileClick, so they are distinct from the main menu's
  // recent_menu_items_.
  auto* recent = new QMenu(this);
  recent->setObjectName(QStringLiteral("LatelyFilePopupMenu"));
  // The numbering is the same as in the main menu: n = 1 gives popLatelyFile1, stored at index 0
  // and calling popLatelyFileClick(1).
  for (int n = 1; n <= RecentFiles::kEntries; ++n) {
    const QByteArray name = "popLatelyFile" + QByteArray::number(n);
    QAction* action = Item(recent, name.constData(), QString::number(n) + QStringLiteral("  "));
    action->setEnabled(false);
    recent_popup_items_[static_cast<std::size_t>(n - 1)] = action;
    connect(action, &QAction::triggered, this, [this, n] { popLatelyFileClick(n); });
  }
  open->setMenu(recent);
  // If the widget is not a QToolButton, the cast yields null and the button keeps the size set by
  // the lambda and its default popup mode.
  if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(open))) {
    // MenuButtonPopup splits the button: clicking its face triggers open, and the arrow part drops
    // down the recent files. The width of 35 rather than 23 makes room for that arrow.
    tool->setPopupMode(QToolButton::MenuButtonPopup);
    tool->setFixedSize(35, 22);
  }
  connect(button("ToolReOpenFileButton", ToolGlyph::kReopen, QStringLiteral("再度開く")),
          &QAction::triggered, this, &TMainForm::mnuReOpenFileClick);
  connect(button("ToolSaveFileButton", ToolGlyph::kSave, QStringLiteral("上書き保存")),
          &QAction::triggered, this, &TMainForm::mnuSaveFileClick);
  bar->addSeparator();
  // The action is kept in a member, so the form can reach it after the toolbar is built.
  tool_open_vba_ =
      button("ToolOpenVbaCheat", ToolGlyph::kReadVba, QStringLiteral("起動中のVBAから直接読込む"));
  // Shown pressed while reading from the emulator is always on.
  tool_open_vba_->setCheckable(true);
  // Because the action is checkable, each click flips its checked state before triggered is
  // emitted, so ToolOpenVbaCheatClick runs after the flip.
  connect(tool_open_vba_, &QAction::triggered, this, &TMainForm::ToolOpenVbaCheatClick);
  button("ToolSaveVbaCheat", ToolGlyph::kWriteVba, QStringLiteral("起動中のVBAに直接入力"));
  bar->addSeparator();
  connect(button("ToolUndoButton", ToolGlyph::kUndo, QStringLiteral("元に戻す")),
          &QAction::triggered, this, &TMainForm::popUndoClick);
  connect(button("ToolRepeatButton", ToolGlyph::kRedo, QStringLiteral("やり直し")),
          &QAction::triggered, this, &TMainForm::popRepeatClick);
  bar->addSeparator();
  button("ToolMoveUpButton", ToolGlyph::kMoveUp, QStringLiteral("上に移動"));
  button("ToolMoveDownButton", ToolGlyph::kMoveDown, QStringLiteral("下に移動"));
  bar->addSeparator();
  button("ToolSearchButton", ToolGlyph::kSearch, QStringLiteral("検索"));
  // The search and replace fields are children of the bar. Each is fixed at 88 by 20 so it fits
  // the 24-pixel bar, and each is placed right after its button.
  search_edit_ = new QLineEdit(bar);
  search_edit_->setObjectName(QStringLiteral("SearchEdit"));
  search_edit_->setToolTip(QStringLiteral("検索文字列"));
  search_edit_->setFixedSize(88, 20);
  bar->addWidget(search_edit_);
  button("ToolReplaceButton", ToolGlyph::kReplace, QStringLiteral("置換"));
  replace_edit_ = new QLineEdit(bar);
  replace_edit_->setObjectName(QStringLiteral("ReplaceEdit"));
  replace_edit_->setToolTip(QStringLiteral("置換文字列"));
  replace_edit_->setFixedSize(88, 20);
  bar->addWidget(replace_edit_);
  bar->addSeparator();
  // The help button runs the same slot as the Help menu's help item.
  connect(button("ToolHelpButton", ToolGlyph::kHelp, QStringLiteral("ヘルプ")), &QAction::triggered,
          this, &TMainForm::mnuHelpOpenClick);
}

}  // namespace morvane::gui
