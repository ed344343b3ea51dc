#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// Decodes code page 932 bytes to UTF-8; a byte sequence that does not decode becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
/// Encodes UTF-8 to code page 932; a character code page 932 cannot hold becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace morvane
