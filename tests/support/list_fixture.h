#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/cheat_list.h"

namespace morvane::testing {

// Rows as short pictures, so that a command's test reads as before and after:
// "E|02000000:ff|HP" is an enabled entry, "D|03000000:01|" a disabled one without a comment,
// "" a free row.

/// The row a picture stands for.
CheatRow RowFromPicture(std::string_view picture);
/// The picture of a row.
std::string PictureOf(const CheatRow& row);
/// The pictures of rows 1..last used row.
std::vector<std::string> Pictures(const CheatList& list);
/// A list whose rows 1.. are the pictures; every other row is free.
CheatList ListOf(std::initializer_list<std::string_view> pictures);

/// Puts `rows` into rows 1.. of `list`: a row with a state mark becomes an entry, a row
/// without one is freed (its texts dropped, as a free row holds none).
void FillRows(CheatList& list, const std::vector<CheatRow>& rows);

}  // namespace morvane::testing
