#pragma once

#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

/// Moves the grid's current cell to (row, column), as a click, a key or a command moves it
/// (`CheatGridSelectCell`): an undo step is recorded first, so that whatever was typed or
/// toggled in the cell being left becomes a step of its own, and the selection becomes the
/// new row alone. When (row, column) already is the current cell nothing moves, nothing is
/// recorded and the selection stays. Rows outside 1..100 and columns outside 0..2 are
/// ignored. True when the cell moved.
bool MoveCurrentCell(Document& doc, int row, int column);

/// Selects rows top..bottom in row-select mode, as a click on row `top` extended to `bottom`
/// does: the current cell moves to row `top` (column kept) through MoveCurrentCell, then the
/// selection becomes top..bottom even when the current row did not move. Needs
/// 1 <= top <= bottom <= 100; anything else changes nothing and answers false.
bool SelectRows(Document& doc, GridState& state, int top, int bottom);

/// Selects rows 1 to the last used row (row 1 alone on an empty list) with the current cell
/// on row 1, as Select all does; records nothing.
void SelectWholeList(Document& doc);

}  // namespace morvane
