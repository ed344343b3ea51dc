#include "editing/row_commands.h"

#include <algorithm>
#include <utility>

#include "editing/current_cell.h"

namespace morvane {

namespace {

// The selected rows, top..bottom, kept within the list whatever the view handed over.
struct RowRange {
  int top;
  int bottom;
  int Height() const { return bottom - top + 1; }
};

RowRange SelectedRows(const Document& doc) {
  const int top = std::clamp(doc.cursor.top, 1, kMaxRows);
  return {top, std::clamp(doc.cursor.bottom, top, kMaxRows)};
}

// Rows 1..last used row, or nothing (top > bottom) on an empty list.
RowRange AllUsedRows(const Document& doc) { return {1, doc.list.last_used_row()}; }

void CopyUsedRows(const CheatList& list, RowRange rows, RowClipboard& clipboard) {
  clipboard.rows.clear();
  for (int r = rows.top; r <= rows.bottom; ++r) {
    if (list.InUse(r)) clipboard.rows.push_back(list.Row(r));
  }
}

void CutUsedRows(CheatList& list, RowRange rows, RowClipboard& clipboard) {
  CopyUsedRows(list, rows, clipboard);
  for (int r = rows.top; r <= rows.bottom; ++r) list.FreeRow(r);
}

void FreeRows(CheatList& list, RowRange rows) {
  for (int r = rows.top; r <= rows.bottom; ++r) list.FreeRow(r);
}

// After the rows of `gap` were freed: the rows below it, up to the last used row, move up by
// the gap's height, so the free rows end below the last used row.
void CloseGap(CheatList& list, RowRange gap) {
  const int last = list.last_used_row();
  if (last <= gap.bottom) return;
  for (int r = gap.bottom + 1; r <= last; ++r) list.MoveRow(r, r - gap.Height());
}

// Each free row of `rows` above the last used row is closed by moving it below the last
// used row, so everything under it moves up one. Bottom to top, as the last used row drops
// with each closed row.
void CloseUpBlankRowsIn(CheatList& list, RowRange rows) {
  for (int r = rows.bottom; r >= rows.top; --r) {
    if (!list.InUse(r) && r < list.last_used_row()) list.MoveRow(r, list.last_used_row());
  }
}

// The labels the commands rewrite: those that can change the code count refresh both
// counters and the code type; those that only shift rows, the line count and the code type.
constexpr StatusLabelSet kCountersAndType{
    .code_type = true, .code_count = true, .line_count = true};
constexpr StatusLabelSet kLinesAndType{.code_type = true, .line_count = true};
// Move up and down: the line count and the current row.
constexpr StatusLabelSet kLinesAndRow{.row = true, .line_count = true};

// Runs `change` between two undo recordings: the first makes a pending edit its own step,
// the second records the command's change.
template <typename Change>
GridCommandResult Recorded(Document& doc, StatusLabelSet labels, Change change) {
  RecordUndoStep(doc);
  change();
  RecordUndoStep(doc);
  return {.clipboard_text = {}, .labels = labels};
}

}  // namespace

GridCommandResult CopyRows(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                           Prompter& /*prompter*/) {
  CopyUsedRows(doc.list, SelectedRows(doc), clipboard);
  return {};
}

GridCommandResult CutRows(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                          Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType,
                  [&] { CutUsedRows(doc.list, SelectedRows(doc), clipboard); });
}

GridCommandResult PasteRows(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                            Prompter& prompter) {
  int placed = 0;
  int first = 0;
  int last = 0;
  GridCommandResult result = Recorded(doc, kCountersAndType, [&] {
    CheatList& list = doc.list;
    int row = SelectedRows(doc).top;
    for (const CheatRow& entry : clipboard.rows) {
      if (list.InUse(row)) {
        row = row < kMaxRows ? list.FirstFreeRowFrom(row + 1) : 0;
        if (row == 0) {
          prompter.Message(kNoMoreCodesMessage);
          return;
        }
      }
      list.PlaceEntry(row, entry);
      if (placed++ == 0) first = row;
      last = row;
    }
  });
  if (placed > 0) result.filled_rows = std::make_pair(first, last);
  result.not_entered = static_cast<int>(clipboard.rows.size()) - placed;
  return result;
}

GridCommandResult DeleteRows(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                             Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType, [&] { FreeRows(doc.list, SelectedRows(doc)); });
}

GridCommandResult CopyAllRows(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                              Prompter& /*prompter*/) {
  CopyUsedRows(doc.list, AllUsedRows(doc), clipboard);
  return {};
}

GridCommandResult CutAllRows(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                             Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType,
                  [&] { CutUsedRows(doc.list, AllUsedRows(doc), clipboard); });
}

GridCommandResult DeleteAllRows(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                                Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType, [&] { FreeRows(doc.list, AllUsedRows(doc)); });
}

