#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

/// Number of cheat rows a list holds (grid rows 1..100).
inline constexpr int kMaxRows = 100;

/// State marks of column 0: three characters with a blank on each side.
inline constexpr std::string_view kMarkEnabled = " E ";
inline constexpr std::string_view kMarkDisabled = " D ";

/// The three cell texts of one grid row, as code page 932 bytes.
struct CheatRow {
  std::string mark;     ///< column 0: " E ", " D " or empty for a free row
  std::string code;     ///< column 1: the code text
  std::string comment;  ///< column 2: the comment

  bool operator==(const CheatRow&) const = default;
  /// True when all three texts are empty.
  bool IsBlank() const { return mark.empty() && code.empty() && comment.empty(); }
};

/// The cheat list: 100 rows of texts and the bookkeeping kept beside them.
/// Rows are numbered 1..100 as in the grid; row 0 (the header) is not stored.
struct CheatList {
  std::array<CheatRow, kMaxRows> rows{};
  std::array<std::uint8_t, kMaxRows> in_use{};  ///< 1 when the row holds an entry
  int code_count = 0;                           ///< rows whose in-use flag is 1
  int last_used_row = 0;                        ///< highest row in use, 0 when none

  /// Row r, 1-based.
  CheatRow& Row(int r) { return rows[static_cast<std::size_t>(r - 1)]; }
  /// Row r, 1-based.
  const CheatRow& Row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }
  /// In-use flag of row r, 1-based.
  bool InUse(int r) const { return in_use[static_cast<std::size_t>(r - 1)] != 0; }
  /// Sets the in-use flag of row r, 1-based, without touching the counters.
  void SetInUse(int r, bool used) { in_use[static_cast<std::size_t>(r - 1)] = used ? 1 : 0; }

  /// True when the texts of all rows equal those of `other` (flags and counters ignored).
  bool SameTexts(const CheatList& other) const { return rows == other.rows; }
  /// Recomputes code_count and last_used_row from the in-use flags.
  void RecountFromFlags();
};

}  // namespace morvane
