#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/ui_text.h"

namespace morvane {

/// Name of the emulator address table file in the program folder.
inline constexpr std::string_view kAddressTableFileName = "VbaAddress.dat";
/// The most records the table holds (its count and group numbers are one byte).
inline constexpr std::size_t kMaxAddressRecords = 255;
/// The most records taken from the file; the rest of the table is for the built-in ones.
inline constexpr std::size_t kMaxAddressFileRecords = 254;

/// One known emulator release: six texts as read from the file, converted only when used.
struct EmulatorAddressRecord {
  std::string exe_name;         ///< prefix of the version resource's "OriginalFileName"
  std::string version_text;     ///< release check text (in memory or "FileVersion")
  std::string version_address;  ///< hexadecimal: where the version text is in memory
  std::string count_address;    ///< hexadecimal: the cheat count byte
  std::string list_address;     ///< hexadecimal: the array of 100 cheat records
  std::string access_kind;      ///< decimal: odd = memory check; multiple of 3 = 84-byte records
  int group = 0;                ///< run of equal exe_name, numbered from 1

  bool operator==(const EmulatorAddressRecord&) const = default;
};

/// The emulator address table: loaded on first use and kept for the rest of the run.
struct EmulatorAddressTable {
  std::vector<EmulatorAddressRecord> records;
  bool loaded = false;
};

/// The ten built-in releases, newest first.
const std::vector<EmulatorAddressRecord>& BuiltInAddressRecords();
/// The content written when the file is missing: the built-in records, 60 lines separated by
/// CR LF, no line break after the last.
std::string DefaultAddressFileContent();

/// The records of a file: six lines each (a truncated last record reads its missing lines as
/// empty), at most kMaxAddressFileRecords; lines end at LF, a CR right before it dropped.
std::vector<EmulatorAddressRecord> ParseAddressFile(std::string_view bytes);
/// Numbers the runs of consecutive records with the same exe_name 1, 2, ...
void NumberGroups(std::vector<EmulatorAddressRecord>& records);
/// Appends each built-in record that no record equals in exe_name, version_text,
/// version_address and access_kind; appending stops once the table is full.
void MergeBuiltInRecords(std::vector<EmulatorAddressRecord>& records);

/// LoadEmulatorAddressTable: writes the default file when it is missing (even when the table is
/// loaded), then, unless loaded, reads the file, numbers the groups and merges the built-in
/// records. An empty file leaves the table empty and not loaded. Returns the error of creating
/// or reading the file; a file longer than kMaxListFileBytes is not read (EFBIG).
std::error_code LoadEmulatorAddressTable(EmulatorAddressTable& table,
                                         const std::filesystem::path& program_folder);

/// A hexadecimal field: one or more digits of either case whose value fits 32 bits.
std::optional<std::uint32_t> ParseHexField(std::string_view text);
/// A decimal field: an optional sign and one or more digits whose value fits 32 bits signed.
std::optional<std::int32_t> ParseDecimalField(std::string_view text);
/// "'%s' は整数ではありません" for a field `text` (code page 932) that is not a number, in
/// UTF-8; a hexadecimal field is shown with a leading "$".
UiText NotAnIntegerMessage(std::string_view text, bool hexadecimal);

/// The record check and layout that the access kind selects.
inline bool ChecksVersionInMemory(std::int32_t access_kind) { return access_kind % 2 != 0; }
/// True when the emulator's cheat records are 84 bytes long.
inline bool HasWideRecords(std::int32_t access_kind) { return access_kind % 3 == 0; }

}  // namespace morvane
