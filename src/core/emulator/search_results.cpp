/*
 * Parses the search-address table file into records and reads the emulator's 40-byte search result
 * records. Each record holds a little-endian address at offset 0, its 8-digit lower-case
 * hexadecimal text at 4, and NUL-ended value texts at 13 and 25. IsWellFormedRecord ties the
 * number to the text, and IsScanRecord adds the value tests. ResultOfRecord and ResultLines turn
 * accepted records into "address:value" lines.
 */
#include "emulator/search_results.h"

#include "base/lines.h"
#include "base/little_endian.h"

namespace morvane {

std::vector<SearchAddressRecord> ParseSearchAddressFile(std::string_view bytes) {
  std::vector<SearchAddressRecord> records;
  if (bytes.empty()) return records;
  LineReader lines(bytes);
  std::string_view line;
  bool more = true;
  // The limit is checked before each record is added; once a line is missing, more stays false and
  // the record's remaining fields stay empty.
  while (more && records.size() < kMaxSearchTableRecords) {
    SearchAddressRecord& r = records.emplace_back();
    for (std::string* field : {&r.exe_name, &r.version_text, &r.unused, &r.address}) {
      more = more && lines.Next(line);
      if (more) field->assign(line);
    }
    // A copy of the reader looks ahead without consuming a line, so no empty record follows the
    // last line.
    std::string_view peek;
    LineReader rest = lines;
    more = more && rest.Next(peek);
  }
  return records;
}

namespace {

using Record = std::span<const std::uint8_t, kSearchRecordSize>;

constexpr bool IsLowerHexDigit(std::uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// True when a NUL stands at one of offsets first+1 .. first+7 and every byte from `first` up to
// it is a lower-case hexadecimal digit: a value text of 1 to 7 digits.
bool IsShortValue(Record record, std::size_t first) {
  // A NUL at first gives false, as do eight digits with no NUL; "1f" followed by a NUL at 13 gives
  // true.
  for (std::size_t i = first; i <= first + 7; ++i) {
    if (record[i] == 0) return i > first;
    if (!IsLowerHexDigit(record[i])) return false;
  }
  return false;
}

// Up to `size` bytes from `offset`, ended by the first NUL.
std::string TextAt(Record record, std::size_t offset, std::size_t size) {
  std::string text;
  for (std::size_t i = offset; i < offset + size && record[i] != 0; ++i) {
    text.push_back(static_cast<char>(record[i]));
  }
  return text;
}

}  // namespace

std::uint32_t SearchRecordAddress(Record record) { return LoadLe32(record.data()); }

bool IsWellFormedRecord(Record record) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::uint32_t address = SearchRecordAddress(record);
  // Nibbles are taken from the most significant down: address 0x02001234 must stand as "02001234"
  // at offsets 4..11.
  for (int i = 0; i < 8; ++i) {
    const char digit = kDigits[(address >> (28 - 4 * i)) & 0xF];
    if (record[4 + static_cast<std::size_t>(i)] != static_cast<std::uint8_t>(digit)) return false;
  }
  return true;
}

bool IsScanRecord(Record record) {
  // The single-byte tests come first, so && rejects most memory before the eight-digit comparison
  // and the value loops.
  return record[12] == 0 && IsLowerHexDigit(record[13]) && IsLowerHexDigit(record[25]) &&
         IsWellFormedRecord(record) && SearchRecordAddress(record) != 0 &&
         IsShortValue(record, 13) && IsShortValue(record, 25);
}

SearchResult ResultOfRecord(Record record) {
  return SearchResult{TextAt(record, 4, 8), TextAt(record, 13, 8), TextAt(record, 25, 8)};
}

std::vector<SearchResult> WalkSimpleRecords(std::span<const std::uint8_t> records) {
  std::vector<SearchResult> results;
  const std::size_t count = records.size() / kSearchRecordSize;
  bool started = false;
  // count rounds down, so trailing bytes short of a whole record are ignored; once started, a
  // well-formed record whose address is 0 is still taken.
  for (std::size_t n = 0; n < count; ++n) {
    const Record record = records.subspan(n * kSearchRecordSize).first<kSearchRecordSize>();
    const bool well_formed = IsWellFormedRecord(record);
    if (!started) {
      if (!well_formed || SearchRecordAddress(record) == 0) continue;
      started = true;
    } else if (!well_formed || record[4] == 0) {
      break;
    }
    results.push_back(ResultOfRecord(record));
  }
  return results;
}

std::string ResultLine(const SearchResult& result, DataPart part, std::string_view specified) {
  // Address "02001234" with old value "1f" and kOld gives "02001234:1f".
  std::string line = result.address + ":";
  switch (part) {
    case DataPart::kOld:
      line += result.old_value;
      break;
    case DataPart::kNew:
      line += result.new_value;
      break;
    case DataPart::kSpecified:
      line += specified;
      break;
  }
  return line;
}

std::vector<std::string> ResultLines(const std::vector<SearchResult>& results, DataPart part,
                                     std::string_view specified) {
  std::vector<std::string> lines;
  lines.reserve(results.size());
  for (const SearchResult& result : results) lines.push_back(ResultLine(result, part, specified));
  return lines;
}

}  // namespace morvane
