// Feeds arbitrary bytes to the CSV importer, loads the rows and checks the list's
// bookkeeping, then saves the list as CSV and reads it back: rows and marks always come back,
// everything when the importer recognises the code column, and the comments when some
// comment gives the file its third field.
#include "textio/csv_import.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_encoding.h"
#include "fuzz_support.h"
#include "model/cheat_list.h"
#include "textio/import_lines.h"
#include "textio/text_export.h"

namespace {

// The rows are placed into lists, as the document load does, rather than loaded into a whole
// document: clearing a document's 32 undo slots costs some 2 ms a run in this instrumented
// build, twenty times the import, and the list's bookkeeping is what is checked here. The
// lists are kept across runs (placing clears them) for the same reason.
morvane::CheatList& FirstList() {
  static morvane::CheatList* list = new morvane::CheatList;
  return *list;
}
morvane::CheatList& SecondList() {
  static morvane::CheatList* list = new morvane::CheatList;
  return *list;
}

bool IsStateMark(std::string_view mark) {
  return mark == morvane::kMarkEnabled || mark == morvane::kMarkDisabled;
}

// The importer makes the second field a code column when some code has a code's length and
// every such code passes the code test.
bool CodeColumnRecognised(const morvane::CheatList& list) {
  bool some = false;
  for (int r = 1; r <= list.last_used_row(); ++r) {
    const std::string_view code = list.Row(r).code;
    if (code.size() != 11 && code.size() != 13 && code.size() != 16 && code.size() != 17) {
      continue;
    }
    if (!morvane::IsImportCodeText(code)) return false;
    some = true;
  }
  return some;
}

}  // namespace

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ImportedRows> rows = ParseCheatCsv(bytes);
  // A file of a byte order mark alone is as empty as a file without bytes.
  Check(rows.has_value() == !TextFileToCp932(bytes).empty());
  if (!rows) return 0;
  Check(!rows->empty() && rows->size() <= static_cast<std::size_t>(kMaxRows));
  int entries = 0;
  int highest = 0;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const CheatRow& row = (*rows)[i];
    Check(IsStateMark(row.mark) || row.IsBlank());
    if (!row.mark.empty()) {
      ++entries;
      highest = static_cast<int>(i) + 1;
    }
  }

  CheatList& list = FirstList();
  PlaceImportedRows(list, *rows);
  Check(list.InvariantViolation().empty());
  Check(list.code_count() == entries && list.last_used_row() == highest);
  if (entries == 0) return 0;

  const std::string exported = ExportCheatCsv(list, {});
  const std::optional<ImportedRows> again = ParseCheatCsv(exported);
  Check(again.has_value());
  CheatList& reread = SecondList();
  PlaceImportedRows(reread, *again);
  const CheatList& back = reread;
  Check(back.InvariantViolation().empty());
  Check(back.code_count() == entries && back.last_used_row() == highest);
  const bool codes = CodeColumnRecognised(list);
  bool some_comment = false;
  for (int r = 1; r <= highest; ++r) some_comment = some_comment || !list.Row(r).comment.empty();
  for (int r = 1; r <= highest; ++r) {
    const CheatRow& before = list.Row(r);
    const CheatRow& after = back.Row(r);
    Check(back.InUse(r) == list.InUse(r) && after.mark == before.mark);
    // Without a code column the codes are read as comments, which the third field
    // overwrites where there is one.
    // Code page 932 bytes that also happen to be well-formed UTF-8 read back as UTF-8.
    const bool same_bytes = TextFileToCp932(exported) == exported;
    if (codes && same_bytes) Check(after == before);
    if (some_comment && same_bytes) Check(after.comment == before.comment);
  }
  return 0;
}
