#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <limits>

namespace morvane {

FileBytes ReadFileHead(const std::filesystem::path& path, std::size_t max_bytes) {
  FileBytes result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = std::error_code(errno, std::generic_category());
    return result;
  }
  char buffer[65536];
  while (result.bytes.size() < max_bytes) {
    const std::size_t want = std::min(sizeof buffer, max_bytes - result.bytes.size());
    ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = std::error_code(errno, std::generic_category());
      result.bytes.clear();
      break;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

FileBytes ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileHead(path, std::numeric_limits<std::size_t>::max());
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  auto fail = [](int err) { return std::error_code(err, std::generic_category()); };
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary name must stay within the system's 255-byte limit for a name even when the
  // target's own name is near it, so only its start is borrowed.
  const std::string stem = path.filename().string().substr(0, 200);
  std::string temp = (folder / ("." + stem + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(errno);
  // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
  struct stat old_stat {};
  if (::stat(path.c_str(), &old_stat) == 0) {
    ::fchmod(fd, old_stat.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(err);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The descriptor is closed whether or not the flush worked.
  int err = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return fail(err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return fail(err);
  }
  return {};
}

std::string ErrorText(const std::error_code& error, const std::filesystem::path& path) {
  return path.string() + "\n" + error.message();
}

}  // namespace morvane
