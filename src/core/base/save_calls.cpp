/*
 * Binds SaveCalls to the Linux system calls, each result turned into 0 or the errno. Locking,
 * reserving and truncating are retried on EINTR. Write makes one pwrite and leaves short writes to
 * its caller. The syncs, close, link and rename are each made once.
 */
#include "base/save_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace morvane {

namespace {

// Each wrapped call returns 0 on success and -1 with errno set on failure, so any other result
// reads errno.
int ErrnoOf(int result) { return result == 0 ? 0 : errno; }

// Repeats a call a signal interrupted: a save is not refused for a signal's sake.
template <typename Call>
int Uninterrupted(Call call) {
  int err = 0;
  do {
    err = ErrnoOf(call());
  } while (err == EINTR);
  return err;
}

}  // namespace

int SaveCalls::LockExclusive(int fd) {
  return Uninterrupted([&] { return ::flock(fd, LOCK_EX); });
}

int SaveCalls::Reserve(int fd, off_t length) {
  return Uninterrupted([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length); });
}

int SaveCalls::Write(int fd, const char* data, std::size_t size, off_t offset,
                     std::size_t& written) {
  const ssize_t n = ::pwrite(fd, data, size, offset);
  // A negative result counts as nothing written, so the caller sees written 0 with the errno.
  written = n > 0 ? static_cast<std::size_t>(n) : 0;
  return n < 0 ? errno : 0;
}

int SaveCalls::Truncate(int fd, off_t length) {
  return Uninterrupted([&] { return ::ftruncate(fd, length); });
}

int SaveCalls::Sync(int fd) { return ErrnoOf(::fsync(fd)); }

int SaveCalls::SyncFileSystem(int fd) { return ErrnoOf(::syncfs(fd)); }

int SaveCalls::Close(int fd) { return ErrnoOf(::close(fd)); }

int SaveCalls::Link(const char* from, const char* to) {
  return ErrnoOf(::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW));
}

int SaveCalls::Rename(const char* from, const char* to) { return ErrnoOf(::rename(from, to)); }

}  // namespace morvane
