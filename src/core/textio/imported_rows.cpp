#include "textio/imported_rows.h"

#include <algorithm>
#include <cstddef>

namespace morvane {

void LoadImportedRows(Document& doc, const ImportedRows& rows) {
  ClearDocument(doc);
  const std::size_t count = std::min<std::size_t>(rows.size(), kMaxRows);
  for (std::size_t i = 0; i < count; ++i) {
    if (!rows[i].mark.empty()) doc.list.PlaceEntry(static_cast<int>(i) + 1, rows[i]);
  }
  TakeSavedCopy(doc);
  doc.history.Seed(doc.list);
}

}  // namespace morvane
