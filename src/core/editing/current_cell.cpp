#include "editing/current_cell.h"

namespace morvane {

bool MoveCurrentCell(Document& doc, int row, int column) {
  if (row < 1 || row > kMaxRows || column < 0 || column > 2) return false;
  GridCursor& cursor = doc.cursor;
  if (row == cursor.row && column == cursor.column) return false;
  RecordUndoStep(doc);
  cursor.row = row;
  cursor.column = column;
  cursor.top = row;
  cursor.bottom = row;
  return true;
}

bool SelectRows(Document& doc, GridState& state, int top, int bottom) {
  if (top < 1 || bottom > kMaxRows || top > bottom) return false;
  state.edit_mode = false;
  MoveCurrentCell(doc, top, doc.cursor.column);
  doc.cursor.top = top;
  doc.cursor.bottom = bottom;
  return true;
}

}  // namespace morvane
