#include "textio/import_lines.h"

#include "base/ascii.h"
#include "base/hex.h"

namespace morvane {

std::vector<std::string_view> TakeLines(std::string_view bytes, std::size_t limit) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (lines.size() < limit && pos < bytes.size()) {
    const std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) {
      // The last line has no line end, so a CR at its end is a byte of the line.
      lines.push_back(bytes.substr(pos));
      break;
    }
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(std::string_view bytes) {
  std::string joined;
  joined.reserve(bytes.size() + 2);
  for (std::string_view line : TakeLines(bytes, std::string_view::npos)) {
    joined += line;
    joined += "\r\n";
  }
  return joined;
}

std::string_view MidText(std::string_view text, std::size_t pos, std::size_t count) {
  return pos >= text.size() ? std::string_view() : text.substr(pos, count);
}

bool IsImportCodeText(std::string_view text) {
  // The separator sits at the 9th byte (index 8); the X/Y/Z placeholders of the value
  // digits only after it.
  constexpr std::size_t kSeparator = 8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = ToUpperAscii(text[i]);
    if (IsHexDigit(ch)) continue;
    if (i == kSeparator && (ch == ' ' || ch == ':')) continue;
    if (i > kSeparator && (ch == 'X' || ch == 'Y' || ch == 'Z')) continue;
    return false;
  }
  return true;
}

}  // namespace morvane
