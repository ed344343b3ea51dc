#pragma once

#include <filesystem>
#include <optional>

#include "app/file_commands.h"
#include "app/session.h"
#include "cli/cli_prompter.h"
#include "clt/record_image.h"

namespace morvane::cli {

/// The line-based list a file name asks for: a name ending in .txt or .text (any case) is a
/// text list, .csv a CSV list; nothing for any other name (a .clt cheat list).
std::optional<TextListKind> TextListKindOf(const std::filesystem::path& path);

/// Loads `path` into the session as the editor does: a text or CSV list (TextListKindOf)
/// through the text/CSV open command, any other file through Open as a .clt file of either
/// layout; `prompter` answers the dialog. Messages and errors go to the prompter.
/// True when the list was loaded.
bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path);

/// Saves the session's list under `path`. A text or CSV name (TextListKindOf) is written
/// exactly as named in that layout, with the session's text output options, after the export
/// commands' checks; `layout` and the close-up answer play no part. Any other name is saved
/// as Save As does (kCurrent) or Save as 1.8b (k18b): the record builder with its checks and
/// questions (answered by prompter.answer), ".clt" appended when the name lacks it, and
/// session.doc.file_name is then the name written. In both cases the file is replaced only
/// once complete. True when the file was written.
bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout);

}  // namespace morvane::cli
