/*
 * Builds, parses and loads the table of emulator releases used to find a running emulator and its
 * cheat list. The built-in rows become records once, on first call, and serve both as the content
 * of a freshly written file and as the records merged in after parsing. LoadEmulatorAddressTable
 * ties these together: it writes the default file when absent, parses up to kMaxAddressFileRecords
 * records of six lines each, numbers the exe_name runs as groups and appends each built-in record
 * the file lacks. The field parsers convert texts only when a record is used, and
 * NotAnIntegerMessage reports a field that fails.
 */
#include "emulator/address_table.h"

#include <array>
#include <charconv>

#include "base/bounded_read.h"
#include "base/file_io.h"
#include "base/hex.h"
#include "base/lines.h"
#include "base/text_encoding.h"

namespace morvane {

const std::vector<EmulatorAddressRecord>& BuiltInAddressRecords() {
  // A function-local static filled by an immediately invoked lambda: the vector is built on the
  // first call only, and every later call returns the same object, so references into it stay
  // valid.
  static const std::vector<EmulatorAddressRecord> records = [] {
    struct Row {
      const char* version;
      const char* version_address;
      const char* count_address;
      const char* list_address;
      const char* kind;
    };
    // The fields stay texts, as they would appear in the file, so a file record and a built-in one
    // compare field by field.
    static constexpr std::array<Row, 10> kRows{{
        {"1, 8, 0, 599", "0", "00595c58", "00789800", "6"},
        {"1.7.2", "00779160", "00573814", "007673a0", "1"},
        {"1, 7, 1, 550", "0", "00549dd4", "0073d960", "2"},
        {"1, 7, 0, 500", "0", "00549d94", "0073d920", "2"},
        {"1, 6, 0, 470", "0", "00560674", "007c4e20", "2"},
        {"1, 5, 1, 400", "0", "005555f4", "007b9ce0", "2"},
        {"1, 5, 0, 341", "0", "0054c2f4", "007b09c0", "2"},
        {"1, 4, 0, 300", "0", "0051bc54", "0077fdc0", "2"},
        {"1, 3, 0, 200", "0", "0050f214", "00771c00", "2"},
        {"1, 2, 0, 150", "0", "0050a194", "006e13a0", "2"},
    }};
    std::vector<EmulatorAddressRecord> built_in;
    for (const Row& row : kRows) {
      // Every built-in record gets group 0 here; MergeBuiltInRecords sets the group of each one it
      // appends.
      built_in.push_back({"VisualBoyAdvance.exe", row.version, row.version_address,
                          row.count_address, row.list_address, row.kind, 0});
    }
    return built_in;
  }();
  return records;
}

std::string DefaultAddressFileContent() {
  std::string content;
  for (const EmulatorAddressRecord& r : BuiltInAddressRecords()) {
    // Fields go out in record order, six per record, with CR LF put before each field but the
    // first, so ten records give 60 lines joined by 59 separators and no trailing line break.
    for (const std::string* field : {&r.exe_name, &r.version_text, &r.version_address,
                                     &r.count_address, &r.list_address, &r.access_kind}) {
      if (!content.empty()) content += "\r\n";
      content += *field;
    }
  }
  return content;
}

std::vector<EmulatorAddressRecord> ParseAddressFile(std::string_view bytes) {
  std::vector<EmulatorAddressRecord> records;
  // An empty input gives no records without reaching NumberGroups.
  if (bytes.empty()) return records;
  LineReader lines(bytes);
  std::string_view line;
  bool more = true;
  // Stopping at kMaxAddressFileRecords lets the merge still append at least one built-in record
  // before the table reaches kMaxAddressRecords.
  while (more && records.size() < kMaxAddressFileRecords) {
    // The record is added before its lines are read, so a last record cut short is still kept,
    // with its unread fields left empty.
    EmulatorAddressRecord& r = records.emplace_back();
    for (std::string* field : {&r.exe_name, &r.version_text, &r.version_address, &r.count_address,
                               &r.list_address, &r.access_kind}) {
      // Past the end of the file a line reads as empty.
      more = more && lines.Next(line);
      // From the first failed read on, `more` stays false, so Next is not called again and the
      // remaining fields are not assigned.
      if (more) field->assign(line);
    }
    // The record just read may have used up the file.
    std::string_view peek;
    // A copy of the reader looks one line ahead without consuming it, so the next record starts at
    // that same line; with no line left the loop ends instead of adding an empty record.
    LineReader rest = lines;
    more = more && rest.Next(peek);
  }
  // Groups are numbered before the merge, which reads the last record's group to number what it
  // appends.
  NumberGroups(records);
  return records;
}

void NumberGroups(std::vector<EmulatorAddressRecord>& records) {
  int group = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Only adjacent records are compared, so names A, A, B, A give groups 1, 1, 2, 3.
    if (i == 0 || records[i].exe_name != records[i - 1].exe_name) ++group;
    records[i].group = group;
  }
}

