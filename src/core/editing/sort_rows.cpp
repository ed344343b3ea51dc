#include "editing/sort_rows.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/hex.h"
#include "editing/current_cell.h"
#include "model/classify.h"

namespace morvane {

namespace {

// One row of the selection while it is sorted: its texts and in-use flag travel together.
struct SortPosition {
  CheatRow row;
  bool used = false;
  std::uint32_t address = 0;  // the key; read only for VBA raw codes
};

bool IsVbaRawCode(std::string_view code) {
  const std::string_view label = ClassifyCode(code);
  return label == kLabelCheat || label == kLabelCode;
}

bool OutOfOrder(std::uint32_t upper, std::uint32_t lower, SortDirection direction) {
  return direction == SortDirection::kUp ? upper > lower : upper < lower;
}

}  // namespace

GridCommandResult SortRows(Document& doc, SortDirection direction) {
  GridCommandResult result;
  const int top = std::max(doc.cursor.top, 1);
  const int bottom = std::min(doc.cursor.bottom, kMaxRows);
  if (top >= bottom) return result;
  RecordUndoStep(doc);

  // Codes fill the positions from the front in their order, every other row fills them from
  // the back, so those rows end below the codes in reverse order.
  CheatList& list = doc.list;
  std::vector<SortPosition> positions(static_cast<std::size_t>(bottom - top + 1));
  std::size_t codes = 0;
  std::size_t others = positions.size();
  for (int r = top; r <= bottom; ++r) {
    const CheatRow& row = list.Row(r);
    if (IsVbaRawCode(row.code)) {
      // The key is the address as an unsigned 32-bit number, so 80000000 and up sort above.
      positions[codes++] = {row, list.InUse(r), HexValue(std::string_view(row.code).substr(0, 8))};
    } else {
      positions[--others] = {row, list.InUse(r), 0};
    }
  }
  if (codes < 2) return result;  // nothing changed yet: the list stays as it was

  // Insertion sort by adjacent swaps: equal addresses are never swapped, so the sort is
  // stable, and at most 100 rows keep it quick enough.
  for (std::size_t i = 1; i < codes; ++i) {
    for (std::size_t j = i;
         j >= 1 && OutOfOrder(positions[j - 1].address, positions[j].address, direction); --j) {
      std::swap(positions[j - 1], positions[j]);
    }
  }

  // Written back through the list, which keeps the code count and the last used row. The
  // last used row thus becomes the highest used row: a used row gathered at the bottom of a
  // selection that reaches past the old last used row stays within the list the writer saves.
  for (int r = top; r <= bottom; ++r) {
    SortPosition& position = positions[static_cast<std::size_t>(r - top)];
    if (position.used) {
      list.PlaceEntry(r, std::move(position.row));
    } else {
      list.FreeRow(r);
    }
  }
  RecordUndoStep(doc);
  result.labels.line_count = true;
  result.labels.code_type = true;
  return result;
}

GridCommandResult SortAllRows(Document& doc, const GridState& state, SortDirection direction) {
  const GridCursor remembered = doc.cursor;
  // Select all; while a cell is edited it does nothing and the current selection is sorted.
  if (!state.edit_mode) SelectWholeList(doc);
  GridCommandResult result = SortRows(doc, direction);
  // The selection comes back; setting it puts the current cell on its top row, which records
  // nothing.
  doc.cursor.top = remembered.top;
  doc.cursor.bottom = remembered.bottom;
  doc.cursor.row = remembered.top;
  result.labels.code_type = true;
  if (doc.cursor.row != remembered.row) result.labels.row = true;
  return result;
}

}  // namespace morvane
