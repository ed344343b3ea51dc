#pragma once

#include <string_view>

namespace morvane {

/// "コードが入力されていません": a command found no code to work on (an empty code box, or a
/// list with no entry to save or export).
inline constexpr std::string_view kNoCodeMessage = "コードが入力されていません";

}  // namespace morvane
