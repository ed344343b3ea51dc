/*
 * Escapes terminal control bytes in one pass, reserving the input's size since most bytes pass
 * through unchanged.
 */
#include "cli/terminal_text.h"

namespace morvane::cli {

std::string TerminalText(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
      out += "\\x";
      // High nibble first, then low: byte 0x1B becomes "\x1B".
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace morvane::cli
