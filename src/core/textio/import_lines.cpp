#include "textio/import_lines.h"

#include "base/ascii.h"
#include "base/hex.h"
#include "base/lines.h"

namespace morvane {

std::vector<std::string_view> TakeLines(std::string_view bytes, std::size_t limit) {
  std::vector<std::string_view> lines;
  LineReader reader(bytes);
  for (std::string_view line; lines.size() < limit && reader.Next(line);) lines.push_back(line);
  return lines;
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
