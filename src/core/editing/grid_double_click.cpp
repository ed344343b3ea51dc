#include "editing/grid_double_click.h"

#include <algorithm>
#include <string>

#include "editing/row_commands.h"

namespace morvane {

GridCommandResult DoubleClickStateCell(Document& doc, RowClipboard& clipboard, GridState& state,
                                       Prompter& prompter) {
  state.edit_mode = false;
  const int top = std::clamp(doc.cursor.top, 1, kMaxRows);
  if (!doc.list.InUse(top)) return {};
  CheatRow& row = doc.list.Row(top);
  if (row.mark == kMarkEnabled) {
    row.mark = kMarkDisabled;
    return {};
  }
  // Whether the entry is revived or removed is decided by the current row's texts, which is
  // the top row whenever the click made a single-row selection.
  const CheatRow& current = doc.list.Row(std::clamp(doc.cursor.row, 1, kMaxRows));
  if (!current.code.empty() || !current.comment.empty()) {
    row.mark = kMarkEnabled;
    return {};
  }
  return DeleteBlankInputRows(doc, clipboard, state, prompter);
}

}  // namespace morvane
