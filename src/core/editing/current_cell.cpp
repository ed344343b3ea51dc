/*
 * Keeps the grid cursor (the current cell plus the selected row range) in the document. It records
 * undo steps where a cell change calls for one and never touches the list itself.
 */
#include "editing/current_cell.h"

#include <algorithm>

namespace morvane {

bool MoveCurrentCell(Document& doc, int row, int column) {
  if (row < 1 || row > kMaxRows || column < 0 || column > 2) return false;
  GridCursor& cursor = doc.cursor;
  // Returning before RecordUndoStep leaves both the undo history and a multi-row selection as they
  // were.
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

void SelectWholeList(Document& doc) {
  doc.cursor.row = 1;
  doc.cursor.top = 1;
  // std::max keeps bottom at 1 when last_used_row gives 0.
  doc.cursor.bottom = std::max(doc.list.last_used_row(), 1);
}

}  // namespace morvane
