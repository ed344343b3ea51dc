#pragma once

#include <vector>

#include "model/cheat_list.h"

namespace morvane::testing {

/// Puts `rows` into rows 1.. of `list`: a row with a state mark becomes an entry, a row
/// without one stays free; the counters follow the flags.
void FillRows(CheatList& list, const std::vector<CheatRow>& rows);

}  // namespace morvane::testing
