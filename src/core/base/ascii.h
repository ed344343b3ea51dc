#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Case changes of the ASCII letters only: code page 932 texts keep every other byte as it
// is, the trail bytes of double-byte characters included.

/// 'a'..'z' as 'A'..'Z'; every other byte unchanged.
constexpr char ToUpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
/// 'A'..'Z' as 'a'..'z'; every other byte unchanged.
constexpr char ToLowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
/// The text with its ASCII letters in upper case.
std::string ToUpperAscii(std::string_view text);
/// The text with its ASCII letters in lower case.
std::string ToLowerAscii(std::string_view text);
/// True when `text` ends with `ending` (which is lower case), ASCII letters compared
/// without regard to case, as file name endings are.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);

}  // namespace morvane
