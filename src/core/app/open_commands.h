#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/list_file_kinds.h"
#include "app/session.h"
#include "base/prompter.h"
#include "base/ui_text.h"

namespace morvane {

// The commands of the main window that replace the document: New, and every way a file is
// opened. Each runs the whole command, messages and questions included, on the session; the
// GUI handler calls it and then refreshes the grid, the status labels, the caption
// (session.doc.Caption()) and the recent-file menus, whatever it returned.

/// Reopen's file does not exist.
inline constexpr std::string_view kFileMissingMessage =
    MORVANE_TEXT("morvane", "ファイルが存在しません");
// A filter has one description a line: each is a text of its own, which the file dialog
// shows translated.
// clang-format off
/// Filter of the open dialog of cheat lists: VBA and VBA-M lists, and the cheat files of
/// RetroArch and mGBA.
inline constexpr std::string_view kOpenDialogFilter =
    MORVANE_TEXT("morvane", "VBA用チートリスト (*.clt)") "|*.clt|"
    MORVANE_TEXT("morvane", "RetroArch チートファイル (*.cht)") "|*.cht|"
    MORVANE_TEXT("morvane", "mGBA チートファイル (*.cheats)") "|*.cheats|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
// clang-format on

/// The open sequence of the commands that may replace a modified list (Open, a recent entry,
/// a dropped file, the text/CSV import): AskToSave, then the file `choose` gives (a dialog in
/// it runs after the question; nothing ends the command there), read as `rule` takes its
/// name. A file whose list is taken names the document; one read but refused leaves the
/// document under the name it had when the command started, even when a Yes at the prompt
/// saved it under another; one that cannot be read leaves the name as it is. The caption is
/// set from the name in every case. True when the file's list was taken.
bool AskToSaveThenOpen(Session& session, Prompter& prompter, NameRule rule,
                       const std::function<std::optional<std::filesystem::path>()>& choose);

/// mnuNewFileClick: AskToSave, then an empty document without a file name.
/// True when the document was cleared.
bool NewFile(Session& session, Prompter& prompter);

/// mnuOpenFileClick: AskToSave, the open dialog, then the chosen file (NameRule::kOpen): a
/// .cht or .cheats file (any case) imported as the peer's cheat file, any other as a .clt file
/// (VBA-M's, or either classic layout). True when a file was loaded.
bool OpenFile(Session& session, Prompter& prompter);

/// mnuReOpenFileClick: reads the current file again as stored (asking first when modified;
/// Yes saves the edits under a new name and then shows the current file as stored).
/// True when the file was read again.
bool ReopenFile(Session& session, Prompter& prompter);

/// The question asked when a recent entry's file `path` does not exist (Yes/No).
UiText RecentFileMissingQuestion(const std::string& path);

/// mnuLatelyFile<n>Click / popLatelyFile<n>Click: opens recent-file entry n (1..9) as a .clt
/// file. When the file does not exist, asks RecentFileMissingQuestion; Yes takes the entry
/// out of the list (an empty entry only says kFileMissingMessage). True when it was loaded.
bool OpenRecentFile(Session& session, Prompter& prompter, int n);

/// The files dropped on the window: the first one is opened when it ends in .clt (any case),
/// or imported when it ends in .txt, .csv, .cht or .cheats (any case) (NameRule::kDrop).
/// True when it was loaded.
bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files);

/// The file named on the command line at start-up (the first argument): opened when it ends
/// in ".clt" exactly, imported as a text list when it ends in ".txt" exactly, as a peer's
/// cheat file when it ends in ".cht" or ".cheats" (any case) (NameRule::kCommandLine).
/// True when it was loaded.
bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument);

/// `morvane --open FILE`, the desktop's way in: opens FILE as Open opens the file chosen in
/// its dialog, whatever its name or ending (a .CLT copied from a Windows disk, a list without
/// its ending). True when it was loaded.
bool OpenFileByName(Session& session, Prompter& prompter, const std::filesystem::path& path);

}  // namespace morvane
