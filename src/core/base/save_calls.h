#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace morvane {

/// The system calls by which a save changes files, each returning 0 or the errno. A save
/// makes them through this class so that its tests can make any one of them fail, or stop the
/// process at a chosen point, the same way on every machine; the program itself only ever
/// uses this base class, whose functions are the system's calls.
class SaveCalls {
 public:
  virtual ~SaveCalls() = default;
  /// flock(fd, LOCK_EX), waiting for another holder to let go.
  virtual int LockExclusive(int fd);
  /// fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length): disk space for `length` bytes, the file's
  /// length and contents unchanged.
  virtual int Reserve(int fd, off_t length);
  /// One pwrite of `size` bytes at `offset`; `written` gets how many went in.
  virtual int Write(int fd, const char* data, std::size_t size, off_t offset, std::size_t& written);
  /// ftruncate(fd, length).
  virtual int Truncate(int fd, off_t length);
  /// fsync(fd), of a file or of a folder.
  virtual int Sync(int fd);
  /// syncfs(fd): the whole file system of `fd`, for a folder that cannot be opened to sync.
  virtual int SyncFileSystem(int fd);
  /// close(fd).
  virtual int Close(int fd);
  /// linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW). Also called from the helper
  /// process that puts a new file in place, so it must stay async-signal-safe.
  virtual int Link(const char* from, const char* to);
  /// rename(from, to); called from that helper process too.
  virtual int Rename(const char* from, const char* to);
};

/// WriteFileAtomically (base/file_io.h), making its changes through `calls`.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    SaveCalls& calls);

}  // namespace morvane
