#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/list_fixture.h"
#include "textio/imported_rows.h"

namespace morvane::testing {

// The pictures of an importer's rows, one per line taken ("" for a free row), or a single
// "refused" when the importer refused the file.
inline std::vector<std::string> ImportPictures(const std::optional<ImportedRows>& rows) {
  if (!rows) return {"refused"};
  std::vector<std::string> pictures;
  for (const CheatRow& row : *rows) pictures.push_back(PictureOf(row));
  return pictures;
}

}  // namespace morvane::testing
