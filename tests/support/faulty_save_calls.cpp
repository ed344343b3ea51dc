#include "support/faulty_save_calls.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace morvane::testing {

namespace {

// Kills the calling process: getpid is the kernel's answer, so within the helper process that
// shares this one's memory it names the helper, not the saver.
[[noreturn]] void KillSelf() {
  ::kill(::getpid(), SIGKILL);
  for (;;) ::pause();
}

bool IsFolder(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

template <typename Real>
int FaultyCalls::Strike(SaveCall call, Real real) {
  if (call != call_ || ++seen_ != nth_) return real();
  switch (fault_) {
    case SaveFault::kNone:
      break;
    case SaveFault::kFail:
      // A failed close still lets go of the descriptor, as the system's does.
      if (call == SaveCall::kClose) real();
      return error_;
    case SaveFault::kKillBefore:
      KillSelf();
    case SaveFault::kKillAfter:
      real();
      KillSelf();
  }
  return real();
}

int FaultyCalls::Reserve(int fd, off_t length) {
  return Strike(SaveCall::kReserve, [&] { return SaveCalls::Reserve(fd, length); });
}

int FaultyCalls::Write(int fd, const char* data, std::size_t size, off_t offset,
                       std::size_t& written) {
  written = 0;
  return Strike(SaveCall::kWrite, [&] {
    return SaveCalls::Write(fd, data, std::min(size, kWritePiece), offset, written);
  });
}

int FaultyCalls::Truncate(int fd, off_t length) {
  return Strike(SaveCall::kTruncate, [&] { return SaveCalls::Truncate(fd, length); });
}

int FaultyCalls::Sync(int fd) {
  return Strike(IsFolder(fd) ? SaveCall::kSyncFolder : SaveCall::kSyncFile,
                [&] { return SaveCalls::Sync(fd); });
}

int FaultyCalls::SyncFileSystem(int fd) {
  return Strike(SaveCall::kSyncFileSystem, [&] { return SaveCalls::SyncFileSystem(fd); });
}

int FaultyCalls::Close(int fd) {
  return Strike(SaveCall::kClose, [&] { return SaveCalls::Close(fd); });
}

int FaultyCalls::Link(const char* from, const char* to) {
  return Strike(SaveCall::kLink, [&] { return SaveCalls::Link(from, to); });
}

int FaultyCalls::Rename(const char* from, const char* to) {
  return Strike(SaveCall::kRename, [&] { return SaveCalls::Rename(from, to); });
}

}  // namespace morvane::testing
