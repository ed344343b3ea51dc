#pragma once

#include <string>
#include <string_view>

namespace morvane::cli {

/// `text` as it may go to a terminal: every control byte (0x00 to 0x1F, and 0x7F) but the line
/// feed is written as "\xHH" (two upper-case hexadecimal digits), so that bytes a message
/// echoes from a file (a hostile VbaAddress.dat, say) cannot move the cursor, retitle the
/// window or ring the bell. Line feeds stay: messages have lines of their own.
std::string TerminalText(std::string_view text);

}  // namespace morvane::cli
