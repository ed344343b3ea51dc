#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

/// True for '0'..'9', 'A'..'F' and 'a'..'f'.
constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
/// The value of a hexadecimal digit of either case, -1 for any other byte.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
/// The value of a text of hexadecimal digits; a byte that is no digit counts as 0, and
/// digits beyond the eighth push the first ones out.
std::uint32_t HexValue(std::string_view text);
/// `value` in upper-case hexadecimal, zero-padded on the left to at least `width` digits.
std::string HexUpper(std::uint32_t value, int width);

}  // namespace morvane
