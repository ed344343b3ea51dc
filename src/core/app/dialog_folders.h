#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/session.h"
#include "base/prompter.h"

namespace morvane {

/// Caption of the folder dialog of mnuAssignDirectoryClick.
inline constexpr std::string_view kAssignFolderCaption =
    "保存・読込み時のデフォルトのフォルダの指定";

/// The working folder: the folder of the file the window caption shows, cut before its last
/// "/" ("/" for a file in the root folder); the name itself when it has no "/"; empty while
/// the caption shows no file.
std::string WorkingFolderOf(std::string_view shown_file_name);

/// Sets session.dialog_folder, the initial folder of the open, save, text open and text save
/// dialogs: the preferred one of the working folder and the assigned folder when it exists as a
/// folder, else the other when it exists, else empty (the platform's default).
void SetDialogFolders(Session& session);

/// mnuAssignDirectoryClick: asks for a folder, starting at the assigned folder when it exists;
/// a confirmed folder that exists becomes the assigned folder. True when one was assigned.
bool AssignDirectory(Session& session, Prompter& prompter);

}  // namespace morvane
