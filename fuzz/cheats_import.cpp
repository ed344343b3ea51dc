// Feeds arbitrary bytes to the mGBA .cheats reader, settles the 16-digit codes, places the
// rows into a list and writes that list as a .cheats file again: the written file must read
// back as the same codes in the same states, every 16-digit code with its family told.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/ascii.h"
#include "fuzz_support.h"
#include "interop/mgba_cheats.h"
#include "interop/peer_codes.h"
#include "model/cheat_list.h"
#include "model/classify.h"
#include "textio/imported_rows.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PeerRows rows = ReadMgbaCheats(bytes);
  const PeerImport import = FinishPeerRows(rows, static_cast<LongCodeFamily>(size % 4));
  Check(import.rows.size() <= static_cast<std::size_t>(kMaxRows));
  Check(import.rows.size() + import.cut == rows.size());

  CheatList& list = morvane_fuzz::ScratchList();
  PlaceImportedRows(list, import.rows);
  Check(list.InvariantViolation().empty());

  const PeerFile file = WriteMgbaCheats(list);
  const PeerRows again = ReadMgbaCheats(file.bytes);
  Check(!NeedsLongCodeFamily(again));
  const PeerImport back = FinishPeerRows(again, LongCodeFamily::kGameShark);
  std::size_t next = 0;
  for (int r = 1; r <= list.last_used_row(); ++r) {
    const CheatRow& row = list.Row(r);
    const std::string_view label = ClassifyCode(row.code);
    if (!list.InUse(r) || label == kLabelInvalid) continue;
    Check(next < back.rows.size());
    const CheatRow& read = back.rows[next++];
    Check(read.mark == row.mark);
    const bool long_code = label == kLabelGs || label == kLabelAr3;
    Check(read.code == (long_code ? ToUpperAscii(row.code) : row.code));
  }
  Check(next == back.rows.size());
  return 0;
}
