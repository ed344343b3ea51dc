#pragma once

#include <optional>
#include <string>

#include "base/refusal.h"

namespace morvane::testing {

/// A refusal as the tests compare it: its Japanese text, the program's own words; nothing when
/// there is none.
inline std::optional<std::string> JapaneseOf(const Refusal& refusal) {
  if (!refusal) return std::nullopt;
  return refusal->Japanese();
}

}  // namespace morvane::testing
