#include "textio/import_lines.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/hex.h"

namespace morvane {

std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
  const std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) {
    // The last line has no line end, so a CR at its end is a byte of the line.
    const std::string_view line = bytes.substr(pos);
    pos = bytes.size();
    return line;
  }
  std::string_view line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = end + 1;
  return line;
}

std::vector<std::string_view> TakeLines(std::string_view bytes, std::size_t limit) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (lines.size() < limit && pos < bytes.size()) lines.push_back(NextLine(bytes, pos));
  return lines;
}

std::string JoinLinesCrLf(std::string_view bytes) {
  std::string joined;
  // At most a CR for each LF, and a CR LF after a last line without one.
  joined.reserve(bytes.size() +
                 static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2);
  for (std::size_t pos = 0; pos < bytes.size();) {
    joined += NextLine(bytes, pos);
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
