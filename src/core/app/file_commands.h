#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompter.h"
#include "app/session.h"
#include "textio/output_messages.h"

namespace morvane {

// The file commands of the main window. Each runs the whole command, messages and questions
// included, on the session; the GUI handler calls it and then refreshes the grid, the status
// labels, the caption (session.doc.Caption()) and the recent-file menus, whatever it returned.

/// The save prompt's question (Yes, No, Cancel).
inline constexpr std::string_view kModifiedQuestion = "内容が変更されています。保存しますか？";
/// Reopen or a recent entry whose file does not exist.
inline constexpr std::string_view kFileMissingMessage = "ファイルが存在しません";
/// Filter of the open and save dialogs of cheat lists.
inline constexpr std::string_view kCltDialogFilter =
    "VBA用チートリスト (*.clt)|*.clt|すべてのファイル (*.*)|*.*";

/// AskToSave: when the list is modified asks kModifiedQuestion; Yes runs Save As.
/// True to go on (not modified, No, or Save As wrote a file); false to abandon the command.
bool AskToSave(Session& session, Prompter& prompter);

/// mnuNewFileClick: AskToSave, then an empty document without a file name.
/// True when the document was cleared.
bool NewFile(Session& session, Prompter& prompter);

/// mnuOpenFileClick: AskToSave, the open dialog, then the chosen .clt file of either layout.
/// True when a file was loaded.
bool OpenFile(Session& session, Prompter& prompter);

/// mnuReOpenFileClick: reads the current file again as stored (asking first when modified;
/// Yes saves the edits under a new name and then shows the current file as stored).
/// True when the file was read again.
bool ReopenFile(Session& session, Prompter& prompter);

/// mnuLatelyFile<n>Click / popLatelyFile<n>Click: opens recent-file entry n (1..9) as a .clt
/// file. True when it was loaded.
bool OpenRecentFile(Session& session, Prompter& prompter, int n);

/// The files dropped on the window: the first one is opened when it ends in .clt (any case).
/// True when it was loaded.
bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files);

/// The file named on the command line at start-up (the first argument): opened when it ends
/// in ".clt" exactly. True when it was loaded.
bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument);

/// mnuSaveFileClick: writes the list to its current file (Save As when it has none), keeping
/// the 1.8b layout of an existing 8412-byte file. True when written.
bool SaveFile(Session& session, Prompter& prompter);

/// mnuSaveAsFileClick: the record builder, the save dialog, then the current layout
/// (8012 bytes) under the chosen name (".clt" appended when missing); the name becomes the
/// current file name. True when a file was written.
bool SaveFileAs(Session& session, Prompter& prompter);

/// mnuSaveAsFileAs18bClick: as SaveFileAs, in the 1.8b layout (8412 bytes).
bool SaveFileAs18b(Session& session, Prompter& prompter);

/// The save prompt of the close request (FormClose): true when the window may close,
/// false when it stays open (Cancel, or Yes and Save As wrote nothing).
bool ConfirmClose(Session& session, Prompter& prompter);

}  // namespace morvane
