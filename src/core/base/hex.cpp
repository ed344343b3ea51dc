/*
 * Converts between hexadecimal text and 32-bit numbers: HexValue folds digits in from the left,
 * four bits each, and HexUpper peels digits off the low end.
 */
#include "base/hex.h"

namespace morvane {

std::uint32_t HexValue(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    // A non-digit adds 0, so "1G" gives 0x10; each shift pushes out the top digit once past eight.
    value = (value << 4) | static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
  }
  return value;
}

std::string HexUpper(std::uint32_t value, int width) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // The do-while makes 0 give "0"; 255 with width 4 gives "FF", then "00FF".
  do {
    out.insert(out.begin(), kDigits[value & 0xFu]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(out.size()) < width) {
    out.insert(0, static_cast<std::size_t>(width) - out.size(), '0');
  }
  return out;
}

}  // namespace morvane
