#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace morvane::cli {

/// Turns one input line (without its line end) into its output line (without a line end).
using LineConverter = std::string (*)(std::string_view);

/// Writes convert(line) and LF to `out` for each line of `in`, exactly as a std::getline loop
/// would see the lines: LF ends a line, a CR before it is dropped, and a last line without LF
/// counts when it has any byte. The output is flushed before every read that may have to wait
/// for input (nothing is buffered in `in` and, for a file, terminal or pipe, nothing is waiting
/// in the system either), and when the input ends: someone typing codes sees each result at
/// once, while a file or a pipe in full flow is read and written in large blocks.
void ConvertLines(std::istream& in, std::ostream& out, LineConverter convert);

}  // namespace morvane::cli
