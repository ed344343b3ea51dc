#pragma once

#include <string_view>

#include "base/prompter.h"
#include "base/ui_text.h"
#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

// The row commands of the grid. Each works on the rows of the selection (doc.cursor.top to
// doc.cursor.bottom) or, for the "all" variants, on rows 1 to the last used row, keeps the
// list's bookkeeping consistent and records its undo steps itself: Cut, Paste, Delete, both
// close-ups, the close-up variants of Cut and Delete, All cut, All delete and Delete rows with
// blank input record before and after the change (a pending edit becomes its own step);
// Insert records only after; Copy, All copy, Move up/down and Select all record nothing.
// All share one signature, so that the menus and the command line can dispatch alike. The
// caller refreshes the grid and the status labels (RefreshStatus) afterwards.

/// "これ以上コードを入力できません": Paste found no free row for a clipboard entry.
inline constexpr std::string_view kNoMoreCodesMessage =
    MORVANE_TEXT("morvane", "これ以上コードを入力できません");
/// "列の数が100を越えてしまうため挿入できません": Insert would push a used row past row 100.
inline constexpr std::string_view kInsertOverflowMessage =
    MORVANE_TEXT("morvane", "列の数が100を越えてしまうため挿入できません");

/// Copy (`popCopyClick`): the used rows of the selection, packed, replace the row clipboard.
GridCommandResult CopyRows(Document& doc, RowClipboard& clipboard, GridState& state,
                           Prompter& prompter);
/// Cut (`popCutClick`): Copy, then the copied rows become free; no row moves.
GridCommandResult CutRows(Document& doc, RowClipboard& clipboard, GridState& state,
                          Prompter& prompter);
/// Paste (`popPasteClick`): the clipboard entries fill the free rows at and below the
/// selection's top row in order, skipping used rows; when the rows run out, the message
/// kNoMoreCodesMessage and the entries placed so far stay. The clipboard is kept. The result
/// names the first and last row filled and counts the entries left out.
GridCommandResult PasteRows(Document& doc, RowClipboard& clipboard, GridState& state,
                            Prompter& prompter);
/// Delete (`popDeleteClick`): the rows of the selection become free; the clipboard is kept.
GridCommandResult DeleteRows(Document& doc, RowClipboard& clipboard, GridState& state,
                             Prompter& prompter);
/// All copy (`mnuAllCopyClick`): Copy over rows 1 to the last used row.
GridCommandResult CopyAllRows(Document& doc, RowClipboard& clipboard, GridState& state,
                              Prompter& prompter);
/// All cut (`mnuAllCutClick`): Cut over rows 1 to the last used row; the list ends empty.
GridCommandResult CutAllRows(Document& doc, RowClipboard& clipboard, GridState& state,
                             Prompter& prompter);
/// All delete (`mnuAllDeleteClick`): every row becomes free; the clipboard is kept.
GridCommandResult DeleteAllRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                Prompter& prompter);
/// Delete rows with blank input (`popSpaceColumnDeleteClick`): each entry of the selection
/// whose code and comment are both empty becomes free (the " D " rows typing leaves behind).
GridCommandResult DeleteBlankInputRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                       Prompter& prompter);
/// Close up blank rows (`popSpacePlugClick`): each free row of the selection above the last
/// used row is closed by moving the rows below it up one.
GridCommandResult CloseUpBlankRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                   Prompter& prompter);
/// Cut and close up (`popCutAndPlugClick`): Cut, then the rows below the selection move up
/// by the selection's height.
GridCommandResult CutAndCloseUp(Document& doc, RowClipboard& clipboard, GridState& state,
                                Prompter& prompter);
/// Delete and close up (`popDeleteAndPlugClick`): Delete, then the rows below the selection
/// move up by the selection's height.
GridCommandResult DeleteAndCloseUp(Document& doc, RowClipboard& clipboard, GridState& state,
                                   Prompter& prompter);
/// Close up all blank rows (`mnuAllSpacePlugClick`, also run by the .clt writer when the user
/// agrees to close up before saving): the used rows move up to rows 1..code count in their
/// old order. When the last used row ends above the current row, the current cell moves to
/// it (MoveCurrentCell). Nothing but the recording happens on an empty list.
void CloseUpAllBlankRows(Document& doc);
/// Close up all blank rows as a grid command (`mnuAllSpacePlugClick`).
GridCommandResult CloseUpAllBlankRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                      Prompter& prompter);
/// Insert blank rows (`popSpaceInsertClick`): as many free rows as the selection is high are
/// opened at its top; the message kInsertOverflowMessage, and nothing changes or is recorded,
/// when a used row would pass row 100.
GridCommandResult InsertBlankRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                  Prompter& prompter);
/// Move up (`popMoveUpClick`): the selected block swaps places with the row above it; the
/// selection follows and the current cell goes to its top row. Nothing at row 1.
GridCommandResult MoveRowsUp(Document& doc, RowClipboard& clipboard, GridState& state,
                             Prompter& prompter);
/// Move down (`popMoveDownClick`): the mirror image of Move up; nothing at row 100.
GridCommandResult MoveRowsDown(Document& doc, RowClipboard& clipboard, GridState& state,
                               Prompter& prompter);
/// The drop of a right-button drag of the selected block (`CheatGridMouseUp`), picked up on
/// row `start_row` and let go over row `drop_row` (0 over the header, -1 over no cell): the
/// block moves by drop_row - start_row rows with Move down or Move up, one row at a time and
/// within rows 1..100, and then one undo step is recorded for the whole move. Nothing happens
/// when start_row is not a list row or equals drop_row. The labels are those of the moves.
GridCommandResult DropRowBlock(Document& doc, int start_row, int drop_row);
/// Select all (`popAllSelectClick`), in row-select mode only: rows 1 to the last used row
/// (row 1 alone on an empty list) with the current cell on row 1.
GridCommandResult SelectAllRows(Document& doc, RowClipboard& clipboard, GridState& state,
                                Prompter& prompter);

}  // namespace morvane
