// Feeds arbitrary bytes to the RetroArch .cht reader, settles the 16-digit codes each way the
// user may answer, places the rows into a list and writes that list as a .cht file again:
// the written file must read back as the codes that were written, in their states.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "interop/peer_codes.h"
#include "interop/retroarch_cht.h"
#include "model/cheat_list.h"
#include "textio/imported_rows.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<PeerRows> rows = ReadRetroArchCht(bytes);
  if (!rows) return 0;
  const auto answer = static_cast<LongCodeFamily>(size % 4);
  const PeerImport import = FinishPeerRows(*rows, answer);
  Check(import.rows.size() <= static_cast<std::size_t>(kMaxRows));
  Check(import.rows.size() + import.cut == rows->size());

  CheatList& list = morvane_fuzz::ScratchList();
  PlaceImportedRows(list, import.rows);
  Check(list.InvariantViolation().empty());

  const PeerFile file = WriteRetroArchCht(list);
  if (file.bytes.empty()) return 0;
  const std::optional<PeerRows> again = ReadRetroArchCht(file.bytes);
  Check(again.has_value());
  // Each entry written comes back as one code, in order and in its state: a raw code as its
  // CodeBreaker code, a 16-digit code without its separator.
  std::size_t next = 0;
  for (int r = 1; r <= list.last_used_row(); ++r) {
    if (!list.InUse(r)) continue;
    const CheatRow& row = list.Row(r);
    std::optional<std::string> code = RetroArchCode(row.code);
    if (!code) continue;
    const std::size_t plus = code->find('+');
    if (code->size() == 13) {
      (*code)[plus] = ' ';
    } else {
      code->erase(plus, 1);
    }
    Check(next < again->kept().size());
    const PeerRow& read = again->kept()[next++];
    Check(read.code.text == *code && read.code.long_code == (code->size() == 16));
    Check(read.enabled == (row.mark == kMarkEnabled));
  }
  Check(next == again->size());
  return 0;
}
