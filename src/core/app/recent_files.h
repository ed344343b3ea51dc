#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvane {

/// The recent-file list: a count text and nine entries (UTF-8 paths), most recent first.
struct RecentFiles {
  static constexpr int kEntries = 9;
  std::string count_text = "0";
  std::array<std::string, kEntries> entries{};  ///< an empty text is no entry

  bool operator==(const RecentFiles&) const = default;
};

/// Name of the recent-file list in the program folder.
inline constexpr std::string_view kRecentFilesFileName = "LatelyFiles.dat";
/// LatelyFiles.dat as created on the first start: "0" and nine empty lines.
inline constexpr std::string_view kFreshRecentFilesBytes =
    "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

/// Reads LatelyFiles.dat: line 1 is the count text; when it is a decimal number greater than 0,
/// that many further lines (at most 9) become entries 1, 2, ...; otherwise no entry is read.
RecentFiles ParseRecentFiles(std::string_view bytes);
/// LatelyFiles.dat for `recent`: the count text and the nine entries, each ended by CR LF.
std::string FormatRecentFiles(const RecentFiles& recent);

/// Moves `file_name` to the front of the list and recounts; false when nothing changed
/// (it already was entry 1, or it cannot be kept in the line-based file).
bool UpdateRecentFiles(RecentFiles& recent, const std::string& file_name);

/// Takes entry `index` (1..9) out of the list: the entries after it move up one place and
/// the count follows. False when there is no such entry.
bool RemoveRecentFile(RecentFiles& recent, int index);

/// Caption of recent-file item `index` (1..9): the digit, two blanks and the entry.
std::string RecentFileCaption(const RecentFiles& recent, int index);
/// Whether recent-file item `index` (1..9) is enabled: its entry is not empty.
bool RecentFileEnabled(const RecentFiles& recent, int index);

}  // namespace morvane
