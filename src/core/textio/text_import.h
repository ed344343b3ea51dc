#pragma once

#include <optional>
#include <string_view>

#include "textio/imported_rows.h"

namespace morvane {

/// Reads a text list (the whole file's bytes, in UTF-8 or code page 932 as TextFileToCp932 tells).
/// Looking at all lines taken (at most 100) it decides whether they carry "E "/"D " marks, a code
/// column of 18 bytes and a comment; every line becomes an entry, enabled unless its mark says
/// otherwise, empty lines included. Empty when the file is empty, a byte order mark aside (the
/// import is refused).
std::optional<ImportedRows> ParseCheatText(std::string_view bytes);

}  // namespace morvane
