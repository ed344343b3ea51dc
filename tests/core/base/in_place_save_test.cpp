// Saves that overwrite the file itself: a writable file in a folder that takes no new file,
// and a file with more than one name. Such a write cannot be atomic; these tests pin down
// what it leaves when a call fails or the process is killed at each of its steps.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/changed_file_error.h"
#include "base/file_io.h"
#include "base/save_calls.h"
#include "support/fake_prompter.h"
#include "support/faulty_save_calls.h"
#include "support/ordinary_user.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FaultyCalls;
using testing::NamesIn;
using testing::ReadBytes;
using testing::SaveCall;
using testing::SaveFault;
using testing::TempDir;
using testing::WriteBytes;

constexpr std::size_t kPiece = FaultyCalls::kWritePiece;

// A current-layout list's size; the new images are shorter, as long, and longer.
const std::string kOld(8012, 'o');

std::string NewImage(std::size_t size) { return std::string(size, 'n'); }

// What the file holds when the first `written` bytes of `now` went over kOld and the old
// file's length was not cut yet.
std::string NewOverOld(const std::string& now, std::size_t written) {
  return now.substr(0, written) + (written < kOld.size() ? kOld.substr(written) : "");
}

// A file's bytes as runs of one byte ("4096 n, 3916 o"), short enough to read in a failure.
std::string Runs(const std::string& bytes) {
  std::string runs;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t j = i;
    while (j < bytes.size() && bytes[j] == bytes[i]) ++j;
    runs += (runs.empty() ? "" : ", ") + std::to_string(j - i) + " " + bytes[i];
    i = j;
  }
  return runs;
}

// A file whose second name makes every save write it in place.
fs::path HardLinkedFile(const fs::path& folder) {
  const fs::path file = folder / "list.clt";
  WriteBytes(file, kOld);
  fs::create_hard_link(file, folder / "other.clt");
  return file;
}

// A call of a save in place that fails: before the first byte is written the file is left as
// it was and the save refused with the system's error; after it, the save says the file was
// changed. Once the new bytes are synced the save is done.
TEST(InPlaceSaveTest, AFailedCallLeavesTheOldFileOrSaysTheFileWasChanged) {
  enum class Outcome { kSaved, kRefused, kChanged };
  struct Case {
    const char* name;
    SaveCall call;
    int error;
    int nth;
    std::size_t new_size;
    Outcome outcome;
    std::size_t written;  // new bytes in the file when it was changed
    bool cut;             // the old file's tail was cut off
  };
  constexpr std::size_t kShort = 6000;
  constexpr std::size_t kLong = 10000;
  const std::size_t kSame = kOld.size();
  // A full disk is found by the reservation, before the first byte is written; a file system
  // that cannot reserve still has the old file's blocks to write into.
  const Case cases[] = {
      {"no room", SaveCall::kReserve, ENOSPC, 1, kLong, Outcome::kRefused, 0, false},
      {"no reservation, shorter image", SaveCall::kReserve, EOPNOTSUPP, 1, kShort, Outcome::kSaved,
       kShort, true},
      {"no reservation, image as long", SaveCall::kReserve, EOPNOTSUPP, 1, kSame, Outcome::kSaved,
       kSame, true},
      {"no reservation, longer image", SaveCall::kReserve, EOPNOTSUPP, 1, kLong, Outcome::kRefused,
       0, false},
      {"first write fails", SaveCall::kWrite, EIO, 1, kShort, Outcome::kRefused, 0, false},
      {"second write fails", SaveCall::kWrite, ENOSPC, 2, kLong, Outcome::kChanged, kPiece, false},
      {"cut fails", SaveCall::kTruncate, EIO, 1, kShort, Outcome::kChanged, kShort, false},
      {"sync fails", SaveCall::kSyncFile, EIO, 1, kShort, Outcome::kChanged, kShort, true},
      {"close fails after the sync", SaveCall::kClose, EIO, 1, kShort, Outcome::kSaved, kShort,
       true},
  };
  // The case of a user saving a writable list in a read-only folder, as an ordinary user.
  TempDir dir;
  for (const Case& c : cases) fs::create_directory(dir / c.name);
  testing::RunAsOrdinaryUser(dir.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const fs::path folder = dir / c.name;
      const fs::path file = folder / "list.clt";
      WriteBytes(file, kOld);
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
      struct stat before {};
      ASSERT_EQ(::stat(file.c_str(), &before), 0);
      const std::string now = NewImage(c.new_size);

      FaultyCalls calls(c.call, SaveFault::kFail, c.error, c.nth);
      const std::error_code error = WriteFileAtomically(file, now, calls);
      EXPECT_EQ(calls.seen(), c.nth);
      switch (c.outcome) {
        case Outcome::kSaved:
          EXPECT_FALSE(error) << error.message();
          break;
        case Outcome::kRefused:
          EXPECT_EQ(error, std::error_code(c.error, std::generic_category()));
          break;
        case Outcome::kChanged:
          EXPECT_EQ(error, ChangedFileError(c.error));
          break;
      }
      EXPECT_EQ(Runs(ReadBytes(file)), Runs(c.cut ? now : NewOverOld(now, c.written)));
      struct stat after {};
      ASSERT_EQ(::stat(file.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(NamesIn(folder), std::set<std::string>{"list.clt"});
      fs::permissions(folder, fs::perms::owner_all);
    }
  });
  // The text the user sees for a refusal is the system's.
  EXPECT_EQ(ErrorText(std::error_code(ENOSPC, std::generic_category()), "ro/out.clt").Japanese(),
            "ro/out.clt\nNo space left on device");
}

