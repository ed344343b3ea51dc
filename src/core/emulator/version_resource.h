#pragma once

#include <string>
#include <string_view>

namespace morvane {

/// The string keys the emulator link asks of an executable's version resource.
inline constexpr std::string_view kOriginalFileNameKey = "OriginalFileName";
inline constexpr std::string_view kFileVersionKey = "FileVersion";

/// What the headers of a file say about it as a Windows executable.
struct PeHeaders {
  bool is_pe = false;   ///< an "MZ" file whose "PE" header carries a PE32 or PE32+ optional header
  bool is_dll = false;  ///< the image is a DLL (IMAGE_FILE_DLL)
};

/// Reads the headers at the start of a file. `head` may be the first bytes only; a file whose
/// headers reach beyond it reads as no PE image.
PeHeaders ReadPeHeaders(std::string_view head);

/// The value of string `key` in the version resource of the PE image `file` (PE32 or PE32+),
/// looked up as the system's version query does: the first entry of
/// \VarFileInfo\Translation gives language and code page, and the value is that of
/// \StringFileInfo\LLLLCCCC\key, up to its NUL, in code page 932. Block and key names
/// compare without regard to ASCII case. Empty when the file has no such value; every
/// offset and length in the file is checked, so any bytes are safe to pass.
std::string QueryVersionString(std::string_view key, std::string_view file);

}  // namespace morvane
