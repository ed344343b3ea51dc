/*
 * Turns an importer's rows into the list, placing only entries; loading follows the same clear,
 * saved-copy and seed order as LoadRows.
 */
#include "textio/imported_rows.h"

#include <algorithm>
#include <cstddef>

namespace morvane {

void PlaceImportedRows(CheatList& list, const ImportedRows& rows) {
  list.Clear();
  const std::size_t count = std::min<std::size_t>(rows.size(), kMaxRows);
  for (std::size_t i = 0; i < count; ++i) {
    // An empty mark means a free row, which stays as Clear left it.
    if (!rows[i].mark.empty()) list.PlaceEntry(static_cast<int>(i) + 1, rows[i]);
  }
}

void LoadImportedRows(Document& doc, const ImportedRows& rows) {
  ClearDocument(doc);
  PlaceImportedRows(doc.list, rows);
  TakeSavedCopy(doc);
  doc.history.Seed(doc.list);
}

}  // namespace morvane
