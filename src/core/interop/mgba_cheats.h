#pragma once

#include <string_view>

#include "interop/peer_codes.h"
#include "interop/retroarch_cht.h"
#include "model/cheat_list.h"

namespace morvane {

/// The rows of an mGBA cheat file (.cheats, the whole file's bytes in UTF-8 or code page 932).
/// "# name" starts a set, disabled when a "!disabled" line stands after the previous "#"
/// line; "!GSAv1", "!PARv3" and their "raw" forms tell the 16-digit family of the sets that
/// follow until another family is named ("!reset" drops a family not yet applied); every
/// other line that is not blank holds codes of the current set (before any "#" line: a set
/// without name). One row per code, with the set's state and name.
PeerRows ReadMgbaCheats(std::string_view bytes);

/// The mGBA cheat file of `list`: one set per run of entries with the same comment and state,
/// and a new set where GameShark and Action Replay v3 codes meet; "!disabled" before a
/// disabled set, "!reset" and the family before a set of 16-digit codes. The list must hold
/// only valid codes.
PeerFile WriteMgbaCheats(const CheatList& list);

}  // namespace morvane
