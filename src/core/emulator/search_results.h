#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"

namespace morvane {

/// Name of the search-result assistant's table file in the program folder.
inline constexpr std::string_view kSearchTableFileName = "VbaSearchAddress.dat";
/// Shown when that file is missing.
inline constexpr std::string_view kSearchTableMissingMessage =
    MORVANE_TEXT("morvane", "[VbaSearchAddress.dat]が見つかりません。");
/// The most records taken from the file.
inline constexpr std::size_t kMaxSearchTableRecords = 254;

/// One record of VbaSearchAddress.dat: four lines as read.
struct SearchAddressRecord {
  std::string exe_name;      ///< prefix of the version resource's "OriginalFileName"
  std::string version_text;  ///< prefix of "FileVersion" (simple method)
  std::string unused;        ///< line 3: read and kept
  std::string address;       ///< hexadecimal: the result record array (simple method)

  bool operator==(const SearchAddressRecord&) const = default;
};

/// The records of the file: four lines each (a truncated last record reads its missing lines as
/// empty), at most kMaxSearchTableRecords; lines end at LF, a CR right before it dropped.
std::vector<SearchAddressRecord> ParseSearchAddressFile(std::string_view bytes);

/// Size of one result record of the emulator's cheat search.
inline constexpr std::size_t kSearchRecordSize = 40;
/// The bytes of one result record.
using SearchRecordBytes = std::array<std::uint8_t, kSearchRecordSize>;
/// The most records the simple method reads, and the most results kept.
inline constexpr int kMaxSearchResults = 1000;
/// The scan stops once it has found this many records.
inline constexpr int kMaxScanResults = 999;

/// One accepted result: code page 932 texts as they stand in the record.
struct SearchResult {
  std::string address;    ///< 8 characters from offset 4
  std::string old_value;  ///< up to 8 characters from offset 13, up to the NUL
  std::string new_value;  ///< up to 8 characters from offset 25, up to the NUL

  bool operator==(const SearchResult&) const = default;
};

/// The address number of a record (offset 0, little-endian).
std::uint32_t SearchRecordAddress(std::span<const std::uint8_t, kSearchRecordSize> record);
/// True when the address number in 8 lower-case hexadecimal digits equals the address text.
bool IsWellFormedRecord(std::span<const std::uint8_t, kSearchRecordSize> record);
/// The scan's test of a record: byte 12 is NUL; bytes 13 and 25 are lower-case hexadecimal
/// digits; it is well-formed with a non-zero address; a NUL stands at one of offsets 14..20
/// with only such digits from 13 up to it, and at one of 26..32 with only digits from 25.
bool IsScanRecord(std::span<const std::uint8_t, kSearchRecordSize> record);
/// The texts of a record.
SearchResult ResultOfRecord(std::span<const std::uint8_t, kSearchRecordSize> record);

/// The simple method's walk over consecutive records: those before the first well-formed
/// record with a non-zero address are skipped; from it on each record is taken while it is
/// well-formed and its address text is not empty.
std::vector<SearchResult> WalkSimpleRecords(std::span<const std::uint8_t> records);

/// The part of a result put after the colon.
enum class DataPart { kOld, kNew, kSpecified };
/// address ":" value: the old value, the new value or `specified` (code page 932).
std::string ResultLine(const SearchResult& result, DataPart part, std::string_view specified);
/// The lines of all results in order.
std::vector<std::string> ResultLines(const std::vector<SearchResult>& results, DataPart part,
                                     std::string_view specified);

}  // namespace morvane
