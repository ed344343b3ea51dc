#include "editing/row_commands.h"

#include <utility>

namespace morvane {

namespace {

// Moves rows from+1..last up by one row (texts and in-use flag) and empties row `last`.
void ShiftRowsUp(CheatList& list, int from, int last) {
  for (int x = from; x < last; ++x) {
    list.Row(x) = std::move(list.Row(x + 1));
    list.SetInUse(x, list.InUse(x + 1));
  }
  list.Row(last) = CheatRow{};
  list.SetInUse(last, false);
}

// The rule of Close up blank rows over rows top..bottom: each free row above the last used
// row is closed by moving everything below it up. The code count does not change.
void CloseUpBlankRowsIn(CheatList& list, int top, int bottom) {
  int last = list.last_used_row;
  for (int r = bottom; r >= top; --r) {
    if (!list.InUse(r) && r < last) {
      ShiftRowsUp(list, r, last);
      --last;
    }
  }
  list.last_used_row = last;
}

}  // namespace

void CloseUpAllBlankRows(Document& doc) {
  CheatList& list = doc.list;
  if (list.last_used_row <= 0) return;
  RecordUndoStep(doc);
  CloseUpBlankRowsIn(list, 1, list.last_used_row);
  RecordUndoStep(doc);
  if (list.last_used_row >= 1 && list.last_used_row < doc.cursor.row) {
    doc.cursor.row = list.last_used_row;
    doc.cursor.top = list.last_used_row;
    doc.cursor.bottom = list.last_used_row;
  }
}

}  // namespace morvane
