#include "cli/rows_json.h"

#include "base/text_encoding.h"

namespace morvane::cli {

nlohmann::ordered_json RowJson(const CheatRow& row, bool used) {
  return {{"mark", Cp932ToUtf8(row.mark)},
          {"code", Cp932ToUtf8(row.code)},
          {"comment", Cp932ToUtf8(row.comment)},
          {"used", used}};
}

nlohmann::ordered_json RowsJson(const std::vector<CheatRow>& rows) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const CheatRow& row : rows) out.push_back(RowJson(row, true));
  return out;
}

nlohmann::ordered_json RowsJson(const CheatList& list) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int r = 1; r <= list.last_used_row(); ++r)
    out.push_back(RowJson(list.Row(r), list.InUse(r)));
  return out;
}

}  // namespace morvane::cli
