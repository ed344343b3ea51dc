#pragma once

#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

// The state and case commands. Each works on the rows of the selection (doc.cursor.top to
// doc.cursor.bottom) or, for the "all" variants, on rows 1 to the last used row, and records
// its undo steps itself. The result names the status labels to rewrite.

/// On (`popOnClick`): each used row of the selection gets " E ", unless its code and
/// comment are both empty: then the row is freed. Records an undo step after.
GridCommandResult EnableRows(Document& doc);
/// Off (`popOffClick`): each used row of the selection gets " D ". Records an undo step
/// after; no label changes.
GridCommandResult DisableRows(Document& doc);
/// Reverse (`popReverseClick`): " E " rows of the selection become " D ", " D " rows are
/// enabled as On does; free rows stay free. Records an undo step after.
GridCommandResult ReverseRows(Document& doc);
/// Code to upper case (`popCheatCodeUpperCaseClick`): the single-byte letters of each code in
/// the selection become upper case; two-byte characters stay. Records an undo step after.
GridCommandResult CodesToUpperCase(Document& doc);
/// Code to lower case (`popCheatCodeLowerCaseClick`): as CodesToUpperCase, to lower case.
GridCommandResult CodesToLowerCase(Document& doc);

/// All on (`mnuAllOnClick`): EnableRows' rule over rows 1 to the last used row, with an undo
/// step recorded before and after.
GridCommandResult EnableAllRows(Document& doc);
/// All off (`mnuAllOffClick`): DisableRows' rule over all rows, recorded before and after.
GridCommandResult DisableAllRows(Document& doc);
/// All reverse (`mnuAllReverseClick`): ReverseRows' rule over all rows, recorded before and
/// after.
GridCommandResult ReverseAllRows(Document& doc);
/// All to upper case (`mnuAllCheatCodeUpperCaseClick`): CodesToUpperCase's rule over all
/// rows, recorded before and after.
GridCommandResult AllCodesToUpperCase(Document& doc);
/// All to lower case (`mnuAllCheatCodeLowerCaseClick`): CodesToLowerCase's rule over all
/// rows, recorded before and after.
GridCommandResult AllCodesToLowerCase(Document& doc);

}  // namespace morvane
