#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// The three fields of the radix window.
enum class Radix {
  kBinary,       ///< BinaryNumberEdit: "0" and "1"
  kDecimal,      ///< DecimalNumberEdit: "0" to "9"
  kHexadecimal,  ///< HexadecimalNumberEdit: "0" to "9", "A" to "F" (kept in upper case)
};

/// The text of a field of `radix` as the field keeps it: every character that is not an ASCII
/// digit of the radix removed, hexadecimal letters in upper case. `text` is UTF-8 (or any
/// encoding whose multi-byte characters use only bytes of 0x80 and above), so full-width digits
/// and letters go too, whole.
std::string FilterRadixDigits(std::string_view text, Radix radix);

/// The number written by `digits` (non-empty, every byte a digit of `from`, leading zeros
/// allowed; hexadecimal letters of either case) in radix `to`: exact for numbers of any
/// length, no leading zeros ("0" for zero), hexadecimal letters in upper case.
std::string ConvertRadix(std::string_view digits, Radix from, Radix to);

/// What the three fields show.
struct RadixFields {
  std::string binary;
  std::string decimal;
  std::string hexadecimal;
  bool operator==(const RadixFields&) const = default;
};

/// The fields after the user has changed the field of `source` to `text`: that field filtered
/// (its leading zeros kept), the other two converted from it. Nothing when no digit remains:
/// the other two fields then keep their texts.
std::optional<RadixFields> RadixFieldsFrom(std::string_view text, Radix source);

}  // namespace morvane
