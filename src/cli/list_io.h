#pragma once

#include <filesystem>

#include "app/session.h"
#include "cli/cli_prompter.h"
#include "clt/record_image.h"

namespace morvane::cli {

/// Loads `path` into the session as the Open command does (a .clt file of either layout),
/// with `prompter` answering the open dialog. Messages and errors go to the prompter.
/// True when the list was loaded.
bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path);

/// Saves the session's list under `path` as Save As does (kCurrent) or Save as 1.8b (k18b):
/// the record builder with its checks and questions (answered by prompter.answer), ".clt"
/// appended when the name lacks it, the file replaced only once complete.
/// True when the file was written; session.doc.file_name is then the name written.
bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout);

}  // namespace morvane::cli
