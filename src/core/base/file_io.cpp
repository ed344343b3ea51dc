#include "base/file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "base/changed_file_error.h"
#include "base/save_calls.h"

namespace morvane {

namespace {

std::error_code SystemError(int err) { return std::error_code(err, std::generic_category()); }

// The error for a name that is not a regular file. A folder says so; anything else (a FIFO,
// socket or device) gets ENXIO, the system's own answer to opening a FIFO that has no reader
// without blocking.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENXIO; }

// A file descriptor closed on every way out.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  ~Descriptor() { Reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now through `calls` and returns what close reported (0 or an errno).
  int Close(SaveCalls& calls) {
    const int err = calls.Close(fd_);
    fd_ = -1;
    return err;
  }

 private:
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
};

// Writes all of `bytes` from the start of the file; `written` counts what went in.
int WriteAll(SaveCalls& calls, int fd, std::string_view bytes, std::size_t& written) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  off_t offset = 0;
  written = 0;
  while (left > 0) {
    std::size_t n = 0;
    if (const int err = calls.Write(fd, p, left, offset, n)) {
      if (err == EINTR) continue;
      return err;
    }
    written += n;
    p += n;
    left -= n;
    offset += static_cast<off_t>(n);
  }
  return 0;
}

// The file a save writes: `path` itself, or the end of the chain of symbolic links it names,
// each relative link taken from the folder of the link that holds it (not the working folder).
// A dangling link yields the name it points at, which the save then creates.
std::error_code FollowLinks(std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit for a chain
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
      return errno == ENOENT ? std::error_code() : SystemError(errno);
    if (!S_ISLNK(st.st_mode)) return {};
    if (links == kMaxLinks) return SystemError(ELOOP);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return SystemError(errno);
    if (static_cast<std::size_t>(n) == sizeof target) return SystemError(ENAMETOOLONG);
    const std::filesystem::path next(std::string(target, static_cast<std::size_t>(n)));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

// A fresh name for a temporary file beside `target`. The name must stay within the system's
// 255-byte limit even when the target's own name is near it, so only its start is borrowed.
std::filesystem::path TempName(const std::filesystem::path& folder,
                               const std::filesystem::path& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = "." + target.filename().string().substr(0, 200) + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return folder / name;
}

// Creates a file with `mode` (less the umask) under a fresh temporary name; EEXIST is retried.
int CreateNamedTemp(const std::filesystem::path& folder, const std::filesystem::path& target,
                    mode_t mode, Descriptor& fd, std::filesystem::path& name) {
  for (;;) {
    name = TempName(folder, target);
    fd = Descriptor(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.valid()) return 0;
    if (errno != EEXIST) return errno;
  }
}

// Gives the unnamed file `fd` the name `name`; EEXIST when the name is taken. The link goes
// through /proc, since linking the descriptor itself (AT_EMPTY_PATH) needs a privilege.
int LinkUnnamed(SaveCalls& calls, const Descriptor& fd, const std::filesystem::path& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
  return calls.Link(self.c_str(), name.c_str());
}

// Replacing a file with an unnamed one takes two calls: link it under a temporary name, then
// rename that over the target. A kill between them would leave the temporary name behind.
struct LinkAndRename {
  SaveCalls* calls = nullptr;
  std::string source;  // /proc/self/fd/N
  std::filesystem::path temp;
  std::filesystem::path target;
  int link_error = 0;
  int rename_error = 0;
  bool answered = false;  // both calls made (or the link refused): the errors above are final
};

// Runs in a helper process sharing this one's memory and descriptors; calls only
// async-signal-safe functions.
int LinkAndRenameStep(void* arg) {
  auto* job = static_cast<LinkAndRename*>(arg);
  job->link_error = job->calls->Link(job->source.c_str(), job->temp.c_str());
  if (job->link_error == 0) {
    job->rename_error = job->calls->Rename(job->temp.c_str(), job->target.c_str());
    if (job->rename_error != 0) ::unlink(job->temp.c_str());
  }
  job->answered = true;
  return 0;
}

// Whether `path` names the file `file` describes.
bool NamesFile(const std::filesystem::path& path, const struct stat& file) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// The outcome of a helper that ended before it could record it (killed, or crashed): the
// folder tells what it did. The new file under the target's name is a save done; under the
// temporary name it is removed, and the save failed.
int SettleStoppedHelper(const LinkAndRename& job, const Descriptor& fd) {
  struct stat file {};
  if (::fstat(fd.get(), &file) == 0) {
    if (NamesFile(job.target, file)) return 0;
    if (NamesFile(job.temp, file)) ::unlink(job.temp.c_str());
  }
  return ECANCELED;
}

// Puts the unnamed file `fd` in place of `target`. The two calls run in a helper process
// (clone with CLONE_VM | CLONE_VFORK, as posix_spawn does), so killing this process at any
// moment cannot come between them: the helper finishes both. A helper stopped alone between
// them leaves its temporary name to this process, which removes it; only a kill that reaches
// both (the whole process group or cgroup) within those two calls can leave that name, holding
// the complete new file. Without the helper the calls run here.
int ReplaceWithUnnamed(SaveCalls& calls, const Descriptor& fd, const std::filesystem::path& folder,
                       const std::filesystem::path& target) {
  LinkAndRename job;
  job.calls = &calls;
  job.source = "/proc/self/fd/" + std::to_string(fd.get());
  job.target = target;
  constexpr std::size_t kStackBytes = 64 * 1024;
  auto stack = std::make_unique<char[]>(kStackBytes);
  do {
    job.temp = TempName(folder, target);
    job.link_error = job.rename_error = 0;
    job.answered = false;
    const pid_t helper = ::clone(LinkAndRenameStep, stack.get() + kStackBytes,
                                 CLONE_VM | CLONE_VFORK | CLONE_FILES | SIGCHLD, &job);
    if (helper > 0) {
      // The helper has ended when clone returns. What it recorded in the shared job is the
      // outcome: its exit status would add nothing, and is gone anyway (ECHILD) in a program
      // that reaps every child. A helper that recorded nothing was stopped part way.
      while (::waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
      }
      if (!job.answered) return SettleStoppedHelper(job, fd);
    } else {
      LinkAndRenameStep(&job);
    }
  } while (job.link_error == EEXIST);
  return job.link_error != 0 ? job.link_error : job.rename_error;
}

// Syncs the folder that now names the new file `fd`: 0 once the name is on disk. A file system
// that cannot sync a folder (EINVAL) keeps its names without it. A folder the user may not
// open (no read permission) is synced with the whole file system it is on.
int SyncFolder(SaveCalls& calls, const std::filesystem::path& folder, const Descriptor& fd) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return calls.SyncFileSystem(fd.get());
  const int err = calls.Sync(dir.get());
  return err == EINVAL ? 0 : err;
}

