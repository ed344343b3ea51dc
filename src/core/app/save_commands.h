#pragma once

#include <cstddef>
#include <string_view>

#include "app/list_file_kinds.h"
#include "app/session.h"
#include "base/prompter.h"
#include "base/ui_text.h"

namespace morvane {

// The save prompt and the save commands of the main window. Each runs the whole command,
// messages and questions included, on the session; the GUI handler calls it and then
// refreshes the grid, the status labels, the caption (session.doc.Caption()) and the
// recent-file menus, whatever it returned.

/// The save prompt's question (Yes, No, Cancel).
inline constexpr std::string_view kModifiedQuestion =
    MORVANE_TEXT("morvane", "内容が変更されています。保存しますか？");
// A filter has one description a line: each is a text of its own, which the file dialog
// shows translated.
// clang-format off
/// Filter of the save dialog of the 1.8b layout.
inline constexpr std::string_view kCltDialogFilter =
    MORVANE_TEXT("morvane", "VBA用チートリスト (*.clt)") "|*.clt|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
/// Filter of the Save As dialog; the filter in use decides what is written (SaveAsFilter).
inline constexpr std::string_view kSaveAsDialogFilter =
    MORVANE_TEXT("morvane", "VBA用チートリスト (*.clt)") "|*.clt|"
    MORVANE_TEXT("morvane", "VBA-M チートリスト (*.clt)") "|*.clt|"
    MORVANE_TEXT("morvane", "RetroArch チートファイル (*.cht)") "|*.cht|"
    MORVANE_TEXT("morvane", "mGBA チートファイル (*.cheats)") "|*.cheats|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
// clang-format on
/// The filters of kSaveAsDialogFilter, in order.
enum class SaveAsFilter { kClt, kVbam, kRetroArchCht, kMgbaCheats, kAllFiles };

/// What a Save As dialog's answer asks for: a name with a known ending (KnownEndingKindOf) is
/// written in the format of its ending whatever the filter (a .clt in the filter's layout when
/// that is a .clt filter, else in `clt_kind`); any other name in the format of the filter in
/// use (`filter`, an index into kSaveAsDialogFilter), under "all files" in `clt_kind`.
ListFileKind SaveAsKindOf(std::size_t filter, std::string_view name, ListFileKind clt_kind);

/// AskToSave: when the list is modified asks kModifiedQuestion; Yes runs Save As.
/// True to go on (not modified, No, or Save As wrote a file); false to abandon the command.
bool AskToSave(Session& session, Prompter& prompter);

/// mnuSaveFileClick: writes the list to its current file (Save As when it has none): a name
/// ending in .txt or .text (any case) in the text layout, .csv in the CSV layout, .cht and
/// .cheats as the peer's cheat file, any other name as a cheat list, keeping the layout of the
/// existing file (VBA-M's by its header, 1.8b for 8412 bytes): NameRule::kSave, then
/// CltKindOfFile. True when written.
bool SaveFile(Session& session, Prompter& prompter);

/// mnuSaveAsFileClick: the record builder, the save dialog (starting from the document's file
/// when it has one), then what SaveAsKindOf makes of the filter in use and the name: the
/// current layout (8012 bytes), VBA-M's layout, a .cht or a .cheats file, or a text or CSV
/// list; the filter's ending is appended to a name without a known ending. The name becomes
/// the current file name. True when a file was written.
bool SaveFileAs(Session& session, Prompter& prompter);

/// As SaveFileAs with the VBA-M filter: the record builder, the save dialog, then VBA-M's
/// layout under the chosen name (".clt" appended when missing).
bool SaveFileAsVbam(Session& session, Prompter& prompter);

/// mnuSaveAsFileAs18bClick: as SaveFileAs, in the 1.8b layout (8412 bytes).
bool SaveFileAs18b(Session& session, Prompter& prompter);

/// The save prompt of the close request (FormClose): true when the window may close,
/// false when it stays open (Cancel, or Yes and Save As wrote nothing).
bool ConfirmClose(Session& session, Prompter& prompter);

}  // namespace morvane