void MergeBuiltInRecords(std::vector<EmulatorAddressRecord>& records) {
  for (const EmulatorAddressRecord& built_in : BuiltInAddressRecords()) {
    bool present = false;
    for (const EmulatorAddressRecord& r : records) {
      // count_address and list_address are not compared, so a file record of the same release with
      // other list addresses keeps the built-in one out.
      if (r.exe_name == built_in.exe_name && r.version_text == built_in.version_text &&
          r.version_address == built_in.version_address && r.access_kind == built_in.access_kind) {
        present = true;
        break;
      }
    }
    if (present) continue;
    // Once the table holds kMaxAddressRecords, no further built-in record is appended, even if
    // some are still unmatched.
    if (records.size() >= kMaxAddressRecords) break;
    EmulatorAddressRecord added = built_in;
    if (records.empty()) {
      added.group = 1;
    } else {
      const EmulatorAddressRecord& last = records.back();
      // The appended record joins the last record's group when it has the same exe_name, else
      // opens the next one; e.g. a last record in group 3 with another name gives group 4.
      added.group = last.exe_name == added.exe_name ? last.group : last.group + 1;
    }
    records.push_back(std::move(added));
  }
}

std::error_code LoadEmulatorAddressTable(EmulatorAddressTable& table,
                                         const std::filesystem::path& program_folder) {
  const std::filesystem::path path = program_folder / kAddressTableFileName;
  std::error_code error;
  // exists reports a failure through `error`; only a definite absence leads to writing the default
  // file.
  if (!std::filesystem::exists(path, error)) {
    if (error) return error;
    // A failed write is returned at once and nothing is read.
    if (std::error_code written = WriteFileAtomically(path, DefaultAddressFileContent())) {
      return written;
    }
  }
  if (table.loaded) return {};
  // A read error, such as a file over the size limit, is returned with the table left unchanged.
  const FileBytes file = ReadBoundedFile(path);
  if (file.error) return file.error;
  // An empty file leaves discovery off, and is looked at again by the next command.
  if (file.bytes.empty()) return {};
  // The parsed records replace any held before, and loaded is set only after the merge.
  table.records = ParseAddressFile(file.bytes);
  MergeBuiltInRecords(table.records);
  table.loaded = true;
  return {};
}

// Digits accumulate in 64 bits and the value is checked after each one, so "100000000" reaches
// 0x100000000 and fails while "FFFFFFFF" passes; leading zeros are allowed, since only the value
// is limited.
std::optional<std::uint32_t> ParseHexField(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFU) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// A plus is stripped by hand and a minus after it refused, so "+-5" fails while "-5" and "+5"
// pass; from_chars reports values outside int32 as out of range, which fails too.
std::optional<std::int32_t> ParseDecimalField(std::string_view text) {
  // from_chars takes a leading minus but no plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The empty check also covers a lone "+", which is empty once its sign is stripped.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The field's bytes are converted from code page 932 to UTF-8 and passed as a verbatim argument
// for %1.
UiText NotAnIntegerMessage(std::string_view text, bool hexadecimal) {
  return UiText(MORVANE_TEXT("morvane", "'%1' は整数ではありません"),
                {UiText::Verbatim(std::string(hexadecimal ? "$" : "") + Cp932ToUtf8(text))});
}

}  // namespace morvane
