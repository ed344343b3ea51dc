#pragma once

#include <filesystem>
#include <string>

#include "app/session.h"
#include "base/prompter.h"
#include "clt/clt_reader.h"
#include "clt/record_image.h"

namespace morvane {

/// ReadCheatFile: reads a .clt file of either layout; fails only with a file error.
CltReadResult ReadCheatFile(const std::filesystem::path& path);

/// LoadRecordImage: replaces the document with the entries of `image` (clears it, fills the
/// rows, takes the saved copy, seeds the undo history, puts the current file name at the front
/// of the recent-file list). False when the header is not loadable; nothing has changed then.
/// The caller has set session.doc.file_name; the caption is the caller's too.
bool LoadRecordImage(Session& session, const RecordImage& image);

/// OpenCheatFile: reads `path` as a .clt file and loads it under that name: a VBA-M list by
/// its header (a Game Boy list, or one of more than 100 cheats, is refused with its message,
/// `remembered_name` put back), any other file in the classic layouts.
/// A file error shows the error box; a header the loader refuses shows kCannotOpenMessage and
/// puts `remembered_name` back as the current file name. In both cases the document is as it
/// was. True when the file was loaded. The caption is the caller's to set.
bool OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                   const std::string& remembered_name);

}  // namespace morvane
