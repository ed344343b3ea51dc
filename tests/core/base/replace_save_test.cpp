// Saves that replace the file: the new bytes go into an unnamed file that a helper process
// links in under a temporary name and renames over the old file. These tests strike the
// helper's calls and the syncs around them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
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

// Whether `folder` takes unnamed files, without which a save renames by itself, no helper.
bool TakesUnnamedFiles(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The helper killed or failing at each of its calls. Until its rename has happened the save
// failed and leaves the old file and nothing else; from the rename on the save is done,
// whatever then happens to the helper. A program that reaps its children itself (here by
// ignoring SIGCHLD) takes the helper's exit status away; the outcome must not change.
TEST(ReplaceSaveTest, TheSaveIsDoneExactlyWhenTheHelperHasRenamed) {
  struct Case {
    const char* name;
    SaveCall call;
    SaveFault fault;
    std::errc error;  // std::errc() for a save that is done
  };
  const Case cases[] = {
      {"killed before the link", SaveCall::kLink, SaveFault::kKillBefore,
       std::errc::operation_canceled},
      {"killed after the link", SaveCall::kLink, SaveFault::kKillAfter,
       std::errc::operation_canceled},
      {"killed before the rename", SaveCall::kRename, SaveFault::kKillBefore,
       std::errc::operation_canceled},
      {"killed after the rename", SaveCall::kRename, SaveFault::kKillAfter, std::errc()},
      {"link fails", SaveCall::kLink, SaveFault::kFail, std::errc::io_error},
      {"rename fails", SaveCall::kRename, SaveFault::kFail, std::errc::io_error},
  };
  TempDir dir;
  if (!TakesUnnamedFiles(dir.path())) GTEST_SKIP() << "no unnamed files in " << dir.path();
  const auto run_cases = [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TempDir folder;
      const fs::path file = folder / "list.clt";
      WriteBytes(file, "old list");
      FaultyCalls calls(c.call, c.fault, EIO);
      const std::error_code error = WriteFileAtomically(file, "new list", calls);
      EXPECT_EQ(calls.seen(), 1);
      if (c.error == std::errc()) {
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(ReadBytes(file), "new list");
      } else {
        EXPECT_EQ(error, c.error) << error.message();
        EXPECT_EQ(ReadBytes(file), "old list");
      }
      EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"list.clt"});
    }
  };
  {
    SCOPED_TRACE("exit status collected");
    run_cases();
  }
  EXPECT_EXIT(
      {
        ::signal(SIGCHLD, SIG_IGN);
        SCOPED_TRACE("children reaped by the program");
        run_cases();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Once the new file is in place and synced, file and folder, the save is done, whatever close
// then reports; a folder its file system cannot sync (EINVAL) counts as synced, and a folder
// the user may not open is synced with its whole file system. In place but not known to be on
// disk, the save failed with the word that the file was changed. A failure before the new file
// is in place leaves the old file and nothing else.
TEST(ReplaceSaveTest, ASaveIsDoneOnceTheNewFileIsInPlaceAndSynced) {
  enum class Outcome { kSaved, kRefused, kChanged };
  struct Case {
    const char* name;
    SaveCall call;
    int error;
    bool unreadable_folder;
    Outcome outcome;
  };
  const Case cases[] = {
      {"file sync fails", SaveCall::kSyncFile, EIO, false, Outcome::kRefused},
      {"folder cannot be synced", SaveCall::kSyncFolder, EINVAL, false, Outcome::kSaved},
      {"folder sync fails", SaveCall::kSyncFolder, EIO, false, Outcome::kChanged},
      {"close fails", SaveCall::kClose, EIO, false, Outcome::kSaved},
      {"unreadable folder", SaveCall::kSyncFileSystem, 0, true, Outcome::kSaved},
      {"unreadable folder, sync fails", SaveCall::kSyncFileSystem, EIO, true, Outcome::kChanged},
  };
  TempDir dir;
  for (const Case& c : cases) fs::create_directory(dir / c.name);
  // As an ordinary user, whom a folder without read permission binds.
  testing::RunAsOrdinaryUser(dir.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const fs::path folder = dir / c.name;
      const fs::path file = folder / "list.clt";
      WriteBytes(file, "old list");
      if (c.unreadable_folder) {
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
      }
      FaultyCalls calls(c.call, c.error == 0 ? SaveFault::kNone : SaveFault::kFail, c.error);
      const std::error_code error = WriteFileAtomically(file, "new list", calls);
      EXPECT_EQ(calls.seen(), 1);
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
      EXPECT_EQ(ReadBytes(file), c.outcome == Outcome::kRefused ? "old list" : "new list");
      fs::permissions(folder, fs::perms::owner_all);
      EXPECT_EQ(NamesIn(folder), std::set<std::string>{"list.clt"});
    }
  });
}

}  // namespace
}  // namespace morvane
