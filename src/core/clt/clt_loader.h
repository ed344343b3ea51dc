#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompter.h"
#include "app/session.h"
#include "clt/record_image.h"
#include "model/cheat_list.h"

namespace morvane {

/// "ファイルを開けませんでした": the file's header is not one the loader accepts.
inline constexpr std::string_view kCannotOpenMessage = "ファイルを開けませんでした";

/// True when the loader accepts the header: version 1, second word 0, count 1..100.
bool IsLoadableHeader(const RecordImage& image);

/// The rows records 1..count give: " E " or " D ", the code text (a 16-digit code of kind
/// 257 shown as the Action Replay v3 form "XXXXXXXX YYYYYYYY"), the comment.
/// Empty when the header is not loadable.
std::vector<CheatRow> RowsFromImage(const RecordImage& image);

/// LoadRecordImage: replaces the document with the entries of `image` (clears it, fills the
/// rows, takes the saved copy, seeds the undo history, puts the current file name at the front
/// of the recent-file list). False when the header is not loadable; nothing has changed then.
/// The caller has set session.doc.file_name; the caption is the caller's too.
bool LoadRecordImage(Session& session, const RecordImage& image);

/// OpenCheatFile: reads `path` as a .clt file of either layout and loads it under that name.
/// A file error shows the error box; a header the loader refuses shows kCannotOpenMessage and
/// puts `remembered_name` back as the current file name. In both cases the document is as it
/// was. True when the file was loaded. The caption is the caller's to set.
bool OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                   const std::string& remembered_name);

}  // namespace morvane
