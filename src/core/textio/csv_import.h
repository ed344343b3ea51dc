#pragma once

#include <optional>
#include <string_view>

#include "textio/imported_rows.h"

namespace morvane {

/// Reads a CSV list (the whole file's bytes, in UTF-8 or code page 932 as TextFileToCp932 tells).
/// Each record (at most 100) gives a row; the first three fields of a record are kept, and looking
/// at all records each field position becomes the mark, code or comment column. A record whose mark
/// field reads E or D (either case) is an entry in that state; one with no mark letter (an empty
/// mark field, or no mark column at all) is an enabled entry when any of its fields holds text,
/// else a free row.
///
/// A field beginning with a double quote runs to its closing quote (a doubled quote stands
/// for one, a line break inside reads as CR LF) and the bytes after that quote up to the next
/// comma are added; with no closing quote in the rest of the file the field is the rest of
/// its line as it stands. Empty when the file is empty, a byte order mark aside (the import is
/// refused).
std::optional<ImportedRows> ParseCheatCsv(std::string_view bytes);

}  // namespace morvane
