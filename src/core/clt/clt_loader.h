#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"
#include "clt/record_image.h"
#include "model/cheat_list.h"

namespace morvane {

/// "ファイルを開けませんでした": the file's header is not one the loader accepts.
inline constexpr std::string_view kCannotOpenMessage =
    MORVANE_TEXT("morvane", "ファイルを開けませんでした");

/// True when the loader accepts the header: version 1, second word 0, count 1..100.
bool IsLoadableHeader(const RecordImage& image);

/// The row of one record: " E " when its enabled flag is 1, else " D "; the code text (a
/// 16-digit code of kind 257 shown as the Action Replay v3 form "XXXXXXXX YYYYYYYY"); the comment.
CheatRow RowFromRecord(CltRecord record);

/// The rows records 1..count give: " E " or " D ", the code text (a 16-digit code of kind
/// 257 shown as the Action Replay v3 form "XXXXXXXX YYYYYYYY"), the comment.
/// Empty when the header is not loadable.
std::vector<CheatRow> RowsFromImage(const RecordImage& image);

}  // namespace morvane
