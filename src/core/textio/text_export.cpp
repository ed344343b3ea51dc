#include "textio/text_export.h"

#include "model/list_messages.h"
#include "textio/output_messages.h"

namespace morvane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// A code this long or shorter is padded so that the comment starts 18 bytes after it.
constexpr std::size_t kCodeColumnWidth = 18;

bool AllOff(const TextOutputOptions& options) {
  return !options.mark && !options.code && !options.comment;
}

// The mark letter of a state mark: its middle character.
std::string_view MarkLetter(const std::string& mark) {
  return std::string_view(mark).substr(mark.empty() ? 0 : 1, 1);
}

// A CSV field as written: as it is, unless a comma, quote or line break in it would make the
// import cut it apart.
void AppendCsvField(std::string& line, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (char ch : field) {
    if (ch == '"') line += '"';
    line += ch;
  }
  line += '"';
}

}  // namespace

Refusal TextOutputRefusal(const CheatList& list, const TextOutputOptions& options,
                          TextOutputCommand command) {
  if (list.code_count() == 0) return std::string(kNoCodeMessage);
  if (AllOff(options)) {
    return std::string(command == TextOutputCommand::kSaveTextName ? kTextOutputOffMessage
                                                                   : kCsvOutputOffMessage);
  }
  return std::nullopt;
}

std::string ExportCheatText(const CheatList& list, const TextOutputOptions& options) {
  std::string text;
  for (int r = 1; r <= kMaxRows; ++r) {
    if (!list.InUse(r)) continue;
    const CheatRow& row = list.Row(r);
    if (options.mark) {
      // The state mark without its leading blank ("E "), or the bare letter when it is the
      // only part of the line.
      text += MarkLetter(row.mark);
      if (options.code || options.comment) text += ' ';
    }
    if (options.code) {
      text += row.code;
      if (options.comment && row.code.size() < kCodeColumnWidth) {
        text.append(kCodeColumnWidth - row.code.size(), ' ');
      }
    }
    if (options.comment) text += row.comment;
    text += kLineEnd;
  }
  return text;
}

std::string ExportCheatCsv(const CheatList& list, const TextOutputOptions& options) {
  std::string text;
  for (int r = 1; r <= list.last_used_row(); ++r) {
    if (list.InUse(r)) {
      const CheatRow& row = list.Row(r);
      bool first = true;
      const auto separate = [&] {
        if (!first) text += ',';
        first = false;
      };
      if (options.mark) {
        separate();
        text += MarkLetter(row.mark);
      }
      if (options.code) {
        separate();
        AppendCsvField(text, row.code);
      }
      if (options.comment) {
        separate();
        AppendCsvField(text, row.comment);
      }
    }
    text += kLineEnd;
  }
  return text;
}

}  // namespace morvane
