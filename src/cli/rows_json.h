#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "model/cheat_list.h"

namespace morvane::cli {

/// One row as every subcommand that shows rows prints it: {"mark", "code", "comment"} in UTF-8.
nlohmann::ordered_json RowJson(const CheatRow& row);
/// The rows, in order, as a JSON array of RowJson.
nlohmann::ordered_json RowsJson(const std::vector<CheatRow>& rows);
/// Rows 1 to the last used row of a list (a free row shows as three empty texts).
nlohmann::ordered_json RowsJson(const CheatList& list);

}  // namespace morvane::cli
