/*
 * Holds the 100 row texts beside their in-use flags, code count and highest used row, and keeps
 * all four in step. PlaceEntry and FreeRow adjust the count one row at a time, MoveRow moves texts
 * and flags together, and AssignEntries and Clear rebuild the bookkeeping.
 */
#include "model/cheat_list.h"

#include <algorithm>
#include <utility>

namespace morvane {

void CheatList::PlaceEntry(int r, CheatRow row) {
  rows_[Index(r)] = std::move(row);
  // Placing into a row already in use only replaces its texts; counting it again would push the
  // code count past the rows in use.
  if (in_use_[Index(r)] != 0) return;
  in_use_[Index(r)] = 1;
  ++code_count_;
  last_used_row_ = std::max(last_used_row_, r);
}

void CheatList::FreeRow(int r) {
  CheatRow& cells = rows_[Index(r)];
  cells.mark.clear();
  cells.code.clear();
  cells.comment.clear();
  if (in_use_[Index(r)] == 0) return;
  in_use_[Index(r)] = 0;
  --code_count_;
  // Freeing a row below the highest entry leaves a gap; only the highest one moves the mark.
  if (r == last_used_row_) last_used_row_ = HighestUsedFrom(r);
}

void CheatList::MoveRow(int from, int to) {
  if (from == to) return;
  // Rows r..s sit at indices r-1..s-1, so both ranges cover the two rows inclusive. Example:
  // moving row 3 to row 5 rotates indices 2..4 left, so row 3 lands in row 5 and rows 4 and 5 move
  // up to rows 3 and 4.
  const auto first = rows_.begin() + std::min(from, to) - 1;
  const auto last = rows_.begin() + std::max(from, to);
  const auto flags = in_use_.begin() + std::min(from, to) - 1;
  const auto flags_end = in_use_.begin() + std::max(from, to);
  if (from < to) {
    std::rotate(first, first + 1, last);
    std::rotate(flags, flags + 1, flags_end);
  } else {
    std::rotate(first, last - 1, last);
    std::rotate(flags, flags_end - 1, flags_end);
  }
  // A move can take the highest entry down or lift a lower one above it, so the rows are rescanned
  // from row 100.
  last_used_row_ = HighestUsedFrom(kMaxRows);
}

void CheatList::AssignEntries(const std::vector<CheatRow>& rows) {
  Clear();
  // Rows beyond 100 are dropped, and the kept ones fill 1..count without gaps, so count is also
  // the highest used row.
  const int count = static_cast<int>(std::min<std::size_t>(rows.size(), kMaxRows));
  for (int r = 1; r <= count; ++r) {
    rows_[Index(r)] = rows[Index(r)];
    in_use_[Index(r)] = 1;
  }
  code_count_ = count;
  last_used_row_ = count;
}

void CheatList::Clear() {
  for (CheatRow& row : rows_) {
    row.mark.clear();
    row.code.clear();
    row.comment.clear();
  }
  in_use_.fill(0);
  code_count_ = 0;
  last_used_row_ = 0;
}

int CheatList::FirstFreeRowFrom(int r) const {
  for (int x = std::clamp(r, 1, kMaxRows); x <= kMaxRows; ++x) {
    if (!InUse(x)) return x;
  }
  return 0;
}

int CheatList::HighestUsedFrom(int from) const {
  for (int r = std::min(from, kMaxRows); r >= 1; --r) {
    if (InUse(r)) return r;
  }
  return 0;
}

std::string CheatList::InvariantViolation() const {
  int count = 0;
  int highest = 0;
  for (int r = 1; r <= kMaxRows; ++r) {
    const CheatRow& row = Row(r);
    if (InUse(r)) {
      ++count;
      highest = r;
      if (row.mark.empty()) return "row " + std::to_string(r) + " is in use without a mark";
    } else if (!row.IsBlank()) {
      return "free row " + std::to_string(r) + " holds text";
    }
  }
  if (count != code_count_) {
    return "code count " + std::to_string(code_count_) + ", rows in use " + std::to_string(count);
  }
  if (highest != last_used_row_) {
    return "last used row " + std::to_string(last_used_row_) + ", highest in use " +
           std::to_string(highest);
  }
  return {};
}

}  // namespace morvane
