// The command table. A command whose feature is not built yet has no handler; its menu,
// popup and toolbar items are shown disabled, so that no shortcut silently does nothing.
// Filling in the handler enables all of them.
#include "gui/main_window/commands.h"

#include <array>

#include "gui/main_window/main_form.h"

namespace morvane::gui {
namespace {

using enum RowKind;
using F = TMainForm;

// Builds a row step by step, so that each row names only what it has.
struct Row {
  Command c;
  constexpr Row Popup(const char* caption) const {
    Row r = *this;
    r.c.popup_caption = caption;
    return r;
  }
  constexpr Row Keys(const char* shortcut) const {
    Row r = *this;
    r.c.shortcut = shortcut;
    return r;
  }
  constexpr Row AlsoKeys(const char* shortcuts) const {
    Row r = *this;
    r.c.also_shortcuts = shortcuts;
    return r;
  }
  constexpr Row GridKeys(const char* shortcuts) const {
    Row r = *this;
    r.c.grid_shortcuts = shortcuts;
    return r;
  }
  constexpr Row Run(CommandHandler handler) const {
    Row r = *this;
    r.c.handler = handler;
    return r;
  }
  constexpr Row Hidden() const {
    Row r = *this;
    r.c.hidden = true;
    return r;
  }
  constexpr Row Tool(const char* name, ToolGlyph glyph, const char* hint,
                     bool separator_before = false) const {
    Row r = *this;
    r.c.tool = ToolButton{name, glyph, hint, separator_before};
    return r;
  }
  // The table is written in rows and read as commands.
  constexpr operator Command() const { return c; }  // NOLINT(google-explicit-constructor)
};

constexpr Row Of(RowKind kind, const char* name = nullptr, const char* caption = nullptr) {
  Row r;
  r.c.kind = kind;
  r.c.name = name;
  r.c.caption = caption;
  return r;
}
constexpr Row Cmd(const char* name, const char* caption) { return Of(kCommand, name, caption); }
constexpr Row Menu(const char* name, const char* caption) { return Of(kMenu, name, caption); }
constexpr Row Submenu(const char* name, const char* caption) { return Of(kSubmenu, name, caption); }
constexpr Row End() { return Of(kEndSubmenu); }
constexpr Row Separator() { return Of(kSeparator); }
constexpr Row Check(CheckItem item, const char* name, const char* caption, int group = 0) {
  Row r = Of(kCheck, name, caption);
  r.c.check = item;
  r.c.group = group;
  return r;
}

// One-of groups of check items.
constexpr int kRowSizeGroup = 1;
constexpr int kSearchScopeGroup = 2;
constexpr int kEntryModeGroup = 3;
constexpr int kPriorityGroup = 4;

const auto kCommands = std::to_array<Command>({
    // ファイル
    Menu("mnuFile", "ファイル(&F)"),
    Cmd("mnuNewFile", "新規作成(&N)")
        .Keys("Ctrl+N")
        .Run(&F::mnuNewFileClick)
        .Tool("ToolNewFileButton", ToolGlyph::kNew, "新規作成"),
    Cmd("mnuOpenFile", "開く(&O)")
        .Keys("Ctrl+O")
        .Run(&F::mnuOpenFileClick)
        .Tool("ToolOpenFileButton", ToolGlyph::kOpen, "開く"),
    Cmd("mnuReOpenFile", "再度開く(&R)")
        .Keys("Ctrl+R")
        .Run(&F::mnuReOpenFileClick)
        .Tool("ToolReOpenFileButton", ToolGlyph::kReopen, "再度開く"),
    Submenu("mnuLatelyFile", "最近開いたファイル(&L)"),
    Of(kRecentFiles),
    End(),
    Separator(),
    Cmd("mnuSaveFile", "上書き保存(&B)")
        .Keys("Ctrl+B")
        .Run(&F::mnuSaveFileClick)
        .Tool("ToolSaveFileButton", ToolGlyph::kSave, "上書き保存"),
    Cmd("mnuSaveAsFile", "名前を付けて保存(&A)").Keys("Ctrl+Alt+W").Run(&F::mnuSaveAsFileClick),
    Cmd("mnuSaveAsFileAs18b", "名前を付けて保存[ver1.8b](&F)")
        .Keys("Ctrl+Alt+F")
        .Run(&F::mnuSaveAsFileAs18bClick),
    Separator(),
    Cmd("mnuOpenTextFile", "テキスト/CSVファイルを開く(&T)")
        .Keys("Ctrl+T")
        .Run(&F::mnuOpenTextFileClick),
    Cmd("mnuSaveAsText", "テキストファイルに保存(&S)").Keys("Ctrl+S").Run(&F::mnuSaveAsTextClick),
    Cmd("mnuSaveAsCsv", "CSVファイルに保存(&C)").Keys("Ctrl+E").Run(&F::mnuSaveAsCsvClick),
    Separator(),
    Cmd("VBA1", "起動中のVBAから直接読込む(&G)")
        .Keys("Ctrl+G")
        .Run(&F::ToolOpenVbaCheatClick)
        .Tool("ToolOpenVbaCheat", ToolGlyph::kReadVba, "起動中のVBAから直接読込む", true),
    Cmd("VBA2", "起動中のVBAに直接入力(&W)")
        .Keys("Ctrl+W")
        .Run(&F::ToolSaveVbaCheatClick)
        .Tool("ToolSaveVbaCheat", ToolGlyph::kWriteVba, "起動中のVBAに直接入力"),
    Separator(),
    Cmd("mnuExit", "終了(&X)").Run(&F::mnuExitClick),

    // 編集
    Menu("mnuEdit", "編集(&E)"),
    Submenu("mnuGrid", "グリッド(&G)"),
    Cmd("mnuUndo", "元に戻す(&Z)")
        .Popup("元に戻す(&Z)")
        .Keys("Ctrl+Alt+Z")
        .GridKeys("Ctrl+Z")
        .Run(&F::popUndoClick)
        .Tool("ToolUndoButton", ToolGlyph::kUndo, "元に戻す", true),
    Cmd("mnuRepeat", "やり直し(&Y)")
        .Popup("やり直し(&Y)")
        .Keys("Ctrl+Alt+Y")
        .GridKeys("Ctrl+Shift+Z; Ctrl+Y")
        .Run(&F::popRepeatClick)
        .Tool("ToolRepeatButton", ToolGlyph::kRedo, "やり直し"),
    Separator(),
    Cmd("mnuCut", "切り取り(&X)")
        .Popup("切り取り(&X)")
        .Keys("Ctrl+Alt+X")
        .GridKeys("Ctrl+X")
        .Run(&F::popCutClick),
    Cmd("mnuCopy", "コピー(&C)")
        .Popup("コピー(&C)")
        .Keys("Ctrl+Alt+C")
        .GridKeys("Ctrl+C")
        .Run(&F::popCopyClick),
    Cmd("mnuPaste", "貼り付け(&V)")
        .Popup("貼り付け(&P)")
        .Keys("Ctrl+Alt+V")
        .GridKeys("Ctrl+V")
        .Run(&F::popPasteClick),
    Cmd("mnuDelete", "削除(&D)")
        .Popup("削除(&D)")
        .Keys("Ctrl+Del")
        .GridKeys("Del")
        .Run(&F::popDeleteClick),
    Separator(),
    Cmd("mnuAllCut", "全て切り取り").Run(&F::mnuAllCutClick),
    Cmd("mnuAllCopy", "全てコピー").Run(&F::mnuAllCopyClick),
    Cmd("mnuAllDelete", "全て削除").Run(&F::mnuAllDeleteClick),
    Separator(),
    Cmd("mnuSpaceColumnDelete", "入力欄が空白の列を削除(&K)")
        .Popup("入力欄が空白の列を削除(&K)")
        .Keys("Ctrl+Alt+K")
        .Run(&F::popSpaceColumnDeleteClick)
        .Hidden(),
    Cmd("mnuSpacePlug", "空白の列を詰める(&P)")
        .Popup("空白の列を詰める(&P)")
        .Keys("Ctrl+Alt+P")
        .Run(&F::popSpacePlugClick),
    Cmd("mnuCutAndPlug", "列を切り取り詰める(&T)")
        .Popup("切り取り列を詰める(&T)")
        .Keys("Ctrl+Alt+T")
        .AlsoKeys("Ctrl+Shift+T")
        .Run(&F::popCutAndPlugClick),
    Cmd("mnuDeleteAndPlug", "列を削除し詰める(&S)")
        .Popup("削除し列を詰める(&S)")
        .Keys("Ctrl+Alt+S")
        .Run(&F::popDeleteAndPlugClick),
    Cmd("mnuAllSpacePlug", "空白の列を全て詰める").Run(&F::mnuAllSpacePlugClick),
    Cmd("mnuSpaceInsert", "空白の列を挿入(&I)")
        .Popup("空白の列を挿入(&I)")
        .Keys("Ctrl+Alt+I")
        .Run(&F::popSpaceInsertClick),
    Separator(),
    Cmd("mnuMoveUp", "上に移動")
        .Popup("上に移動(&U)")
        .Keys("Ctrl+U")
        .Run(&F::popMoveUpClick)
        .Tool("ToolMoveUpButton", ToolGlyph::kMoveUp, "上に移動", true),
    Cmd("mnuMoveDown", "下に移動")
        .Popup("下に移動(&D)")
        .Keys("Ctrl+D")
        .Run(&F::popMoveDownClick)
        .Tool("ToolMoveDownButton", ToolGlyph::kMoveDown, "下に移動"),
    Separator(),
    Cmd("mnuOn", "有効(&E)").Popup("有効(&E)").Keys("Ctrl+Alt+E").Run(&F::popOnClick),
    Cmd("mnuOff", "無効(&D)")
        .Popup("無効(&N)")
        .Keys("Ctrl+Alt+D")
        .AlsoKeys("Ctrl+Shift+D")
        .Run(&F::popOffClick),
    Cmd("mnuReverse", "反転(&R)").Popup("反転(&R)").Keys("Ctrl+Alt+R").Run(&F::popReverseClick),
    Cmd("mnuAllOn", "全て有効").Run(&F::mnuAllOnClick).Hidden(),
    Cmd("mnuAllOff", "全て無効").Run(&F::mnuAllOffClick).Hidden(),
    Cmd("mnuAllReverse", "全て反転").Run(&F::mnuAllReverseClick).Hidden(),
    Separator(),
    Cmd("mnuCheatCodeUpperCase", "チートコードを大文字に変換(&U)")
        .Popup("チートコードを大文字に変換(&B)")
        .Keys("Ctrl+Alt+U")
        .Run(&F::popCheatCodeUpperCaseClick),
    Cmd("mnuCheatCodeLowerCase", "チートコードを小文字に変換(&L)")
        .Popup("チートコードを小文字に変換(&L)")
        .Keys("Ctrl+Alt+L")
        .AlsoKeys("Ctrl+Shift+L")
        .Run(&F::popCheatCodeLowerCaseClick),
    Cmd("mnuAllCheatCodeUpperCase", "全てのチートコードを大文字に変換")
        .Run(&F::mnuAllCheatCodeUpperCaseClick)
        .Hidden(),
    Cmd("mnuAllCheatCodeLowerCase", "全てのチートコードを小文字に変換")
        .Run(&F::mnuAllCheatCodeLowerCaseClick)
        .Hidden(),
    Separator(),
    Cmd("mnuCopyToClipboard", "クリップボードにコピー(&B)")
        .Popup("クリップボードにコピー(&B)")
        .Keys("Ctrl+Alt+B")
        .Run(&F::popCopyToClipboardClick),
    Cmd("mnuAllSelect", "全て選択(&A)")
        .Popup("全て選択(&A)")
        .Keys("Ctrl+Alt+A")
        .GridKeys("Ctrl+A")
        .Run(&F::popAllSelectClick),
    End(),
    Separator(),
    Cmd("mnuUpSort", "選択範囲を昇順ソート(&U)").Run(&F::mnuUpSortClick),
    Cmd("mnuDownSort", "選択範囲を降順ソート(&D)").Run(&F::mnuDownSortClick),
    Cmd("mnuAllUpSort", "全て昇順ソート(&T)").Run(&F::mnuAllUpSortClick),
    Cmd("mnuAllDownSort", "全て降順ソート(&B)").Run(&F::mnuAllDownSortClick),
    Separator(),
    Cmd("mnuFind", "検索(&F)")
        .Keys("Ctrl+F")
        .Run(&F::mnuSearchClick)
        .Tool("ToolSearchButton", ToolGlyph::kSearch, "検索", true),
    Cmd("mnuReplace", "置換(&I)")
        .Keys("Ctrl+I")
        .Run(&F::mnuReplaceClick)
        .Tool("ToolReplaceButton", ToolGlyph::kReplace, "置換"),
    Cmd("mnuAllReplace", "全て置換(&A)").Run(&F::mnuAllReplaceClick),

    // 設定
    Menu("mnuSetting", "設定(&C)"),
    Submenu("mnuRowSize", "行の縦幅(&R)"),
    Check(CheckItem::kRowSize16px, "RowSize16px", "16px", kRowSizeGroup),
    Check(CheckItem::kRowSize18px, "RowSize18px", "18px", kRowSizeGroup),
    Check(CheckItem::kRowSize20px, "RowSize20px", "20px", kRowSizeGroup),
    Check(CheckItem::kRowSize22px, "RowSize22px", "22px", kRowSizeGroup),
    Check(CheckItem::kRowSize24px, "RowSize24px", "24px", kRowSizeGroup),
    End(),
    Submenu("mnuLineExpression", "グリッドの線の表示(&I)"),
    Check(CheckItem::kVertLineExpression, "mnuVertLineExpression", "縦線を表示(&V)"),
    Check(CheckItem::kHorzLineExpression, "mnuHorzLineExpression", "横線を表示(&H)"),
    End(),
    Submenu("mnuSearchOption", "検索・置換(&S)"),
    Check(CheckItem::kSearchFromCheatCodeAndComment, "mnuSearchFromCheatCodeAndComment",
          "チートコード・コメントから検索(&D)", kSearchScopeGroup),
    Check(CheckItem::kSearchFromCheatCode, "mnuSearchFromCheatCode", "チートコードから検索(&O)",
          kSearchScopeGroup),
    Check(CheckItem::kSearchFromComment, "mnuSearchFromComment", "コメントから検索(&T)",
          kSearchScopeGroup),
    End(),
    Submenu("mnuTextOptPut", "テキスト出力(&T)"),
    Check(CheckItem::kOnOffExpression, "mnuOnOffExpression", "有効/無効を出力(&E)"),
    Check(CheckItem::kCheatCodeExpression, "mnuCheatCodeExpression", "チートコードを出力(&O)"),
    Check(CheckItem::kCommentExpression, "mnuCommentExpression", "コメントを出力(&T)"),
    End(),
    Submenu("mnuCodeMemoOption", "コード入力オプション(&C)"),
    Check(CheckItem::kDivideCodeWithComment, "mnuDivideCodeWithComment",
          "コードとコメントの欄をそれぞれ分けて入力(&D)", kEntryModeGroup),
    Check(CheckItem::kCombineCodeWithComment, "mnuCombineCodeWithComment",
          "コード欄にコードとコメントをまとめて入力(&C)", kEntryModeGroup),
    End(),
    Separator(),
    Check(CheckItem::kBottomExpression, "mnuBottomExpression", "ウインドウ下部を表示(&W)"),
    Cmd("mnuHeightDefault", "グリッドの高さをデフォルトに戻す(&H)").Run(&F::mnuHeightDefaultClick),
    Separator(),
    Cmd("mnuAssignDirectory", "デフォルトのフォルダの指定(&D)").Run(&F::mnuAssignDirectoryClick),
    Submenu("mnuPriorityDirectory", "デフォルトのフォルダの優先度(&F)"),
    Check(CheckItem::kPriorityWorkingDirectory, "mnuPriorityWorkingDirectory",
          "作業中のフォルダを優先(&W)", kPriorityGroup),
    Check(CheckItem::kPriorityAssignmentDirectory, "mnuPriorityAssignmentDirectory",
          "指定されたフォルダを優先(&A)", kPriorityGroup),
    End(),
    Check(CheckItem::kAlwaysForeGround, "mnuAlwaysForeGround", "常に最前面に表示(&G)"),
    Separator(),
    Check(CheckItem::kAlwaysReadVbaCheat, "mnuAlwaysReadVbaCheat",
          "常に起動中のVBAからチートコードを読込む(&V)"),
    Check(CheckItem::kVbaInputActive, "mnuVbaInputActive",
          "チートコードの直接入力後にVBAをアクティブにする(&A)"),

    // ツール
    Menu("mnuTool", "ツール(&T)"),
    Cmd("mnuSearchDataInputForm", "改造コードの検索結果入力支援(&S)")
        .Run(&F::mnuSearchDataInputFormClick),
    Cmd("mnuAddForm", "+ｈコード生成(&A)").Run(&F::mnuAddFormClick),
    Cmd("mnuRadixTransform", "基数変換(&R)").Run(&F::mnuRadixTransformClick),
    Cmd("mnuCheatTypeTransform", "コードタイプ変換(&T)").Run(&F::mnuCheatTypeTransformClick),

    // ヘルプ
    Menu("mnuHelp", "ヘルプ(&H)"),
    Cmd("mnuHelpOpen", "ヘルプ(&H)")
        .Keys("F1")
        .Run(&F::mnuHelpOpenClick)
        .Tool("ToolHelpButton", ToolGlyph::kHelp, "ヘルプ", true),
    Cmd("mnuWebSiteOpen", "Webサイト(&W)").Run(&F::mnuWebSiteOpenClick),
    Cmd("mnuAboutSoft", "バージョン情報(&V)").Run(&F::mnuAboutSoftClick),
});

}  // namespace

bool IsEnabled(const Command& command) {
  return command.handler != nullptr || command.kind == RowKind::kCheck;
}

std::span<const Command> Commands() { return kCommands; }

}  // namespace morvane::gui
