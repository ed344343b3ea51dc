#include "textio/text_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/text_encoding.h"
#include "textio/import_lines.h"

namespace morvane {

namespace {

// Bytes of the mark prefix ("E "), of the code column (code and padding) and of the part of
// it a code is read from.
constexpr std::size_t kMarkWidth = 2;
constexpr std::size_t kCodeColumnWidth = 18;
constexpr std::size_t kCodeWidth = 17;
// A line shorter than this from the code's start cannot hold a code.
constexpr std::size_t kShortestCode = 11;

bool HasMark(std::string_view line) {
  if (line.empty() || (line[0] != 'E' && line[0] != 'D')) return false;
  return line.size() == 1 || line[1] == ' ';
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The line's code column from `start`: a code of 11 to 17 bytes, or 18 bytes ending in the
// blank that separates a comment, made of bytes a code may hold.
bool HasCodeColumn(std::string_view line, std::size_t start) {
  const std::string column = ToUpperAscii(MidText(line, start, kCodeColumnWidth));
  const bool fits =
      column.size() == kCodeColumnWidth ? column.back() == ' ' : column.size() >= kShortestCode;
  return fits && IsImportCodeText(TrimTrailingBlanks(column));
}

}  // namespace

std::optional<ImportedRows> ParseCheatText(std::string_view file) {
  // Rows hold code page 932 whatever the file was written in.
  const std::string decoded = TextFileToCp932(file);
  const std::string_view bytes = decoded;
  if (bytes.empty()) return std::nullopt;
  const std::vector<std::string_view> lines = TakeLines(bytes, kImportLineLimit);

  const bool marks = std::all_of(lines.begin(), lines.end(), HasMark);
  const std::size_t code_start = marks ? kMarkWidth : 0;
  // Codes are looked for only when some line is long enough to hold one.
  const bool long_line = std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
    return line.size() >= code_start + kShortestCode;
  });
  const bool codes =
      long_line && std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return HasCodeColumn(line, code_start);
      });
  const std::size_t comment_start = code_start + (codes ? kCodeColumnWidth : 0);
  const bool comments = std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
    return line.size() > comment_start;
  });

  ImportedRows rows(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    CheatRow& row = rows[i];
    row.mark = marks ? std::string{' ', line[0], ' '} : std::string(kMarkEnabled);
    if (codes) {
      std::string_view code = MidText(line, code_start, kCodeWidth);
      // A full-width code column ends in its padding; a shorter one is kept as it stands.
      if (code.size() == kCodeWidth) code = TrimTrailingBlanks(code);
      row.code = code;
    }
    if (comments) row.comment = MidText(line, comment_start);
  }
  return rows;
}

}  // namespace morvane
