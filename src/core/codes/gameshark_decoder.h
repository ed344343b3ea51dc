#pragma once

#include "codes/decoded_line.h"
#include "codes/tea_cipher.h"

namespace morvane {

/// The address word of the GameShark and Action Replay v3 line that changes the keys of the
/// lines after it.
inline constexpr std::uint32_t kKeysLineAddress = 0xDEADFACEu;

/// Reads one GameShark Advance (v1/v2) line from its decrypted words by the device's code
/// types (the type is the top digit of the address word): 0, 1 and 2 write 8, 16 and 32
/// bits; 3 writes one 32-bit value to the addresses of the lines after it; 6 patches the ROM;
/// 8 writes when a button is held (a condition); D is a condition on the next line (DEADFACE: new
/// keys); E a condition on the next lines; F the hook of the master code. The rest are unknown.
DecodedLine DecodeGameShark(CodePair plain);

}  // namespace morvane
