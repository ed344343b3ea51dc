/*
 * Reads a written cheat file with the program's own loader, and turns each row into UTF-8
 * "code|comment" for comparison.
 */
#include "support/saved_rows.h"

#include <gtest/gtest.h>

#include "app/cheat_file_open.h"
#include "base/text_encoding.h"
#include "clt/clt_loader.h"

namespace morvane::testing {

std::vector<std::string> SavedRows(const std::filesystem::path& file) {
  const CltReadResult read = ReadCheatFile(file);
  // EXPECT lets the test go on, so whatever rows the image holds are still returned.
  EXPECT_FALSE(read.error) << file;
  std::vector<std::string> rows;
  for (const CheatRow& row : RowsFromImage(read.image)) {
    rows.push_back(Cp932ToUtf8(row.code) + "|" + Cp932ToUtf8(row.comment));
  }
  return rows;
}

}  // namespace morvane::testing
