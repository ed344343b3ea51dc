// Feeds arbitrary bytes to the text importer, loads the rows and checks the list's
// bookkeeping, then saves the list as text and reads it back: every entry must come back
// whenever the text layout can carry it.
#include "textio/text_import.h"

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

// A code the text layout carries: it fits the 18-byte column with its padding blank, has no
// blank at its end (the padding would swallow it) and passes the importer's code test.
bool CarriedCode(std::string_view code) {
  return code.size() <= 17 && (code.empty() || code.back() != ' ') &&
         morvane::IsImportCodeText(code);
}

std::size_t CountLineEnds(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
       at = text.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

}  // namespace

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ImportedRows> rows = ParseCheatText(bytes);
  // A file of a byte order mark alone is as empty as a file without bytes.
  Check(rows.has_value() == !TextFileToCp932(bytes).empty());
  if (!rows) return 0;
  Check(!rows->empty() && rows->size() <= static_cast<std::size_t>(kMaxRows));

  CheatList& list = FirstList();
  PlaceImportedRows(list, *rows);
  Check(list.InvariantViolation().empty());
  // Every line is an entry, empty lines included.
  const int n = static_cast<int>(rows->size());
  Check(list.code_count() == n && list.last_used_row() == n);

  // Any set of options gives one line per entry (imported texts hold no LF).
  const TextOutputOptions some{(size & 1) != 0, (size & 2) != 0, (size & 4) != 0};
  if (some.mark || some.code || some.comment) {
    Check(CountLineEnds(ExportCheatText(list, some)) == static_cast<std::size_t>(n));
  }

  bool carried = true;
  for (int r = 1; r <= n; ++r) {
    carried = carried && CarriedCode(list.Row(r).code) &&
              list.Row(r).comment.find('\n') == std::string::npos;
  }
  const std::string exported = ExportCheatText(list, {});
  // Code page 932 bytes that also happen to be well-formed UTF-8 read back as UTF-8.
  carried = carried && TextFileToCp932(exported) == exported;
  const std::optional<ImportedRows> again = ParseCheatText(exported);
  Check(again.has_value());
  CheatList& reread = SecondList();
  PlaceImportedRows(reread, *again);
  Check(reread.InvariantViolation().empty());
  Check(reread.code_count() == n);
  if (carried) Check(reread.SameTexts(list));
  return 0;
}
