#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

/// Decodes code page 932 bytes to UTF-8; a byte sequence that does not decode becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
/// Encodes UTF-8 to code page 932 as Microsoft's table has it: each character the table does
/// not hold becomes one "?" (characters past U+FFFF too), except U+00A5 and U+203E, which
/// become 0x5C and 0x7E, the bytes Japanese users read as yen sign and overline. A byte
/// sequence that is no UTF-8 becomes "?" as well.
std::string Utf8ToCp932(std::string_view utf8);

/// How `bytes` reads as UTF-8.
struct Utf8Scan {
  /// Bytes from the start that are whole, well-formed characters (all of them when valid).
  std::size_t whole_bytes = 0;
  /// True when the bytes past `whole_bytes` only begin a well-formed character that the
  /// text's end cut off (false for valid text).
  bool cut_at_end = false;
  /// True when every byte is part of a whole, well-formed character.
  bool valid() const { return !cut_at_end && whole_bytes == scanned; }
  std::size_t scanned = 0;  ///< the size of the text scanned
};

/// Scans `bytes` as strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
Utf8Scan ScanUtf8(std::string_view bytes);
/// True when `bytes` is well-formed UTF-8 from end to end.
bool IsStrictUtf8(std::string_view bytes);

/// The longest start of `utf8` of at most `max_bytes` bytes that ends on a character boundary.
std::string_view CutUtf8(std::string_view utf8, std::size_t max_bytes);

/// The bytes of a text file as code page 932, the encoding told from the whole file: a UTF-8
/// byte order mark makes it UTF-8 (the mark is dropped), pure ASCII needs no decision, text
/// that is well-formed UTF-8 is UTF-8, anything else is already code page 932.
std::string TextFileToCp932(std::string_view bytes);

}  // namespace morvane
