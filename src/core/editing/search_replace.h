#pragma once

#include <string_view>

#include "base/prompter.h"
#include "base/ui_text.h"
#include "editing/grid_state.h"
#include "model/document.h"

namespace morvane {

/// "検索する文字列が入力されていません": Search, Replace or Replace all with an empty search box.
inline constexpr std::string_view kNoSearchTextMessage =
    MORVANE_TEXT("morvane", "検索する文字列が入力されていません");
/// "置換する文字列が入力されていません": Replace or Replace all with an empty replacement box.
inline constexpr std::string_view kNoReplaceTextMessage =
    MORVANE_TEXT("morvane", "置換する文字列が入力されていません");
/// "検索が終了しました": Search found no further row.
inline constexpr std::string_view kSearchFinishedMessage =
    MORVANE_TEXT("morvane", "検索が終了しました");
/// "置換が終了しました": Replace found nothing left to replace.
inline constexpr std::string_view kReplaceFinishedMessage =
    MORVANE_TEXT("morvane", "置換が終了しました");
/// "置換すると文字列が長くなりすぎます": Replace or Replace all would make a cell longer than
/// kMaxCellLength.
inline constexpr std::string_view kReplaceTooLongMessage =
    MORVANE_TEXT("morvane", "置換すると文字列が長くなりすぎます");

// Search and replace look at the columns of state.search_scope (code before comment) of rows
// up to the last used row, and match state.search_text byte for byte, case-sensitively.
// Making a row the current row records a pending change first, as every move of the current
// cell does, and does nothing when the row already is the current row.

/// Search (`mnuSearchClick`): makes the first row below the selection's top row that holds
/// the search text the current row; no wrap-around. When none does, shows
/// kSearchFinishedMessage.
GridCommandResult Search(Document& doc, const GridState& state, Prompter& prompter);

/// Replace (`mnuReplaceClick`): replaces the first occurrence at or below the selection's top
/// row by state.replace_text and makes its row the current row, which records the change
/// (later, when it already was the current row). When nothing matches, records an undo step
/// and shows kReplaceFinishedMessage. When the cell would grow past kMaxCellLength, shows
/// kReplaceTooLongMessage and changes nothing.
GridCommandResult Replace(Document& doc, const GridState& state, Prompter& prompter);

/// Replace all (`mnuAllReplaceClick`): replaces every occurrence in the list, left to right
/// and never inside an inserted replacement; each row changed becomes the current row in
/// turn. Records an undo step before (also when a box is empty) and after. When some cell would
/// grow past kMaxCellLength, shows kReplaceTooLongMessage after the first recording and changes
/// no cell: repeated runs cannot make the list grow without end.
GridCommandResult ReplaceAll(Document& doc, const GridState& state, Prompter& prompter);

}  // namespace morvane
