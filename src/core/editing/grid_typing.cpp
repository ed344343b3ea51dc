#include "editing/grid_typing.h"

#include <algorithm>
#include <string>

namespace morvane {

void RecomputeLastUsedRow(CheatList& list, int from) {
  for (int r = std::min(from, kMaxRows); r >= 1; --r) {
    if (list.InUse(r)) {
      list.last_used_row = r;
      return;
    }
  }
  list.last_used_row = 0;
}

TypingEffect SetEditText(CheatList& list, int row, int column, std::string_view text) {
  if (row < 1 || row > kMaxRows || (column != 1 && column != 2)) return TypingEffect::kTextOnly;
  CheatRow& cells = list.Row(row);
  (column == 1 ? cells.code : cells.comment).assign(text);
  const bool has_text = !cells.code.empty() || !cells.comment.empty();
  if (!list.InUse(row)) {
    if (!has_text) return TypingEffect::kTextOnly;
    list.SetInUse(row, true);
    cells.mark = kMarkEnabled;
    ++list.code_count;
    list.last_used_row = std::max(list.last_used_row, row);
    return TypingEffect::kRowTaken;
  }
  if (cells.mark != kMarkEnabled || has_text) return TypingEffect::kTextOnly;
  cells = CheatRow{};
  list.SetInUse(row, false);
  --list.code_count;
  // Only the highest entry moves the last used row; freeing a row below it leaves a gap.
  if (row == list.last_used_row) RecomputeLastUsedRow(list, row);
  return TypingEffect::kRowFreed;
}

}  // namespace morvane
