#pragma once

#include "codes/codebreaker_cipher.h"
#include "codes/decoded_line.h"

namespace morvane {

/// The type (top digit) of the CodeBreaker line that sets the encryption seed.
inline constexpr std::uint32_t kCodeBreakerSeedType = 0x9u;

/// Reads one plain CodeBreaker line by the device's code types (the top digit of the address
/// word): 0 the game's identification and 1 the hook of the master code; 3 and 8 write 8
/// and 16 bits; 2, 6 and E change 16 bits by or, and, add; 4 a slide (its steps on the next
/// line); 5 writes the half-words of the lines after it; 7, A, B, C and F are conditions on
/// the next line; D0000020 one on the buttons; 9 sets the encryption seed.
DecodedLine DecodeCodeBreaker(CodeBreakerPair plain);

}  // namespace morvane
