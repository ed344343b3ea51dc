#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace morvane {

/// The outcome of reading a whole file: its bytes, or the system's error.
struct FileBytes {
  std::string bytes;
  std::error_code error;
};

/// Reads a whole file as bytes.
FileBytes ReadWholeFile(const std::filesystem::path& path);

/// Reads at most `max_bytes` from the start of a file (all of a shorter file), so that
/// a huge file picked by mistake is not read whole.
FileBytes ReadFileHead(const std::filesystem::path& path, std::size_t max_bytes);

/// Writes `bytes` to a temporary file in the target's folder and renames it over `path`
/// only once it is complete, so a failed or interrupted write never destroys the old file.
/// Returns the system's error, empty on success.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The system's text for an input/output error, as the error boxes show it (UTF-8).
std::string ErrorText(const std::error_code& error, const std::filesystem::path& path);

}  // namespace morvane
