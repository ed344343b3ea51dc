#pragma once

#include <string>
#include <vector>

#include "editing/grid_state.h"
#include "model/document.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"

namespace morvane::testing {

/// The signature every grid command shares.
using GridCommand = GridCommandResult (*)(Document&, RowClipboard&, GridState&, Prompter&);

/// A document whose rows 1.. are the pictures, seeded as after opening it, with rows
/// top..bottom selected and the current cell on row `row` (top when 0), code column.
inline Document DocOf(const std::vector<std::string>& pictures, int top = 1, int bottom = 1,
                      int row = 0) {
  Document doc;
  std::vector<CheatRow> rows;
  for (const std::string& picture : pictures) rows.push_back(RowFromPicture(picture));
  FillRows(doc.list, rows);
  doc.history.Seed(doc.list);
  doc.cursor = {row == 0 ? top : row, 1, top, bottom};
  return doc;
}

/// Entries "E|<r>|" for rows 1..n, except the rows in `free` which stay free.
inline std::vector<std::string> Numbered(int n, const std::vector<int>& free = {}) {
  std::vector<std::string> out;
  for (int r = 1; r <= n; ++r) {
    bool is_free = false;
    for (int f : free) is_free = is_free || f == r;
    out.push_back(is_free ? "" : "E|" + std::to_string(r) + "|");
  }
  return out;
}

/// A row clipboard holding the pictures' rows.
inline RowClipboard ClipboardOf(const std::vector<std::string>& pictures) {
  RowClipboard clipboard;
  for (const std::string& picture : pictures) clipboard.rows.push_back(RowFromPicture(picture));
  return clipboard;
}

/// The pictures of the clipboard's entries.
inline std::vector<std::string> PicturesOf(const RowClipboard& clipboard) {
  std::vector<std::string> out;
  for (const CheatRow& row : clipboard.rows) out.push_back(PictureOf(row));
  return out;
}

}  // namespace morvane::testing
