#pragma once

#include <string_view>
#include <system_error>

#include "base/ui_text.h"

namespace morvane {

/// What a save says when it failed after it had begun to change the file itself (a file
/// written in place, or a replaced file whose folder could not be synced): the list in it may
/// be incomplete, unlike after the plain failure, which leaves the old file as it was.
inline constexpr std::string_view kChangedFileMessage = MORVANE_TEXT(
    "morvane", "ファイルは書き換えられましたが、完全なリストが残っていない可能性があります");

/// The category of those failures. message() is kChangedFileMessage whatever the value, in
/// Japanese (the texts shown to a person, ErrorText and IoErrorText, take kChangedFileMessage
/// itself, to be translated); the value is the system's error number of the call that failed,
/// and compares equal to it (`error == std::errc::io_error` holds for an EIO), so callers
/// treat it as any I/O error.
const std::error_category& ChangedFileCategory();

/// The failure of a save that had changed the file, from the errno `err` that stopped it.
std::error_code ChangedFileError(int err);

}  // namespace morvane
