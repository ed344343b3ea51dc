#pragma once

#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

/// The order SortRows puts the VBA raw codes in, by address.
enum class SortDirection {
  kUp,    ///< ascending
  kDown,  ///< descending
};

/// Sorts the selection (doc.cursor.top to doc.cursor.bottom) by the address of its VBA raw
/// codes ("Cheat" and " Code " rows), keeping rows with equal addresses in their order; every
/// other row (other code forms, invalid codes, comment-only and free rows) goes below them in
/// the reverse of its order. Sort selection ascending and descending (`mnuUpSortClick`,
/// `mnuDownSortClick`) run it. A one-row selection does nothing; otherwise an undo step is
/// recorded before, and after when there were at least two codes to sort. The last used row
/// ends as the highest used row, also when a used row was gathered below it.
GridCommandResult SortRows(Document& doc, SortDirection direction);

/// Sort all ascending / descending (`mnuAllUpSortClick`, `mnuAllDownSortClick`): selects rows
/// 1 to the last used row (not while a cell is edited: then the current selection is sorted),
/// runs SortRows, and puts the selection back, with the current cell on its top row.
GridCommandResult SortAllRows(Document& doc, const GridState& state, SortDirection direction);

}  // namespace morvane
