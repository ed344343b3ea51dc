#include "app/recent_files.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/config_files.h"
#include "base/lines.h"

namespace morvane {

namespace {

// The number of entries line 1 asks for when it is a decimal number (an optional sign, then
// digits), at most nine; anything else reads no entries.
int EntriesToRead(std::string_view count_text) {
  std::string_view digits = count_text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    // Only whether the number exceeds nine matters, so leading zeros and long runs of digits
    // are read without overflow.
    value = std::min(value * 10 + (c - '0'), RecentFiles::kEntries + 1);
  }
  if (negative) return 0;
  return std::min(value, RecentFiles::kEntries);
}

}  // namespace

RecentFiles ParseRecentFiles(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  RecentFiles recent;
  if (lines.empty()) return recent;
  recent.count_text = lines[0];
  const int count = EntriesToRead(recent.count_text);
  for (int i = 0; i < count && static_cast<std::size_t>(i + 1) < lines.size(); ++i) {
    recent.entries[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i + 1)];
  }
  return recent;
}

std::string FormatRecentFiles(const RecentFiles& recent) {
  std::string bytes = recent.count_text + "\r\n";
  for (const std::string& entry : recent.entries) bytes += entry + "\r\n";
  return bytes;
}

bool UpdateRecentFiles(RecentFiles& recent, const std::string& file_name) {
  // An empty name is no entry, and a name with a line break would split into two lines of
  // LatelyFiles.dat and shift every entry after it.
  if (file_name.empty() || file_name.find_first_of("\r\n") != std::string::npos) return false;
  auto& entries = recent.entries;
  if (entries[0] == file_name) return false;
  auto found = std::find(entries.begin() + 1, entries.end(), file_name);
  // Entries before the found one (or all but the last when it is new) move one place down.
  auto last_moved = found == entries.end() ? entries.end() - 1 : found;
  std::move_backward(entries.begin(), last_moved, last_moved + 1);
  entries[0] = file_name;
  auto first_empty =
      std::find_if(entries.begin(), entries.end(), [](const std::string& e) { return e.empty(); });
  recent.count_text = std::to_string(first_empty - entries.begin());
  return true;
}

bool RemoveRecentFile(RecentFiles& recent, int index) {
  if (index < 1 || index > RecentFiles::kEntries) return false;
  auto& entries = recent.entries;
  const auto removed = entries.begin() + (index - 1);
  if (removed->empty()) return false;
  std::move(removed + 1, entries.end(), removed);
  entries.back().clear();
  recent.count_text = std::to_string(
      std::find_if(entries.begin(), entries.end(), [](const std::string& e) { return e.empty(); }) -
      entries.begin());
  return true;
}

std::string RecentFileCaption(const RecentFiles& recent, int index) {
  return std::to_string(index) + "  " + recent.entries[static_cast<std::size_t>(index - 1)];
}

bool RecentFileEnabled(const RecentFiles& recent, int index) {
  return !recent.entries[static_cast<std::size_t>(index - 1)].empty();
}

}  // namespace morvane
