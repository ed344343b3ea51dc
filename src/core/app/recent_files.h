#pragma once

#include <array>
#include <string>

namespace morvane {

/// The recent-file list: a count text and nine entries (UTF-8 paths), most recent first.
struct RecentFiles {
  static constexpr int kEntries = 9;
  std::string count_text = "0";
  std::array<std::string, kEntries> entries{};  ///< an empty text is no entry

  bool operator==(const RecentFiles&) const = default;
};

}  // namespace morvane
