#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "interop/peer_codes.h"
#include "model/cheat_list.h"

namespace morvane {

/// The rows of a RetroArch cheat file (.cht, the whole file's bytes in UTF-8 or code page
/// 932): for each cheat 0 to `cheats` - 1 that has a `cheat<i>_code`, one row per code of the
/// value, with the cheat's state (`_enable` true or 1) and, as comment, its `_desc` cut as
/// record comments are. Nothing when the file holds no cheat (no `cheats` key, or 0).
std::optional<PeerRows> ReadRetroArchCht(std::string_view bytes);

/// A grid code as RetroArch's Game Boy Advance cores take it, upper case: CodeBreaker
/// "XXXXXXXX+YYYY", GameShark and Action Replay v3 "XXXXXXXX+YYYYYYYY", a raw 8- or 16-bit
/// write to 02000000-03FFFFFF as its CodeBreaker code, and a raw 32-bit write there as two
/// CodeBreaker 16-bit writes joined by "+" (the low half at the address, the high half at the
/// address + 2). Nothing for any other raw code and for text that is no valid code.
std::optional<std::string> RetroArchCode(std::string_view grid_code);

/// A peer's file written from a list, or why nothing was written.
struct PeerFile {
  std::string bytes;        ///< UTF-8 with LF line ends; empty when no row could be written
  std::size_t skipped = 0;  ///< entries the format has no form for, left out
};

/// The RetroArch cheat file of `list`: "cheats = N", then per cheat `_desc`, `_code` and
/// `_enable`. Consecutive entries with the same comment and state make one cheat whose codes
/// are joined by "+". A raw write to 02000000-03FFFFFF is written as CodeBreaker codes
/// (RetroArchCode); other raw codes are skipped. The list must hold only valid codes.
PeerFile WriteRetroArchCht(const CheatList& list);

}  // namespace morvane
