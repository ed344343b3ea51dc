#include "editing/row_commands.h"

namespace morvane {

namespace {

// The rule of Close up blank rows over rows top..bottom: each free row above the last used
// row is closed by moving it below the last used row, so everything under it moves up one.
void CloseUpBlankRowsIn(CheatList& list, int top, int bottom) {
  for (int r = bottom; r >= top; --r) {
    if (!list.InUse(r) && r < list.last_used_row()) list.MoveRow(r, list.last_used_row());
  }
}

}  // namespace

void CloseUpAllBlankRows(Document& doc) {
  CheatList& list = doc.list;
  if (list.last_used_row() <= 0) return;
  RecordUndoStep(doc);
  CloseUpBlankRowsIn(list, 1, list.last_used_row());
  RecordUndoStep(doc);
  const int last = list.last_used_row();
  if (last >= 1 && last < doc.cursor.row) {
    doc.cursor.row = last;
    doc.cursor.top = last;
    doc.cursor.bottom = last;
  }
}

}  // namespace morvane
