#pragma once

#include <filesystem>
#include <string>

#include "app/read_outcome.h"
#include "app/session.h"
#include "base/prompter.h"
#include "clt/clt_reader.h"
#include "clt/record_image.h"

namespace morvane {

/// ReadCheatFile: reads a .clt file of either layout; fails only with a file error.
CltReadResult ReadCheatFile(const std::filesystem::path& path);

/// LoadRecordImage: replaces the document with the entries of `image` (clears it, fills the
/// rows, takes the saved copy, seeds the undo history, puts `file_name`, the file it was read
/// from, at the front of the recent-file list). False when the header is not loadable; nothing
/// has changed then. The current file name and the caption are the caller's.
bool LoadRecordImage(Session& session, const RecordImage& image, const std::string& file_name);

/// OpenCheatFile: reads `path` as a .clt file and loads its list, putting `path` at the front
/// of the recent-file list: a VBA-M list by its header (a Game Boy list, or one of more than
/// 100 cheats, is refused with its message), any other file in the classic layouts (a header
/// the loader refuses shows kCannotOpenMessage). A file error shows the error box. Unless
/// taken, the document is as it was. The current file name and the caption are the caller's.
ReadOutcome OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path);

}  // namespace morvane
