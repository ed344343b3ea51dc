#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// Longest comment a cheat record holds, in bytes.
inline constexpr std::size_t kMaxCommentBytes = 30;

/// True for a byte that opens a two-byte code page 932 character (0x81-0x9F, 0xE0-0xFC).
/// Half-width katakana (0xA1-0xDF) stand alone.
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// The comment as a record stores it: at most 30 bytes, and 29 when byte 30 would be the
/// first half of a double-byte character, so that no character is split.
std::string CutComment(std::string_view comment);

}  // namespace morvane
