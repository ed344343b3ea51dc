#pragma once

#include "base/prompter.h"
#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

/// A double click on the state column (`CheatGridDblClick` over column 0): the grid returns
/// to row-select mode and the entry in the selection's top row toggles " E " <-> " D ". A
/// " D " entry comes back as " E " only when the current row has a code or a comment; when
/// both are empty the selection's blank-input rows are deleted instead (DeleteBlankInputRows,
/// with its undo recordings), which is how a disabled row emptied by typing goes away. A free
/// row is left alone. The toggle itself records nothing: the next recording picks it up.
GridCommandResult DoubleClickStateCell(Document& doc, RowClipboard& clipboard, GridState& state,
                                       Prompter& prompter);

}  // namespace morvane
