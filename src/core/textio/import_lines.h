#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// What the text and CSV importers share: how a file is cut into lines, and which bytes a
// code column may hold.

/// The importers take at most this many lines (CSV: records) of a file; the rest is ignored.
inline constexpr std::size_t kImportLineLimit = 100;

/// The first `limit` lines of `bytes`: a line ends at LF, a CR right before the LF is
/// dropped, a final line without a line end is still a line, and a file ending in a line
/// end has no empty line after it. A CR anywhere else is an ordinary byte.
std::vector<std::string_view> TakeLines(std::string_view bytes, std::size_t limit);

/// The line of `bytes` that begins at `pos` (below bytes.size()), cut as TakeLines cuts it;
/// `pos` moves on to the next line's start (bytes.size() after the last line). A walk with it
/// holds one line at a time, not a list of every line of the file.
std::string_view NextLine(std::string_view bytes, std::size_t& pos);

/// The file as the importers are given it: each of its lines (TakeLines without a limit)
/// followed by CR LF, so that LF-only files and a last line without a line end read as the
/// CR LF files the export writes.
std::string JoinLinesCrLf(std::string_view bytes);

/// `text` from byte `pos` (0-based), at most `count` bytes; empty when `pos` lies beyond it.
std::string_view MidText(std::string_view text, std::size_t pos,
                         std::size_t count = std::string_view::npos);

/// True when every byte of `text`, upper-cased, may stand where it does in a code: a
/// hexadecimal digit anywhere, a blank or ":" as the 9th byte, X, Y or Z after the 9th.
bool IsImportCodeText(std::string_view text);

}  // namespace morvane
