#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "codes/tea_cipher.h"

namespace morvane {

/// Reads the address and value words of a code text as the code ciphers do: upper-cased,
/// a 16-byte text split after its 8th byte, groups of hex digits separated by blanks or
/// colons, at most 8 digits a group (the rest dropped) and two groups (a third dropped).
/// Nothing when a byte is not a digit or separator, or the text ends without a digit.
std::optional<CodePair> ReadCodePair(std::string_view text);

/// Encrypts a VBA code as a GameShark code, XXXXXXXXYYYYYYYY; empty on bad input.
std::string VbaToGs(std::string_view code);
/// Decrypts a GameShark code to the VBA form XXXXXXXX:YYYYYYYY; empty on bad input.
std::string GsToVba(std::string_view code);
/// Encrypts a VBA code as an Action Replay v3 code, XXXXXXXX YYYYYYYY; empty on bad input.
std::string VbaToAr3(std::string_view code);
/// Decrypts an Action Replay v3 code to the VBA form XXXXXXXX:YYYYYYYY; empty on bad input.
std::string Ar3ToVba(std::string_view code);

}  // namespace morvane
