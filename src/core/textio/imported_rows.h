#pragma once

#include <vector>

#include "model/cheat_list.h"
#include "model/document.h"

namespace morvane {

/// The rows an importer made of a file, row 1 first, one per line (CSV: record) taken, at
/// most 100. Each row is either an entry (its mark is " E " or " D ") or a free row (all
/// three texts empty); free rows may lie between entries.
using ImportedRows = std::vector<CheatRow>;

/// Makes `rows` the content of `list`: each entry at its own row, every other row free, so
/// the code count is the number of entries and the last used row the highest entry.
void PlaceImportedRows(CheatList& list, const ImportedRows& rows);

/// Replaces the document's list with `rows` as a load does: clears the document, places the
/// rows as PlaceImportedRows does, takes the saved copy and seeds the undo history.
/// The caller sets the file name.
void LoadImportedRows(Document& doc, const ImportedRows& rows);

}  // namespace morvane
