/*
 * Reads one byte past the limit to tell a file that fits from one that is longer.
 */
#include "base/bounded_read.h"

#include <string>
#include <system_error>

namespace morvane {

FileBytes ReadBoundedFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileBytes file = ReadFileHead(path, max_bytes + 1);
  if (!file.error && file.bytes.size() > max_bytes) {
    // The swap frees the buffer, not just empties it.
    std::string().swap(file.bytes);
    file.error = std::make_error_code(std::errc::file_too_large);
  }
  return file;
}

}  // namespace morvane
