#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

#include "base/save_calls.h"

namespace morvane::testing {

/// The calls of a save that a FaultyCalls can strike. A sync is of the file or of its folder.
enum class SaveCall {
  kReserve,
  kWrite,
  kTruncate,
  kSyncFile,
  kSyncFolder,
  kSyncFileSystem,
  kClose,
  kLink,
  kRename,
};

/// What a FaultyCalls does at the call it strikes.
enum class SaveFault {
  kNone,        ///< nothing: the call is only counted, to show that it was made
  kFail,        ///< the call fails with the error given and does nothing (a close still closes)
  kKillBefore,  ///< the process making the call is killed (SIGKILL) just before it
  kKillAfter,   ///< the process making the call is killed just after it
};

/// The system's calls, except that the `nth` call of one kind meets a fault. Writes go in
/// pieces of at most kWritePiece bytes, so that a fault can strike between two of them. A kill
/// hits the process that makes the call: the helper that puts a new file in place is killed
/// alone, any other call kills the saving process (run it in a child).
class FaultyCalls : public SaveCalls {
 public:
  static constexpr std::size_t kWritePiece = 4096;

  FaultyCalls(SaveCall call, SaveFault fault, int error = EIO, int nth = 1)
      : call_(call), fault_(fault), error_(error), nth_(nth) {}

  int Reserve(int fd, off_t length) override;
  int Write(int fd, const char* data, std::size_t size, off_t offset,
            std::size_t& written) override;
  int Truncate(int fd, off_t length) override;
  int Sync(int fd) override;
  int SyncFileSystem(int fd) override;
  int Close(int fd) override;
  int Link(const char* from, const char* to) override;
  int Rename(const char* from, const char* to) override;

  /// How many calls of the struck kind were made, the struck one included.
  int seen() const { return seen_; }

 private:
  template <typename Real>
  int Strike(SaveCall call, Real real);

  SaveCall call_;
  SaveFault fault_;
  int error_;
  int nth_;
  int seen_ = 0;
};

}  // namespace morvane::testing
