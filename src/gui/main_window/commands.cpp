// The command table. A command whose feature is not built yet has no handler; its menu,
// popup and toolbar items are shown disabled, so that no shortcut silently does nothing.
// Filling in the handler enables all of them. Captions and tips are the Japanese source
// texts; the menus and the toolbar show their translations of the context "Commands".
#include "gui/main_window/commands.h"

#include <QtGlobal>
#include <array>

#include "gui/main_window/main_form.h"

namespace morvane::gui {
namespace {

using enum RowKind;
using F = TMainForm;

// Builds a row step by step, so that each row names only what it has.
struct Row {
  // The command being built. Every builder below copies the whole row, sets one field and returns
  // the copy, so a row can be extended without changing the one it came from.
  Command c;
  // The popup caption is separate because it can differ from the menu's. Paste shows (&V) as its
  // menu mnemonic but (&P) in the popup, and mnuCutAndPlug uses different wording in each.
  constexpr Row Popup(const char* caption) const {
    // Working on a copy keeps each builder constexpr and free of side effects: the chain
    // Cmd(...).Keys(...).Run(...) yields a fresh Row at each step.
    Row r = *this;
    r.c.popup_caption = caption;
    return r;
  }
  // The main shortcut, in the toolkit's portable text form such as "Ctrl+Alt+Z".
  constexpr Row Keys(const char* shortcut) const {
    Row r = *this;
    r.c.shortcut = shortcut;
    return r;
  }
  // Further shortcuts beside the main one. For example, mnuCutAndPlug pairs Ctrl+Alt+T with
  // Ctrl+Shift+T, and mnuOff pairs Ctrl+Alt+D with Ctrl+Shift+D.
  constexpr Row AlsoKeys(const char* shortcuts) const {
    Row r = *this;
    r.c.also_shortcuts = shortcuts;
    return r;
  }
  // Shortcuts kept apart for the grid: mnuUndo has Ctrl+Alt+Z as its menu key and Ctrl+Z here. The
  // string can name more than one sequence, as mnuRepeat's "Ctrl+Shift+Z; Ctrl+Y" does.
  constexpr Row GridKeys(const char* shortcuts) const {
    Row r = *this;
    r.c.grid_shortcuts = shortcuts;
    return r;
  }
  // Once this sets a non-null handler, IsEnabled counts the row as enabled. Check rows never call
  // Run and are enabled anyway.
  constexpr Row Run(CommandHandler handler) const {
    Row r = *this;
    // Rows name member functions of TMainForm through the alias F, for example &F::mnuExitClick.
    r.c.handler = handler;
    return r;
  }
  // Marks a row whose item exists but is not shown, such as mnuAllOn, mnuAllOff, mnuAllReverse and
  // mnuSpaceColumnDelete.
  constexpr Row Hidden() const {
    Row r = *this;
    r.c.hidden = true;
    return r;
  }
  // Gives the row a toolbar button with its object name, picture and tip, and separator_before
  // asks for a separator ahead of it. The table sets separator_before on five rows: VBA1, mnuUndo,
  // mnuMoveUp, mnuFind and mnuHelpOpen.
  constexpr Row Tool(const char* name, ToolGlyph glyph, const char* hint,
                     bool separator_before = false) const {
    Row r = *this;
    // A later Tool call on the same row replaces the earlier button rather than adding a second
    // one.
    r.c.tool = ToolButton{name, glyph, hint, separator_before};
    return r;
  }
  // The table is written in rows and read as commands.
  constexpr operator Command() const { return c; }  // NOLINT(google-explicit-constructor)
};

// Starts a row with only its kind, name and caption set. End, Separator and the recent-files row
// pass no name or caption, so those fields stay null.
constexpr Row Of(RowKind kind, const char* name = nullptr, const char* caption = nullptr) {
  Row r;
  r.c.kind = kind;
  r.c.name = name;
  r.c.caption = caption;
  return r;
}
// Shorthands for the kinds the table uses: each is Of with its kind filled in, so a row reads as
// what it is.
constexpr Row Cmd(const char* name, const char* caption) { return Of(kCommand, name, caption); }
constexpr Row Menu(const char* name, const char* caption) { return Of(kMenu, name, caption); }
constexpr Row Submenu(const char* name, const char* caption) { return Of(kSubmenu, name, caption); }
constexpr Row End() { return Of(kEndSubmenu); }
constexpr Row Separator() { return Of(kSeparator); }
// A check row carries the CheckItem it stands for and a group number, where the default 0 means no
// one-of group. The row-size captions "16px" to "24px" are plain strings and, unlike the other
// captions, are not marked for translation.
constexpr Row Check(CheckItem item, const char* name, const char* caption, int group = 0) {
  Row r = Of(kCheck, name, caption);
  r.c.check = item;
  r.c.group = group;
  return r;
}

// One-of groups of check items.
constexpr int kRowSizeGroup = 1;
// The group numbers are distinct and nonzero, since 0 is Check's value for an ungrouped item.
// Check rows that pass the same constant belong to one group.
constexpr int kSearchScopeGroup = 2;
constexpr int kEntryModeGroup = 3;
constexpr int kPriorityGroup = 4;

// The menus in display order. A Menu row opens a top-level menu that runs until the next Menu row,
// while each Submenu row is closed by its own End. QT_TRANSLATE_NOOP only marks a caption or tip
// for the translation tools under the context "Commands"; the value stays the Japanese text.
// std::to_array<Command> turns each Row into a Command through the Row's conversion operator, and
// the array's size is the number of rows.
const auto kCommands = std::to_array<Command>({
    // ファイル
    Menu("mnuFile", QT_TRANSLATE_NOOP("Commands", "ファイル(&F)")),
    Cmd("mnuNewFile", QT_TRANSLATE_NOOP("Commands", "新規作成(&N)"))
        .Keys("Ctrl+N")
        .Run(&F::mnuNewFileClick)
        .Tool("ToolNewFileButton", ToolGlyph::kNew, QT_TRANSLATE_NOOP("Commands", "新規作成")),
    Cmd("mnuOpenFile", QT_TRANSLATE_NOOP("Commands", "開く(&O)"))
        .Keys("Ctrl+O")
        .Run(&F::mnuOpenFileClick)
        .Tool("ToolOpenFileButton", ToolGlyph::kOpen, QT_TRANSLATE_NOOP("Commands", "開く")),
    Cmd("mnuReOpenFile", QT_TRANSLATE_NOOP("Commands", "再度開く(&R)"))
        .Keys("Ctrl+R")
        .Run(&F::mnuReOpenFileClick)
        .Tool("ToolReOpenFileButton", ToolGlyph::kReopen,
              QT_TRANSLATE_NOOP("Commands", "再度開く")),
    Submenu("mnuLatelyFile", QT_TRANSLATE_NOOP("Commands", "最近開いたファイル(&L)")),
    Of(kRecentFiles),
    End(),
    Separator(),
    Cmd("mnuSaveFile", QT_TRANSLATE_NOOP("Commands", "上書き保存(&B)"))
        .Keys("Ctrl+B")
        .Run(&F::mnuSaveFileClick)
        .Tool("ToolSaveFileButton", ToolGlyph::kSave, QT_TRANSLATE_NOOP("Commands", "上書き保存")),
    Cmd("mnuSaveAsFile", QT_TRANSLATE_NOOP("Commands", "名前を付けて保存(&A)"))
        .Keys("Ctrl+Alt+W")
        .Run(&F::mnuSaveAsFileClick),
    Cmd("mnuSaveAsFileAs18b", QT_TRANSLATE_NOOP("Commands", "名前を付けて保存[ver1.8b](&F)"))
        .Keys("Ctrl+Alt+F")
        .Run(&F::mnuSaveAsFileAs18bClick),
    Separator(),
    Cmd("mnuOpenTextFile", QT_TRANSLATE_NOOP("Commands", "テキスト/CSVファイルを開く(&T)"))
        .Keys("Ctrl+T")
        .Run(&F::mnuOpenTextFileClick),
    Cmd("mnuSaveAsText", QT_TRANSLATE_NOOP("Commands", "テキストファイルに保存(&S)"))
        .Keys("Ctrl+S")
        .Run(&F::mnuSaveAsTextClick),
    Cmd("mnuSaveAsCsv", QT_TRANSLATE_NOOP("Commands", "CSVファイルに保存(&C)"))
        .Keys("Ctrl+E")
        .Run(&F::mnuSaveAsCsvClick),
    Separator(),
    Cmd("VBA1", QT_TRANSLATE_NOOP("Commands", "起動中のVBAから直接読込む(&G)"))
        .Keys("Ctrl+G")
        .Run(&F::ToolOpenVbaCheatClick)
        .Tool("ToolOpenVbaCheat", ToolGlyph::kReadVba,
              QT_TRANSLATE_NOOP("Commands", "起動中のVBAから直接読込む"), true),
    Cmd("VBA2", QT_TRANSLATE_NOOP("Commands", "起動中のVBAに直接入力(&W)"))
        .Keys("Ctrl+W")
        .Run(&F::ToolSaveVbaCheatClick)
        .Tool("ToolSaveVbaCheat", ToolGlyph::kWriteVba,
              QT_TRANSLATE_NOOP("Commands", "起動中のVBAに直接入力")),
    Separator(),
    Cmd("mnuExit", QT_TRANSLATE_NOOP("Commands", "終了(&X)")).Run(&F::mnuExitClick),

    // 編集
    Menu("mnuEdit", QT_TRANSLATE_NOOP("Commands", "編集(&E)")),
    Submenu("mnuGrid", QT_TRANSLATE_NOOP("Commands", "グリッド(&G)")),
    Cmd("mnuUndo", QT_TRANSLATE_NOOP("Commands", "元に戻す(&Z)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "元に戻す(&Z)"))
        .Keys("Ctrl+Alt+Z")
        .GridKeys("Ctrl+Z")
        .Run(&F::popUndoClick)
        .Tool("ToolUndoButton", ToolGlyph::kUndo, QT_TRANSLATE_NOOP("Commands", "元に戻す"), true),
    Cmd("mnuRepeat", QT_TRANSLATE_NOOP("Commands", "やり直し(&Y)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "やり直し(&Y)"))
        .Keys("Ctrl+Alt+Y")
        .GridKeys("Ctrl+Shift+Z; Ctrl+Y")
        .Run(&F::popRepeatClick)
        .Tool("ToolRepeatButton", ToolGlyph::kRedo, QT_TRANSLATE_NOOP("Commands", "やり直し")),
    Separator(),
    Cmd("mnuCut", QT_TRANSLATE_NOOP("Commands", "切り取り(&X)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "切り取り(&X)"))
        .Keys("Ctrl+Alt+X")
        .GridKeys("Ctrl+X")
        .Run(&F::popCutClick),
    Cmd("mnuCopy", QT_TRANSLATE_NOOP("Commands", "コピー(&C)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "コピー(&C)"))
        .Keys("Ctrl+Alt+C")
        .GridKeys("Ctrl+C")
        .Run(&F::popCopyClick),
    Cmd("mnuPaste", QT_TRANSLATE_NOOP("Commands", "貼り付け(&V)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "貼り付け(&P)"))
        .Keys("Ctrl+Alt+V")
        .GridKeys("Ctrl+V")
        .Run(&F::popPasteClick),
    Cmd("mnuDelete", QT_TRANSLATE_NOOP("Commands", "削除(&D)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "削除(&D)"))
        .Keys("Ctrl+Del")
        .GridKeys("Del")
        .Run(&F::popDeleteClick),
    Separator(),
    Cmd("mnuAllCut", QT_TRANSLATE_NOOP("Commands", "全て切り取り")).Run(&F::mnuAllCutClick),
    Cmd("mnuAllCopy", QT_TRANSLATE_NOOP("Commands", "全てコピー")).Run(&F::mnuAllCopyClick),
    Cmd("mnuAllDelete", QT_TRANSLATE_NOOP("Commands", "全て削除")).Run(&F::mnuAllDeleteClick),
    Separator(),
    Cmd("mnuSpaceColumnDelete", QT_TRANSLATE_NOOP("Commands", "入力欄が空白の列を削除(&K)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "入力欄が空白の列を削除(&K)"))
        .Keys("Ctrl+Alt+K")
        .Run(&F::popSpaceColumnDeleteClick)
        .Hidden(),
    Cmd("mnuSpacePlug", QT_TRANSLATE_NOOP("Commands", "空白の列を詰める(&P)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "空白の列を詰める(&P)"))
        .Keys("Ctrl+Alt+P")
        .Run(&F::popSpacePlugClick),
    Cmd("mnuCutAndPlug", QT_TRANSLATE_NOOP("Commands", "列を切り取り詰める(&T)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "切り取り列を詰める(&T)"))
        .Keys("Ctrl+Alt+T")
        .AlsoKeys("Ctrl+Shift+T")
        .Run(&F::popCutAndPlugClick),
    Cmd("mnuDeleteAndPlug", QT_TRANSLATE_NOOP("Commands", "列を削除し詰める(&S)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "削除し列を詰める(&S)"))
        .Keys("Ctrl+Alt+S")
        .Run(&F::popDeleteAndPlugClick),
    Cmd("mnuAllSpacePlug", QT_TRANSLATE_NOOP("Commands", "空白の列を全て詰める"))
        .Run(&F::mnuAllSpacePlugClick),
    Cmd("mnuSpaceInsert", QT_TRANSLATE_NOOP("Commands", "空白の列を挿入(&I)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "空白の列を挿入(&I)"))
        .Keys("Ctrl+Alt+I")
        .Run(&F::popSpaceInsertClick),
    Separator(),
    Cmd("mnuMoveUp", QT_TRANSLATE_NOOP("Commands", "上に移動"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "上に移動(&U)"))
        .Keys("Ctrl+U")
        .Run(&F::popMoveUpClick)
        .Tool("ToolMoveUpButton", ToolGlyph::kMoveUp, QT_TRANSLATE_NOOP("Commands", "上に移動"),
              true),
    Cmd("mnuMoveDown", QT_TRANSLATE_NOOP("Commands", "下に移動"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "下に移動(&D)"))
        .Keys("Ctrl+D")
        .Run(&F::popMoveDownClick)
        .Tool("ToolMoveDownButton", ToolGlyph::kMoveDown,
              QT_TRANSLATE_NOOP("Commands", "下に移動")),
    Separator(),
    Cmd("mnuOn", QT_TRANSLATE_NOOP("Commands", "有効(&E)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "有効(&E)"))
        .Keys("Ctrl+Alt+E")
        .Run(&F::popOnClick),
    Cmd("mnuOff", QT_TRANSLATE_NOOP("Commands", "無効(&D)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "無効(&N)"))
        .Keys("Ctrl+Alt+D")
        .AlsoKeys("Ctrl+Shift+D")
        .Run(&F::popOffClick),
    Cmd("mnuReverse", QT_TRANSLATE_NOOP("Commands", "反転(&R)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "反転(&R)"))
        .Keys("Ctrl+Alt+R")
        .Run(&F::popReverseClick),
    Cmd("mnuAllOn", QT_TRANSLATE_NOOP("Commands", "全て有効")).Run(&F::mnuAllOnClick).Hidden(),
    Cmd("mnuAllOff", QT_TRANSLATE_NOOP("Commands", "全て無効")).Run(&F::mnuAllOffClick).Hidden(),
    Cmd("mnuAllReverse", QT_TRANSLATE_NOOP("Commands", "全て反転"))
        .Run(&F::mnuAllReverseClick)
        .Hidden(),
    Separator(),
    Cmd("mnuCheatCodeUpperCase", QT_TRANSLATE_NOOP("Commands", "チートコードを大文字に変換(&U)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "チートコードを大文字に変換(&B)"))
        .Keys("Ctrl+Alt+U")
        .Run(&F::popCheatCodeUpperCaseClick),
    Cmd("mnuCheatCodeLowerCase", QT_TRANSLATE_NOOP("Commands", "チートコードを小文字に変換(&L)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "チートコードを小文字に変換(&L)"))
        .Keys("Ctrl+Alt+L")
        .AlsoKeys("Ctrl+Shift+L")
        .Run(&F::popCheatCodeLowerCaseClick),
    Cmd("mnuAllCheatCodeUpperCase",
        QT_TRANSLATE_NOOP("Commands", "全てのチートコードを大文字に変換"))
        .Run(&F::mnuAllCheatCodeUpperCaseClick)
        .Hidden(),
    Cmd("mnuAllCheatCodeLowerCase",
        QT_TRANSLATE_NOOP("Commands", "全てのチートコードを小文字に変換"))
        .Run(&F::mnuAllCheatCodeLowerCaseClick)
        .Hidden(),
    Separator(),
    Cmd("mnuCopyToClipboard", QT_TRANSLATE_NOOP("Commands", "クリップボードにコピー(&B)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "クリップボードにコピー(&B)"))
        .Keys("Ctrl+Alt+B")
        .Run(&F::popCopyToClipboardClick),
    Cmd("mnuAllSelect", QT_TRANSLATE_NOOP("Commands", "全て選択(&A)"))
        .Popup(QT_TRANSLATE_NOOP("Commands", "全て選択(&A)"))
        .Keys("Ctrl+Alt+A")
        .GridKeys("Ctrl+A")
        .Run(&F::popAllSelectClick),
    End(),
    Separator(),
    Cmd("mnuUpSort", QT_TRANSLATE_NOOP("Commands", "選択範囲を昇順ソート(&U)"))
        .Run(&F::mnuUpSortClick),
    Cmd("mnuDownSort", QT_TRANSLATE_NOOP("Commands", "選択範囲を降順ソート(&D)"))
        .Run(&F::mnuDownSortClick),
    Cmd("mnuAllUpSort", QT_TRANSLATE_NOOP("Commands", "全て昇順ソート(&T)"))
        .Run(&F::mnuAllUpSortClick),
    Cmd("mnuAllDownSort", QT_TRANSLATE_NOOP("Commands", "全て降順ソート(&B)"))
        .Run(&F::mnuAllDownSortClick),
    Separator(),
    Cmd("mnuFind", QT_TRANSLATE_NOOP("Commands", "検索(&F)"))
        .Keys("Ctrl+F")
        .Run(&F::mnuSearchClick)
        .Tool("ToolSearchButton", ToolGlyph::kSearch, QT_TRANSLATE_NOOP("Commands", "検索"), true),
    Cmd("mnuReplace", QT_TRANSLATE_NOOP("Commands", "置換(&I)"))
        .Keys("Ctrl+I")
        .Run(&F::mnuReplaceClick)
        .Tool("ToolReplaceButton", ToolGlyph::kReplace, QT_TRANSLATE_NOOP("Commands", "置換")),
    Cmd("mnuAllReplace", QT_TRANSLATE_NOOP("Commands", "全て置換(&A)")).Run(&F::mnuAllReplaceClick),

    // 設定
    Menu("mnuSetting", QT_TRANSLATE_NOOP("Commands", "設定(&C)")),
    Submenu("mnuRowSize", QT_TRANSLATE_NOOP("Commands", "行の縦幅(&R)")),
    Check(CheckItem::kRowSize16px, "RowSize16px", "16px", kRowSizeGroup),
    Check(CheckItem::kRowSize18px, "RowSize18px", "18px", kRowSizeGroup),
    Check(CheckItem::kRowSize20px, "RowSize20px", "20px", kRowSizeGroup),
    Check(CheckItem::kRowSize22px, "RowSize22px", "22px", kRowSizeGroup),
    Check(CheckItem::kRowSize24px, "RowSize24px", "24px", kRowSizeGroup),
    End(),
    Submenu("mnuLineExpression", QT_TRANSLATE_NOOP("Commands", "グリッドの線の表示(&I)")),
    Check(CheckItem::kVertLineExpression, "mnuVertLineExpression",
          QT_TRANSLATE_NOOP("Commands", "縦線を表示(&V)")),
    Check(CheckItem::kHorzLineExpression, "mnuHorzLineExpression",
          QT_TRANSLATE_NOOP("Commands", "横線を表示(&H)")),
    End(),
    Submenu("mnuSearchOption", QT_TRANSLATE_NOOP("Commands", "検索・置換(&S)")),
    Check(CheckItem::kSearchFromCheatCodeAndComment, "mnuSearchFromCheatCodeAndComment",
          QT_TRANSLATE_NOOP("Commands", "チートコード・コメントから検索(&D)"), kSearchScopeGroup),
    Check(CheckItem::kSearchFromCheatCode, "mnuSearchFromCheatCode",
          QT_TRANSLATE_NOOP("Commands", "チートコードから検索(&O)"), kSearchScopeGroup),
    Check(CheckItem::kSearchFromComment, "mnuSearchFromComment",
          QT_TRANSLATE_NOOP("Commands", "コメントから検索(&T)"), kSearchScopeGroup),
    End(),
    Submenu("mnuTextOptPut", QT_TRANSLATE_NOOP("Commands", "テキスト出力(&T)")),
    Check(CheckItem::kOnOffExpression, "mnuOnOffExpression",
          QT_TRANSLATE_NOOP("Commands", "有効/無効を出力(&E)")),
    Check(CheckItem::kCheatCodeExpression, "mnuCheatCodeExpression",
          QT_TRANSLATE_NOOP("Commands", "チートコードを出力(&O)")),
    Check(CheckItem::kCommentExpression, "mnuCommentExpression",
          QT_TRANSLATE_NOOP("Commands", "コメントを出力(&T)")),
    End(),
    Submenu("mnuCodeMemoOption", QT_TRANSLATE_NOOP("Commands", "コード入力オプション(&C)")),
    Check(CheckItem::kDivideCodeWithComment, "mnuDivideCodeWithComment",
          QT_TRANSLATE_NOOP("Commands", "コードとコメントの欄をそれぞれ分けて入力(&D)"),
          kEntryModeGroup),
    Check(CheckItem::kCombineCodeWithComment, "mnuCombineCodeWithComment",
          QT_TRANSLATE_NOOP("Commands", "コード欄にコードとコメントをまとめて入力(&C)"),
          kEntryModeGroup),
    End(),
    Separator(),
    Check(CheckItem::kBottomExpression, "mnuBottomExpression",
          QT_TRANSLATE_NOOP("Commands", "ウインドウ下部を表示(&W)")),
    Cmd("mnuHeightDefault", QT_TRANSLATE_NOOP("Commands", "グリッドの高さをデフォルトに戻す(&H)"))
        .Run(&F::mnuHeightDefaultClick),
    Separator(),
    Cmd("mnuAssignDirectory", QT_TRANSLATE_NOOP("Commands", "デフォルトのフォルダの指定(&D)"))
        .Run(&F::mnuAssignDirectoryClick),
    Submenu("mnuPriorityDirectory",
            QT_TRANSLATE_NOOP("Commands", "デフォルトのフォルダの優先度(&F)")),
    Check(CheckItem::kPriorityWorkingDirectory, "mnuPriorityWorkingDirectory",
          QT_TRANSLATE_NOOP("Commands", "作業中のフォルダを優先(&W)"), kPriorityGroup),
    Check(CheckItem::kPriorityAssignmentDirectory, "mnuPriorityAssignmentDirectory",
          QT_TRANSLATE_NOOP("Commands", "指定されたフォルダを優先(&A)"), kPriorityGroup),
    End(),
    Check(CheckItem::kAlwaysForeGround, "mnuAlwaysForeGround",
          QT_TRANSLATE_NOOP("Commands", "常に最前面に表示(&G)")),
    Separator(),
    Check(CheckItem::kAlwaysReadVbaCheat, "mnuAlwaysReadVbaCheat",
          QT_TRANSLATE_NOOP("Commands", "常に起動中のVBAからチートコードを読込む(&V)")),
    Check(CheckItem::kVbaInputActive, "mnuVbaInputActive",
          QT_TRANSLATE_NOOP("Commands", "チートコードの直接入力後にVBAをアクティブにする(&A)")),

    // ツール
    Menu("mnuTool", QT_TRANSLATE_NOOP("Commands", "ツール(&T)")),
    Cmd("mnuSearchDataInputForm", QT_TRANSLATE_NOOP("Commands", "改造コードの検索結果入力支援(&S)"))
        .Run(&F::mnuSearchDataInputFormClick),
    Cmd("mnuAddForm", QT_TRANSLATE_NOOP("Commands", "+ｈコード生成(&A)")).Run(&F::mnuAddFormClick),
    Cmd("mnuRadixTransform", QT_TRANSLATE_NOOP("Commands", "基数変換(&R)"))
        .Run(&F::mnuRadixTransformClick),
    Cmd("mnuCheatTypeTransform", QT_TRANSLATE_NOOP("Commands", "コードタイプ変換(&T)"))
        .Run(&F::mnuCheatTypeTransformClick),
    Separator(),
    Cmd("mnuCodeDoctor", QT_TRANSLATE_NOOP("Commands", "コード診断(&G)"))
        .Run(&F::mnuCodeDoctorClick),

    // ヘルプ
    Menu("mnuHelp", QT_TRANSLATE_NOOP("Commands", "ヘルプ(&H)")),
    Cmd("mnuHelpOpen", QT_TRANSLATE_NOOP("Commands", "ヘルプ(&H)"))
        .Keys("F1")
        .Run(&F::mnuHelpOpenClick)
        .Tool("ToolHelpButton", ToolGlyph::kHelp, QT_TRANSLATE_NOOP("Commands", "ヘルプ"), true),
    Cmd("mnuWebSiteOpen", QT_TRANSLATE_NOOP("Commands", "Webサイト(&W)"))
        .Run(&F::mnuWebSiteOpenClick),
    Cmd("mnuAboutSoft", QT_TRANSLATE_NOOP("Commands", "バージョン情報(&V)"))
        .Run(&F::mnuAboutSoftClick),
});

}  // namespace

// A row counts as enabled when it has a handler, or when it is a check item, which needs none. For
// example, mnuExit is enabled through mnuExitClick, the 16px check row is enabled with no handler,
// and a Separator row, having neither, is not.
bool IsEnabled(const Command& command) {
  return command.handler != nullptr || command.kind == RowKind::kCheck;
}

// Returns a view over the table. The table has static storage, so the span stays valid for the
// whole run and nothing is copied.
std::span<const Command> Commands() { return kCommands; }

}  // namespace morvane::gui
