#include "textio/csv_import.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/text_encoding.h"
#include "textio/import_lines.h"

namespace morvane {

namespace {

// Fields beyond the third are counted but not kept.
constexpr std::size_t kKeptFields = 3;

struct CsvRecord {
  std::array<std::string, kKeptFields> fields;
  std::size_t count = 0;  ///< every field of the record, also those not kept

  // The field at `position`; a record that does not reach it has it empty.
  const std::string& Field(std::size_t position) const { return fields[position]; }
  void Add(std::string field) {
    if (count < kKeptFields) fields[count] = std::move(field);
    ++count;
  }
};

// The file's lines as the importers see them: each line followed by CR LF.
constexpr std::string_view kLineEnd = "\r\n";

// The lines of the file, walked one at a time (NextLine): a file of a million lines costs
// no list of them.
struct LineWalk {
  std::string_view bytes;
  std::string_view line;  ///< the current line
  std::size_t next = 0;   ///< where the line after it begins

  bool AtEnd() const { return next >= bytes.size(); }
  void Advance() { line = NextLine(bytes, next); }
};

// Reads the quoted field whose opening quote is walk.line[quote] up to its closing quote,
// which may lie on a later line. On success `field` holds the text between the quotes, and
// `walk` (on the closing quote's line) and `after` point just past the closing quote. False,
// with `walk` where it was, when no closing quote follows in the rest of the file.
bool ReadQuoted(LineWalk& walk, std::size_t quote, std::string& field, std::size_t& after) {
  std::string text;
  LineWalk k = walk;
  std::size_t from = quote + 1;
  while (true) {
    const std::string_view current = k.line;
    const std::size_t q = current.find('"', from);
    if (q == std::string_view::npos) {
      text += current.substr(from);
      text += kLineEnd;
      if (k.AtEnd()) return false;
      k.Advance();
      from = 0;
      continue;
    }
    text += current.substr(from, q - from);
    if (q + 1 < current.size() && current[q + 1] == '"') {
      text += '"';
      from = q + 2;
      continue;
    }
    walk = k;
    after = q + 1;
    field = std::move(text);
    return true;
  }
}

// The first `limit` records of the file, starting each at a line; a record ends at the end
// of the line its last field ends on.
std::vector<CsvRecord> ReadRecords(std::string_view bytes, std::size_t limit) {
  std::vector<CsvRecord> records;
  LineWalk walk{bytes, {}, 0};
  while (!walk.AtEnd() && records.size() < limit) {
    walk.Advance();
    CsvRecord& record = records.emplace_back();
    std::size_t pos = 0;
    while (pos < walk.line.size()) {
      std::string field;
      std::size_t after = 0;
      std::size_t stop = 0;  // the comma that ends the field, or the end of its line
      if (walk.line[pos] == '"' && ReadQuoted(walk, pos, field, after)) {
        stop = std::min(walk.line.find(',', after), walk.line.size());
        field += walk.line.substr(after, stop - after);
      } else if (walk.line[pos] == '"') {
        // An unclosed quote is no quoting: the field is the rest of the line, commas included.
        stop = walk.line.size();
        field = walk.line.substr(pos);
      } else {
        stop = std::min(walk.line.find(',', pos), walk.line.size());
        field = walk.line.substr(pos, stop - pos);
      }
      record.Add(std::move(field));
      // A comma as the line's last byte ends the last field without opening another.
      pos = stop + 1;
    }
  }
  return records;
}

enum class Column { kMark = 0, kCode = 1, kComment = 2 };

bool IsMarkLetter(std::string_view field) {
  return field.size() == 1 && (ToUpperAscii(field[0]) == 'E' || ToUpperAscii(field[0]) == 'D');
}

// The column a field position holds, judged from that field of every record.
Column RoleOf(const std::vector<CsvRecord>& records, std::size_t position) {
  const auto field = [&](const CsvRecord& record) -> std::string_view {
    return record.Field(position);
  };
  const bool marks_only = std::all_of(records.begin(), records.end(), [&](const CsvRecord& r) {
    return field(r).empty() || IsMarkLetter(field(r));
  });
  const bool some_mark = std::any_of(records.begin(), records.end(),
                                     [&](const CsvRecord& r) { return IsMarkLetter(field(r)); });
  if (marks_only && some_mark) return Column::kMark;

  // Only fields of a code's length are judged; the rest may hold anything.
  bool some_code = false;
  bool all_codes = true;
  for (const CsvRecord& record : records) {
    const std::size_t size = field(record).size();
    if (size != 11 && size != 13 && size != 16 && size != 17) continue;
    some_code = true;
    all_codes = all_codes && IsImportCodeText(field(record));
  }
  return some_code && all_codes ? Column::kCode : Column::kComment;
}

// The state mark of a mark field: its letter, either case, as " E " or " D ".
std::string MarkOf(std::string_view letter) {
  if (letter.empty()) return {};
  return std::string(ToUpperAscii(letter[0]) == 'E' ? kMarkEnabled : kMarkDisabled);
}

bool HasText(const CsvRecord& record) {
  return std::any_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return !field.empty(); });
}

}  // namespace

std::optional<ImportedRows> ParseCheatCsv(std::string_view file) {
  // Rows hold code page 932 whatever the file was written in.
  const std::string decoded = TextFileToCp932(file);
  const std::string_view bytes = decoded;
  if (bytes.empty()) return std::nullopt;
  // A quoted field may run on past the last record taken, so every line may be read.
  const std::vector<CsvRecord> records = ReadRecords(bytes, kImportLineLimit);

  std::size_t widest = 0;
  for (const CsvRecord& record : records) widest = std::max(widest, record.count);
  const std::size_t positions = std::min(widest, kKeptFields);
  std::array<Column, kKeptFields> roles{Column::kComment, Column::kComment, Column::kComment};
  for (std::size_t p = 0; p < positions; ++p) roles[p] = RoleOf(records, p);
  // A column is taken by its first position only; later ones fall back to comment.
  for (std::size_t p = 0; p < positions; ++p) {
    for (std::size_t later = p + 1; later < positions; ++later) {
      if (roles[later] == roles[p]) roles[later] = Column::kComment;
    }
  }

  ImportedRows rows(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CsvRecord& record = records[i];
    CheatRow& row = rows[i];
    // In position order, so that of two comment positions the later one is what stays.
    for (std::size_t p = 0; p < positions; ++p) {
      switch (roles[p]) {
        case Column::kMark:
          row.mark = MarkOf(record.Field(p));
          break;
        case Column::kCode:
          row.code = record.Field(p);
          break;
        case Column::kComment:
          row.comment = record.Field(p);
          break;
      }
    }
    // A record that holds some text but no mark letter, in a mark column or for want of one,
    // is an enabled entry: otherwise its texts would show in a row that no save writes.
    // Only a record without any text stays a free row.
    if (row.mark.empty() && HasText(record)) row.mark = kMarkEnabled;
  }
  return rows;
}

}  // namespace morvane
