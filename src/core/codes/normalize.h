#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// True for 0-9, A-F and a-f.
constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

/// Turns full-width digits, letters, spaces and colons into their single-byte forms and
/// leaves every other character alone. Any byte of 0x80 or above is read together with
/// the byte after it, half-width katakana included.
std::string NormalizeCodeText(std::string_view text);

/// True when every character is a hexadecimal digit (either case); true for "".
bool IsHexText(std::string_view text);

}  // namespace morvane
