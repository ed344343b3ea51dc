#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/list_fixture.h"
#include "textio/imported_rows.h"

namespace morvane::testing {

/// One file of an importer's table: what it holds and the row pictures it must give.
struct ImportCase {
  std::string_view name;
  std::string_view file;
  std::vector<std::string> rows;
};

// The pictures of an importer's rows, one per line taken ("" for a free row), or a single
// "refused" when the importer refused the file.
inline std::vector<std::string> ImportPictures(const std::optional<ImportedRows>& rows) {
  if (!rows) return {"refused"};
  std::vector<std::string> pictures;
  for (const CheatRow& row : *rows) pictures.push_back(PictureOf(row));
  return pictures;
}

}  // namespace morvane::testing
