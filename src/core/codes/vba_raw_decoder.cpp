/*
 * Parses an eight-digit hex address, a colon and 2, 4 or 8 hex value digits into one write line.
 * When any check fails, the default DecodedLine is returned.
 */
#include "codes/vba_raw_decoder.h"

#include "base/hex.h"

namespace morvane {

DecodedLine DecodeVbaRaw(std::string_view code) {
  DecodedLine line;
  if (code.size() < 9 || code[8] != ':') return line;
  const std::string_view digits = code.substr(9);
  for (char c : code.substr(0, 8)) {
    if (!IsHexDigit(c)) return line;
  }
  for (char c : digits) {
    if (!IsHexDigit(c)) return line;
  }
  // The digit count sets both the kind and the width. For example, "0200A000:1F2E" has 4 digits,
  // which gives kWrite16 and a width of 16 bits.
  switch (digits.size()) {
    case 2:
      line.kind = CodeKind::kWrite8;
      break;
    case 4:
      line.kind = CodeKind::kWrite16;
      break;
    case 8:
      line.kind = CodeKind::kWrite32;
      break;
    default:
      return line;
  }
  line.address = HexValue(code.substr(0, 8));
  line.width = static_cast<int>(digits.size()) * 4;
  line.value = HexValue(digits);
  return line;
}

}  // namespace morvane
