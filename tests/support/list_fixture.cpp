/*
 * Converts between cheat rows and one-line pictures "mark|code|comment". ListOf parses each
 * picture with RowFromPicture and passes the rows to FillRows, which places entries and frees
 * blank rows. Pictures walks rows 1 through the last used row and renders each one with PictureOf.
 */
#include "support/list_fixture.h"

#include <gtest/gtest.h>

namespace morvane::testing {

CheatRow RowFromPicture(std::string_view picture) {
  if (picture.empty()) return {};
  const std::size_t first = picture.find('|');
  const std::size_t second = first == std::string_view::npos ? first : picture.find('|', first + 1);
  // A picture must be E or D, then a bar at index 1, then a second bar. "E|02000000:ff|HP" gives
  // code "02000000:ff" and comment "HP", and any later bars belong to the comment.
  if (second == std::string_view::npos || (picture[0] != 'E' && picture[0] != 'D') || first != 1) {
    ADD_FAILURE() << "not a row picture: " << picture;
    return {};
  }
  return {std::string(picture[0] == 'E' ? kMarkEnabled : kMarkDisabled),
          std::string(picture.substr(first + 1, second - first - 1)),
          std::string(picture.substr(second + 1))};
}

std::string PictureOf(const CheatRow& row) {
  if (row.IsBlank()) return {};
  // An unknown mark is shown in brackets, so it can't pass for E or D.
  const std::string mark = row.mark == kMarkEnabled    ? "E"
                           : row.mark == kMarkDisabled ? "D"
                                                       : "[" + row.mark + "]";
  return mark + "|" + row.code + "|" + row.comment;
}

std::vector<std::string> Pictures(const CheatList& list) {
  std::vector<std::string> out;
  for (int r = 1; r <= list.last_used_row(); ++r) out.push_back(PictureOf(list.Row(r)));
  return out;
}

CheatList ListOf(std::initializer_list<std::string_view> pictures) {
  CheatList list;
  std::vector<CheatRow> rows;
  for (std::string_view picture : pictures) rows.push_back(RowFromPicture(picture));
  FillRows(list, rows);
  return list;
}

void FillRows(CheatList& list, const std::vector<CheatRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    // An empty mark, which an empty picture gives, frees the row.
    if (rows[i].mark.empty()) {
      list.FreeRow(r);
    } else {
      list.PlaceEntry(r, rows[i]);
    }
  }
}

}  // namespace morvane::testing
