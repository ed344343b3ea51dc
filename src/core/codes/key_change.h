#pragma once

#include <cstdint>

#include "codes/tea_cipher.h"

namespace morvane {

/// The GameShark keys after a key line "DEADFACE 0000PPPP" (decrypted), whose value's low
/// half-word PPPP picks them.
TeaKey GameSharkKeysAfter(std::uint16_t params);
/// The Action Replay v3 keys after a key line "DEADFACE 0000PPPP" (decrypted).
TeaKey ActionReplayKeysAfter(std::uint16_t params);

}  // namespace morvane
