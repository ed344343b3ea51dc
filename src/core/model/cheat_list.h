#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// Number of cheat rows a list holds (grid rows 1..100).
inline constexpr int kMaxRows = 100;

/// The longest text a user can type into a code or comment cell: the grid's line editor takes
/// no more characters. Replacing never makes a cell longer than this many bytes (code page 932,
/// so never more characters than the editor holds).
inline constexpr std::size_t kMaxCellLength = 32767;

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

/// The texts of all 100 rows, row 1 first.
using CheatRows = std::array<CheatRow, kMaxRows>;

/// The cheat list: 100 rows of texts and the bookkeeping kept beside them (in-use flags, code
/// count, last used row). Rows are numbered 1..100 as in the grid; row 0 (the header) is not
/// stored. The bookkeeping changes only through the operations below, each of which keeps it
/// consistent with the rows: the code count is the number of rows in use, the last used row
/// the highest of them (0 when none), and a free row has three empty texts.
class CheatList {
 public:
  /// Row r (1..100). Commands change an entry's texts through it; a row becomes an entry
  /// or free only through PlaceEntry and FreeRow.
  CheatRow& Row(int r) { return rows_[Index(r)]; }
  /// Row r (1..100).
  const CheatRow& Row(int r) const { return rows_[Index(r)]; }
  /// The texts of all rows.
  const CheatRows& rows() const { return rows_; }
  /// True when row r (1..100) holds an entry.
  bool InUse(int r) const { return in_use_[Index(r)] != 0; }
  /// The number of rows in use.
  int code_count() const { return code_count_; }
  /// The highest row in use, 0 when none.
  int last_used_row() const { return last_used_row_; }

  /// Puts an entry into row r, which becomes in use (it may already be). `row.mark` must be
  /// a state mark.
  void PlaceEntry(int r, CheatRow row);
  /// Empties row r and makes it free (it may already be).
  void FreeRow(int r);
  /// Moves row `from` to row `to`; the rows between shift by one towards `from`'s place.
  /// Texts and in-use flags move together; the code count stays, the last used row follows.
  void MoveRow(int from, int to);
  /// Makes `rows` the entries of rows 1..n (n at most 100) and every other row free.
  /// Each row must carry a state mark.
  void AssignEntries(const std::vector<CheatRow>& rows);
  /// Makes every row free and empty; the strings keep their buffers for reuse.
  void Clear();

  /// The first free row at or after row r (r is clamped to 1..100); 0 when there is none.
  int FirstFreeRowFrom(int r) const;
  /// True when the texts of all rows equal those of `other` (the bookkeeping is derived).
  bool SameTexts(const CheatList& other) const { return rows_ == other.rows_; }
  /// Empty when the bookkeeping agrees with the rows; otherwise what is wrong, for tests
  /// and fuzz targets that check the list after every command.
  std::string InvariantViolation() const;

 private:
  static std::size_t Index(int r) { return static_cast<std::size_t>(r - 1); }
  // The highest row in use at or below `from` (0 when none).
  int HighestUsedFrom(int from) const;

  CheatRows rows_{};
  std::array<std::uint8_t, kMaxRows> in_use_{};
  int code_count_ = 0;
  int last_used_row_ = 0;
};

}  // namespace morvane