// A save killed at each step of a write in place leaves:
// - up to the first write (reservation included): the old file, byte for byte;
// - during the writes: the new image's first bytes over the rest of the old file;
// - after the last write, before the old length is cut: the new image and the old file's tail;
// - from the cut on: the new image.
TEST(InPlaceSaveTest, AKillAtEachStepLeavesWhatItsStepHadWritten) {
  struct Case {
    const char* name;
    SaveCall call;
    SaveFault fault;
    int nth;
    std::size_t new_size;
    std::size_t written;  // new bytes in the file
    bool cut;             // the old file's tail was cut off
  };
  const Case cases[] = {
      {"at the reservation", SaveCall::kReserve, SaveFault::kKillBefore, 1, 10000, 0, false},
      {"after the reservation", SaveCall::kReserve, SaveFault::kKillAfter, 1, 10000, 0, false},
      {"after a first piece", SaveCall::kWrite, SaveFault::kKillBefore, 2, 6000, kPiece, false},
      {"after two pieces, past the old end", SaveCall::kWrite, SaveFault::kKillBefore, 3, 10000,
       2 * kPiece, false},
      {"before the cut", SaveCall::kTruncate, SaveFault::kKillBefore, 1, 6000, 6000, false},
      {"after the cut", SaveCall::kTruncate, SaveFault::kKillAfter, 1, 6000, 6000, true},
      {"after the sync", SaveCall::kSyncFile, SaveFault::kKillAfter, 1, 6000, 6000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = HardLinkedFile(dir.path());
    const std::string now = NewImage(c.new_size);
    EXPECT_EXIT(
        {
          FaultyCalls calls(c.call, c.fault, 0, c.nth);
          (void)WriteFileAtomically(file, now, calls);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const std::string expected = c.cut ? now : NewOverOld(now, c.written);
    EXPECT_EQ(Runs(ReadBytes(file)), Runs(expected));
    EXPECT_EQ(Runs(ReadBytes(dir / "other.clt")), Runs(expected));
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"list.clt", "other.clt"}));
  }
}

void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Two processes saving the same file in place at the same moment: each save waits for the
// other, so that the file, and every read of it by Morvane while they save, is one list or the
// other, whole.
TEST(InPlaceSaveTest, SavesInPlaceAtOnceWaitForEachOther) {
  constexpr int kSaves = 300;
  TempDir dir;
  const fs::path file = HardLinkedFile(dir.path());
  const std::string images[] = {std::string(8012, 'a'), std::string(8412, 'b')};
  WriteBytes(file, images[0]);
  const auto whole = [&](const std::string& bytes) {
    return bytes == images[0] || bytes == images[1];
  };
  pid_t savers[2];
  for (int i = 0; i < 2; ++i) {
    savers[i] = ::fork();
    ASSERT_GE(savers[i], 0);
    if (savers[i] == 0) {
      for (int n = 0; n < kSaves; ++n) {
        if (WriteFileAtomically(file, images[i])) std::_Exit(1);
      }
      std::_Exit(0);
    }
  }
  int reads = 0;
  int torn = 0;
  std::string first_torn;
  for (int running = 2; running > 0;) {
    const FileBytes read = ReadWholeFile(file);
    ++reads;
    if (read.error || !whole(read.bytes)) {
      if (torn++ == 0) first_torn = Runs(read.bytes);
    }
    for (pid_t& saver : savers) {
      int status = 0;
      if (saver > 0 && ::waitpid(saver, &status, WNOHANG) == saver) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        saver = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads; the first: " << first_torn;
  EXPECT_TRUE(whole(ReadBytes(file))) << Runs(ReadBytes(file));
}

// The system itself stops a write part way when the process is killed in it: here the file
// size limit, which kills with SIGXFSZ at the first write past it.
TEST(InPlaceSaveTest, AKillInsideAWriteLeavesTheNewBytesUpToWhereItStopped) {
  constexpr rlim_t kLimit = 1 << 16;
  TempDir dir;
  const fs::path file = dir / "list.clt";
  const std::string old(100000, 'o');
  const std::string now(1 << 20, 'n');
  WriteBytes(file, old);
  fs::create_hard_link(file, dir / "other.clt");
  EXPECT_EXIT(
      {
        LimitFileSize(kLimit);
        (void)WriteFileAtomically(file, now);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(Runs(ReadBytes(file)), Runs(now.substr(0, kLimit) + old.substr(kLimit)));
}

// A disk too full for the new list: nothing of the old file is overwritten. An image no longer
// than the old file fits in the old file's own blocks. Needs a small tmpfs of its own, mounted
// in a mount namespace of a child process.
TEST(InPlaceSaveTest, AFullDiskLeavesTheOldFileByteForByte) {
  constexpr int kCannotMount = 77;
  TempDir dir;
  const fs::path disk = dir / "disk";
  fs::create_directory(disk);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
      std::_Exit(kCannotMount);
    }
    const fs::path file = HardLinkedFile(disk);
    // Fill the disk to its last byte.
    {
      FILE* filler = std::fopen((disk / "filler").c_str(), "wb");
      const std::string block(1024, 'f');
      while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) > 0 &&
             std::fflush(filler) == 0) {
      }
      if (filler != nullptr) std::fclose(filler);
    }
    EXPECT_EQ(WriteFileAtomically(file, NewImage(20000)), std::errc::no_space_on_device);
    EXPECT_EQ(Runs(ReadBytes(file)), Runs(kOld));
    EXPECT_FALSE(WriteFileAtomically(file, NewImage(kOld.size())));
    EXPECT_EQ(Runs(ReadBytes(disk / "other.clt")), Runs(NewImage(kOld.size())));
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and a mount namespace)";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace morvane
