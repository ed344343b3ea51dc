/*
 * Builds the JSON that every row-printing subcommand shares, converting each text from code page
 * 932 to UTF-8. The two RowsJson overloads differ in the in-use flag: record image rows are all
 * marked used, while list rows carry the list's own flag. DocumentJson wraps the list rows with
 * counters, the cursor, the messages and the clipboard text.
 */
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
  // A record image holds only rows in use, so each one is marked true.
  for (const CheatRow& row : rows) out.push_back(RowJson(row, true));
  return out;
}

nlohmann::ordered_json RowsJson(const CheatList& list) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  // Rows are 1-based; when last_used_row is 0 the loop never runs and the array is empty.
  for (int r = 1; r <= list.last_used_row(); ++r)
    out.push_back(RowJson(list.Row(r), list.InUse(r)));
  return out;
}

nlohmann::ordered_json DocumentJson(const Document& doc, const std::vector<std::string>& messages,
                                    const std::optional<std::string>& clipboard) {
  nlohmann::ordered_json out;
  out["rows"] = RowsJson(doc.list);
  out["code_count"] = doc.list.code_count();
  out["last_used_row"] = doc.list.last_used_row();
  out["top_row"] = doc.cursor.top;
  out["bottom_row"] = doc.cursor.bottom;
  out["current_row"] = doc.cursor.row;
  out["messages"] = messages;
  // nullopt becomes JSON null, which keeps "nothing copied" apart from an empty copied text.
  out["clipboard"] =
      clipboard ? nlohmann::ordered_json(Cp932ToUtf8(*clipboard)) : nlohmann::ordered_json(nullptr);
  return out;
}

std::string DocumentJsonText(const Document& doc, const std::vector<std::string>& messages,
                             const std::optional<std::string>& clipboard) {
  return DocumentJson(doc, messages, clipboard)
      .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace morvane::cli
