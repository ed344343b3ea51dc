/*
 * Counts the freshly entered rows that the code doctor warns about, and builds the status-bar
 * notice that gives this count.
 */
#include "codes/entered_warnings.h"

#include <string>

#include "codes/code_doctor.h"

namespace morvane {

int WarnedEnteredRows(const CheatList& before, const CheatList& after) {
  int warned = 0;
  for (const RowVerdict& row : ListVerdicts(after)) {
    if (row.verdict.warnings.empty()) continue;
    // A row that was unused in `before` always counts as entered.
    const bool same = before.InUse(row.row) && before.Row(row.row).code == after.Row(row.row).code;
    if (!same) ++warned;
  }
  return warned;
}

UiText WarnedEntriesNotice(int count) {
  return UiText(
      MORVANE_TEXT("morvane", "入力したコードのうち%1個に警告があります（ツール → コード診断）"),
      {UiText::Verbatim(std::to_string(count))});
}

}  // namespace morvane
