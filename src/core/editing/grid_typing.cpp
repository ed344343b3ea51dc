/*
 * Applies one in-place edit to a copy of the row. From the copy it decides whether to take a free
 * row, free an emptied enabled entry, or only store the text.
 */
#include "editing/grid_typing.h"

#include <string>
#include <utility>

namespace morvane {

TypingEffect SetEditText(CheatList& list, int row, int column, std::string_view text) {
  if (row < 1 || row > kMaxRows || (column != 1 && column != 2)) return TypingEffect::kTextOnly;
  // Working on a copy means a free row that stays empty is never written to the list.
  CheatRow cells = list.Row(row);
  (column == 1 ? cells.code : cells.comment).assign(text);
  const bool has_text = !cells.code.empty() || !cells.comment.empty();
  if (!list.InUse(row)) {
    if (!has_text) return TypingEffect::kTextOnly;
    cells.mark = kMarkEnabled;
    list.PlaceEntry(row, std::move(cells));
    return TypingEffect::kRowTaken;
  }
  if (cells.mark != kMarkEnabled || has_text) {
    list.Row(row) = std::move(cells);
    return TypingEffect::kTextOnly;
  }
  list.FreeRow(row);
  return TypingEffect::kRowFreed;
}

}  // namespace morvane
