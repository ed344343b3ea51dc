#pragma once

#include <string_view>

#include "base/ui_text.h"

namespace morvane {

/// "コードが入力されていません": a command found no code to work on (an empty code box, or a
/// list with no entry to save or export).
inline constexpr std::string_view kNoCodeMessage =
    MORVANE_TEXT("morvane", "コードが入力されていません");

}  // namespace morvane
