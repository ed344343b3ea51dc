#pragma once

#include <string_view>

#include "model/cheat_list.h"

namespace morvane {

/// What typing into a cell did to the row's bookkeeping.
enum class TypingEffect {
  kTextOnly,  ///< only the cell text changed
  kRowTaken,  ///< a free row became an enabled entry
  kRowFreed,  ///< an enabled entry lost its last character and became a free row
};

/// The grid's in-place editor changed the text of cell (row, column); column 1 is the code,
/// 2 the comment. Stores the text and keeps the row's entry state in step with it: a free row
/// that gets a code or comment becomes an entry marked " E "; an " E " entry whose code and
/// comment are both empty again becomes free. A " D " entry stays, so that a disabled cheat
/// is never dropped by erasing its texts.
TypingEffect SetEditText(CheatList& list, int row, int column, std::string_view text);

}  // namespace morvane
