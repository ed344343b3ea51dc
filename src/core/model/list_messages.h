#pragma once

#include <string>
#include <string_view>

#include "base/ui_text.h"

namespace morvane {

/// "コードが入力されていません": a command found no code to work on (an empty code box, or a
/// list with no entry to save or export).
inline constexpr std::string_view kNoCodeMessage =
    MORVANE_TEXT("morvane", "コードが入力されていません");

/// The status notice after a paste or a code entry that left `count` codes out, the list
/// having no free row for them.
inline UiText NotEnteredNotice(int count) {
  return UiText(MORVANE_TEXT("morvane", "空き行がないため、%1個のコードを入力できませんでした"),
                {UiText::Verbatim(std::to_string(count))});
}

}  // namespace morvane
