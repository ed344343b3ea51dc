#pragma once

#include <optional>
#include <string_view>

#include "codes/code_verdict.h"
#include "codes/codebreaker_cipher.h"
#include "codes/decoded_line.h"
#include "codes/tea_cipher.h"

namespace morvane {

/// The keys a list has set by the row before the one being read: a line that changes them
/// (GameShark or Action Replay DEADFACE, a CodeBreaker seed) sets them for every row after it.
struct CodeKeys {
  TeaKey gameshark = kGameSharkKey;
  TeaKey action_replay = kActionReplay3Key;
  std::optional<CodeBreakerKeys> codebreaker;  ///< none before the first seed line
};

/// True when a line, read as its device reads it, is a code someone would publish: a known
/// type whose unused bits are clear, aiming at an address its width divides; a write, fill,
/// slide or condition aiming at writable
/// memory (a condition reads the game's state, which lives there); a patch or hook aiming at
/// the ROM. A data line cannot be judged alone and is never plausible.
bool IsPlausible(const DecodedLine& line);

/// The family a code stored as `family` (its upper-case text `code`, valid) likely belongs
/// to, when its own reading is not plausible (`stored_plausible` false) and one other
/// reading is, tried in this order:
/// - GameShark and Action Replay v3 codes: the other of the two (decrypted with the keys
///   in force), then the plain reading as a VBA raw 32-bit write;
/// - a VBA raw "0XXXXXXX:YYYYYYYY" (how the combined entry stores 16-digit codes starting
///   with 0): GameShark, then Action Replay v3; a VBA raw "XXXXXXXX:YYYY" (how it stores
///   some CodeBreaker codes): CodeBreaker (decrypted under the seed in force);
/// - a CodeBreaker code with no seed in force: the plain reading as a VBA raw 16-bit write.
/// The stored family otherwise.
CodeFamily LikelyFamily(std::string_view code, CodeFamily family, bool stored_plausible,
                        const CodeKeys& keys);

}  // namespace morvane
