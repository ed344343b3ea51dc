#pragma once

#include <string>
#include <string_view>

#include "base/hex.h"

namespace morvane {

/// Turns full-width digits, letters, spaces and colons into their single-byte forms and
/// leaves every other character alone. Any byte of 0x80 or above is read together with
/// the byte after it, half-width katakana included.
std::string NormalizeCodeText(std::string_view text);

/// True when every character is a hexadecimal digit (either case); true for "".
bool IsHexText(std::string_view text);

}  // namespace morvane