GridCommandResult DeleteBlankInputRows(Document& doc, RowClipboard& /*clipboard*/,
                                       GridState& /*state*/, Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType, [&] {
    const RowRange rows = SelectedRows(doc);
    for (int r = rows.bottom; r >= rows.top; --r) {
      const CheatRow& row = doc.list.Row(r);
      if (!row.mark.empty() && row.code.empty() && row.comment.empty()) doc.list.FreeRow(r);
    }
  });
}

GridCommandResult CloseUpBlankRows(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                                   Prompter& /*prompter*/) {
  return Recorded(doc, kLinesAndType, [&] { CloseUpBlankRowsIn(doc.list, SelectedRows(doc)); });
}

GridCommandResult CutAndCloseUp(Document& doc, RowClipboard& clipboard, GridState& /*state*/,
                                Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType, [&] {
    const RowRange rows = SelectedRows(doc);
    CutUsedRows(doc.list, rows, clipboard);
    CloseGap(doc.list, rows);
  });
}

GridCommandResult DeleteAndCloseUp(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                                   Prompter& /*prompter*/) {
  return Recorded(doc, kCountersAndType, [&] {
    const RowRange rows = SelectedRows(doc);
    FreeRows(doc.list, rows);
    CloseGap(doc.list, rows);
  });
}

void CloseUpAllBlankRows(Document& doc) {
  CheatList& list = doc.list;
  RecordUndoStep(doc);
  if (list.last_used_row() == 0) return;
  CloseUpBlankRowsIn(list, {1, list.last_used_row()});
  RecordUndoStep(doc);
  const int last = list.last_used_row();
  if (last < doc.cursor.row) MoveCurrentCell(doc, last, doc.cursor.column);
}

GridCommandResult CloseUpAllBlankRows(Document& doc, RowClipboard& /*clipboard*/,
                                      GridState& /*state*/, Prompter& /*prompter*/) {
  // An empty list stops the command before any label is touched.
  const bool any_rows = doc.list.last_used_row() != 0;
  CloseUpAllBlankRows(doc);
  if (!any_rows) return {};
  return {.clipboard_text = {}, .labels = kLinesAndType};
}

GridCommandResult InsertBlankRows(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                                  Prompter& prompter) {
  CheatList& list = doc.list;
  const RowRange rows = SelectedRows(doc);
  const int last = list.last_used_row();
  if (rows.top <= last) {
    if (last + rows.Height() > kMaxRows) {
      prompter.Message(kInsertOverflowMessage);
      return {};
    }
    // Rows last+1..last+height are free: each turn brings the lowest of them up to the top
    // of the selection, pushing the block below it down one.
    for (int i = 0; i < rows.Height(); ++i) list.MoveRow(last + rows.Height(), rows.top);
  }
  RecordUndoStep(doc);
  return {.clipboard_text = {}, .labels = kLinesAndType};
}

namespace {

// Move up of the selected block: it swaps places with the row above it and the selection
// (with the current cell on its top row) follows. False at row 1.
bool MoveBlockUp(Document& doc) {
  const RowRange rows = SelectedRows(doc);
  if (rows.top <= 1) return false;
  doc.list.MoveRow(rows.top - 1, rows.bottom);
  doc.cursor.row = rows.top - 1;
  doc.cursor.top = rows.top - 1;
  doc.cursor.bottom = rows.bottom - 1;
  return true;
}

// The mirror image of MoveBlockUp. False at row 100.
bool MoveBlockDown(Document& doc) {
  const RowRange rows = SelectedRows(doc);
  if (rows.bottom >= kMaxRows) return false;
  doc.list.MoveRow(rows.bottom + 1, rows.top);
  doc.cursor.row = rows.top + 1;
  doc.cursor.top = rows.top + 1;
  doc.cursor.bottom = rows.bottom + 1;
  return true;
}

}  // namespace

GridCommandResult MoveRowsUp(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                             Prompter& /*prompter*/) {
  if (!MoveBlockUp(doc)) return {};
  return {.clipboard_text = {}, .labels = kLinesAndRow};
}

GridCommandResult MoveRowsDown(Document& doc, RowClipboard& /*clipboard*/, GridState& /*state*/,
                               Prompter& /*prompter*/) {
  if (!MoveBlockDown(doc)) return {};
  return {.clipboard_text = {}, .labels = kLinesAndRow};
}

GridCommandResult DropRowBlock(Document& doc, int start_row, int drop_row) {
  if (start_row < 1 || start_row > kMaxRows || drop_row == start_row) return {};
  // Over the header or below the last cell the distance still counts, so such a drop ends at
  // row 1 like any drop far enough up.
  bool moved = false;
  for (int d = drop_row - start_row; d > 0 && MoveBlockDown(doc); --d) moved = true;
  for (int d = start_row - drop_row; d > 0 && MoveBlockUp(doc); --d) moved = true;
  RecordUndoStep(doc);
  if (!moved) return {};
  return {.clipboard_text = {}, .labels = kLinesAndRow};
}

GridCommandResult SelectAllRows(Document& doc, RowClipboard& /*clipboard*/, GridState& state,
                                Prompter& /*prompter*/) {
  if (!state.edit_mode) SelectWholeList(doc);
  return {};
}

}  // namespace morvane
