#pragma once

#include <optional>
#include <string_view>

#include "base/prompter.h"
#include "app/session.h"
#include "clt/record_image.h"
#include "model/cheat_list.h"

namespace morvane {

/// Who the record image is built for: a .clt file, or the running emulator's memory.
enum class BuildMode { kFile, kEmulator };

/// "コードが入力されていません": the list has no entry to save.
inline constexpr std::string_view kNoCodeMessage = "コードが入力されていません";
/// The question whether to close up blank rows before saving (Yes/No).
inline constexpr std::string_view kCloseUpBlankRowsQuestion =
    "空白の列が混ざっています。空白の列を詰めますか？";
/// First line of the message listing the rows whose code is not valid.
inline constexpr std::string_view kInvalidCodesMessage = "不正なコードが含まれています";

/// The record of one row: code kind and type, plain address and value (GameShark and
/// Action Replay v3 codes decrypted, an even 16-bit ROM write turned into a GameShark
/// patch), enabled flag, the code text as shown and the comment cut to 30 bytes.
/// Nothing when the code text is no valid code.
std::optional<CltRecord> BuildRecord(const CheatRow& row);

/// The record builder: checks the list (no entry, blank rows between entries, invalid codes;
/// the first failing check shows its message or question) and fills session.image with
/// version 1, the entry count and the records. Answering Yes to the blank-rows question
/// closes them up in the document (an undoable step) and goes on.
/// The emulator mode turns an empty list into an image of count 0 without a message.
/// False when a message was shown or the user declined; session.image is then unchanged.
bool BuildRecordImage(Session& session, Prompter& prompter, BuildMode mode);

}  // namespace morvane