// Overwrites an open file with `bytes`, for a file that cannot be replaced. Such a write
// cannot be atomic, so nothing of the old file is touched before the disk holds room for the
// whole new file (a full disk would otherwise stop the write half way); the old length is cut
// off after the last write. From the first byte written on, a failure leaves a changed file and
// says so.
std::error_code WriteInPlace(SaveCalls& calls, Descriptor& fd, std::string_view bytes) {
  // Another of Morvane's saves writing the same file would interleave its bytes with these:
  // it is waited for, and holds off the next one until this descriptor closes (readers too,
  // see ReadFileHead). The lock is advisory; a file system without locks is written unlocked.
  (void)calls.LockExclusive(fd.get());
  const auto size = static_cast<off_t>(bytes.size());
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return SystemError(errno);
  if (size > 0) {
    int err = calls.Reserve(fd.get(), size);
    // A file system that cannot reserve still has the old file's own blocks to write into.
    if (err == EOPNOTSUPP && size <= st.st_size) err = 0;
    if (err != 0) return SystemError(err);
  }
  std::size_t written = 0;
  if (const int err = WriteAll(calls, fd.get(), bytes, written)) {
    return written == 0 ? SystemError(err) : ChangedFileError(err);
  }
  if (const int err = calls.Truncate(fd.get(), size)) return ChangedFileError(err);
  if (const int err = calls.Sync(fd.get())) return ChangedFileError(err);
  // The new bytes are on disk: whatever close reports cannot undo that.
  (void)fd.Close(calls);
  return {};
}

}  // namespace

