// What every fuzz target shares: the check that stops the run, and a list kept between runs.
#pragma once

#include <cstdlib>

#include "model/cheat_list.h"

namespace morvane_fuzz {

/// Stops the run when a property of the target does not hold; libFuzzer keeps the input.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

/// A list that outlives the runs: a CheatList is large, and building one per input would
/// dominate the run.
inline morvane::CheatList& ScratchList() {
  static auto* list = new morvane::CheatList;
  return *list;
}

}  // namespace morvane_fuzz
