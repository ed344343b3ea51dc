#pragma once

#include <string_view>

#include "base/ui_text.h"

namespace morvane {

// The refusal when every text output option is off is worded two ways: Save of a .txt/.text
// name uses the short form, while the export commands and Save of a .csv name point the user
// at the menu that holds the options.

/// Save of a .txt/.text name with every text output option off.
inline constexpr std::string_view kTextOutputOffMessage =
    MORVANE_TEXT("morvane", "設定でいずれかの表示を有効にしてください");
/// The text and CSV export commands, and Save of a .csv name, with every text output option
/// off.
inline constexpr std::string_view kCsvOutputOffMessage =
    MORVANE_TEXT("morvane", "「設定」→「テキスト出力」からいずれかの表示を有効にしてください");

}  // namespace morvane