FileBytes ReadFileHead(const std::filesystem::path& path, std::size_t max_bytes) {
  FileBytes result;
  // Only regular files are read: a FIFO would block in open or read, and a device may never
  // end. The name is checked before opening (opening a device can act on it) and the open
  // file again, in case the name changed in between; O_NONBLOCK keeps a FIFO from blocking.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    result.error = SystemError(errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = SystemError(NotRegularError(st.st_mode));
    return result;
  }
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
    result.error = SystemError(errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = SystemError(NotRegularError(st.st_mode));
    return result;
  }
  // A save in place holds the file locked while it writes (WriteInPlace): wait for it, so as to
  // read its list whole. The lock is advisory; without one the file is read as it is.
  while (::flock(fd.get(), LOCK_SH) != 0 && errno == EINTR) {
  }
  char buffer[65536];
  while (result.bytes.size() < max_bytes) {
    const std::size_t want = std::min(sizeof buffer, max_bytes - result.bytes.size());
    const ssize_t n = ::read(fd.get(), buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = SystemError(errno);
      result.bytes.clear();
      break;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return result;
}

FileBytes ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileHead(path, std::numeric_limits<std::size_t>::max());
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  SaveCalls system_calls;
  return WriteFileAtomically(path, bytes, system_calls);
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    SaveCalls& calls) {
  std::filesystem::path target = path;
  if (std::error_code error = FollowLinks(target)) return error;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  // An existing file must be a regular file its user may write, as for a direct write: a
  // read-only file is not replaced behind its back. Its owner, group and permission bits pass
  // to the new file; a new file gets the usual 0666 less the umask.
  Descriptor old_file;
  mode_t mode = 0666;
  bool keep_mode = false;
  struct stat st {};
  uid_t owner = 0;
  gid_t group = 0;
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return SystemError(NotRegularError(st.st_mode));
    old_file = Descriptor(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!old_file.valid() || ::fstat(old_file.get(), &st) != 0) return SystemError(errno);
    if (!S_ISREG(st.st_mode)) return SystemError(NotRegularError(st.st_mode));
    mode = st.st_mode & 07777;
    owner = st.st_uid;
    group = st.st_gid;
    keep_mode = true;
    // Every name of a file with more than one must see the save, as after a direct write;
    // replacing it would leave the others with the old list.
    if (st.st_nlink > 1) return WriteInPlace(calls, old_file, bytes);
  } else if (errno != ENOENT) {
    return SystemError(errno);
  }

  // The new bytes go into a file without a name (O_TMPFILE) that is linked in only once it is
  // complete and synced, so a save killed while writing leaves nothing behind. A file system
  // without unnamed files (or a system without /proc to link one) gets a named temporary file.
  Descriptor temp;
  std::filesystem::path temp_name;  // empty while the file has no name
  int err = 0;
  static const bool kCanLinkUnnamed = ::access("/proc/self/fd", X_OK) == 0;
  if (kCanLinkUnnamed) {
    temp = Descriptor(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!temp.valid()) err = errno;
  }
  if (!kCanLinkUnnamed || err == EOPNOTSUPP || err == EISDIR || err == EINVAL) {
    err = CreateNamedTemp(folder, target, mode, temp, temp_name);
  }
  // A folder that takes no new file still lets the owner of a writable file save it.
  if (err == EACCES && old_file.valid()) return WriteInPlace(calls, old_file, bytes);
  if (err != 0) return SystemError(err);
  old_file = Descriptor();

  std::size_t written = 0;
  err = WriteAll(calls, temp.get(), bytes, written);
  if (err == 0 && keep_mode) {
    // The old owner and group where this process may give them (root may: its saving another
    // user's list must not take it from that user); else the group alone, which a member of it
    // may give. Failing both, the file is saved as the user's own. The mode comes after, as a
    // change of owner clears the set-user-id and set-group-id bits.
    if (::fchown(temp.get(), owner, group) != 0) {
      (void)::fchown(temp.get(), static_cast<uid_t>(-1), group);
    }
    if (::fchmod(temp.get(), mode) != 0) err = errno;
  }
  if (err == 0) err = calls.Sync(temp.get());
  if (err != 0) {
    if (!temp_name.empty()) ::unlink(temp_name.c_str());
    return SystemError(err);
  }

  if (temp_name.empty()) {
    // A new file is linked straight under its name; an old one is replaced.
    err = keep_mode ? EEXIST : LinkUnnamed(calls, temp, target);
    if (err == EEXIST) err = ReplaceWithUnnamed(calls, temp, folder, target);
  } else if ((err = calls.Rename(temp_name.c_str(), target.c_str())) != 0) {
    ::unlink(temp_name.c_str());
  }
  if (err != 0) return SystemError(err);
  // From here the new file is in place: a failure can no longer give the old file back, and
  // says that the file was changed.
  if ((err = SyncFolder(calls, folder, temp)) != 0) return ChangedFileError(err);
  // The file and its name are on disk: whatever close reports cannot undo that.
  (void)temp.Close(calls);
  return {};
}

UiText ErrorText(const std::error_code& error, const std::filesystem::path& path) {
  UiText words = error.category() == ChangedFileCategory() ? UiText(kChangedFileMessage)
                                                           : UiText::Verbatim(error.message());
  return UiText("%1\n%2", {UiText::Verbatim(path.string()), std::move(words)});
}

}  // namespace morvane
