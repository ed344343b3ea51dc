#pragma once

#include "base/ui_text.h"
#include "model/cheat_list.h"

namespace morvane {

// Right after codes are entered (the code box, a paste, an import), the user hears how many
// of them the code doctor warns about, before running them in an emulator.

/// How many rows of `after` hold a code that was not at their place in `before` (a row taken,
/// or its code changed) and carry a warning, read in the whole of `after`.
int WarnedEnteredRows(const CheatList& before, const CheatList& after);

/// The status bar's notice that `count` codes just entered carry a warning, pointing to the
/// check window.
UiText WarnedEntriesNotice(int count);

}  // namespace morvane
