#pragma once

#include "codes/decoded_line.h"
#include "codes/tea_cipher.h"

namespace morvane {

/// The value word of the Action Replay v3 line that identifies the game in a master code.
inline constexpr std::uint32_t kActionReplayGameIdValue = 0x001DC0DEu;

/// Reads one Action Replay v3 line from its decrypted words by the device's code types:
/// writes, additions and pointer writes of 8, 16 or 32 bits (for 8 and 16 bits the value
/// word's high bits count the repeats), conditions on the next lines, writes to I/O, the
/// hook (C4) and the game's identification (001DC0DE) of the master code, the key change
/// (DEADFACE), and the special lines of address word 0: end, end of block, else, ROM patch,
/// fill and button writes, the last three with a data line after them.
DecodedLine DecodeActionReplay(CodePair plain);

}  // namespace morvane
