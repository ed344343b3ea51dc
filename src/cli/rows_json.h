#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/cheat_list.h"
#include "model/document.h"

namespace morvane::cli {

/// One row as every subcommand that shows rows prints it: {"mark", "code", "comment", "used"},
/// the texts in UTF-8 exactly as the grid holds them and `used` the row's in-use flag.
nlohmann::ordered_json RowJson(const CheatRow& row, bool used);
/// The rows of a record image, in order, as a JSON array of RowJson: every one is in use.
nlohmann::ordered_json RowsJson(const std::vector<CheatRow>& rows);
/// Rows 1 to the last used row of a list (a free row shows as three empty texts, not used).
nlohmann::ordered_json RowsJson(const CheatList& list);

/// A document as `edit` prints it: its rows, counters and cursor, the messages shown (UTF-8)
/// and the system clipboard's text (code page 932; null when nothing was copied there).
nlohmann::ordered_json DocumentJson(const Document& doc, const std::vector<std::string>& messages,
                                    const std::optional<std::string>& clipboard);
/// DocumentJson as printed: indented by 2, undecodable bytes replaced.
std::string DocumentJsonText(const Document& doc, const std::vector<std::string>& messages,
                             const std::optional<std::string>& clipboard);

}  // namespace morvane::cli
