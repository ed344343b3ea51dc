#include "base/file_io.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/changed_file_error.h"
#include "support/fake_prompter.h"
#include "support/ordinary_user.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

using testing::NamesIn;
using testing::ReadBytes;
using testing::WriteBytes;

fs::perms Perms(const fs::path& path) { return fs::status(path).permissions(); }

TEST(FileIoTest, SaveReplacesTheFileKeepingItsPermissionBits) {
  TempDir dir;
  const fs::path file = dir / "list.clt";
  ASSERT_FALSE(WriteFileAtomically(file, "first"));
  EXPECT_EQ(ReadBytes(file), "first");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(Perms(file), static_cast<fs::perms>(0666 & ~mask));

  fs::permissions(file, static_cast<fs::perms>(0640));
  ASSERT_FALSE(WriteFileAtomically(file, "second, longer"));
  EXPECT_EQ(ReadBytes(file), "second, longer");
  EXPECT_EQ(Perms(file), static_cast<fs::perms>(0640));
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"list.clt"});
}

TEST(FileIoTest, SaveThroughASymbolicLinkWritesTheFileItNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link (in dir) -> target text
    std::string target;                                      // the file written, in dir
  };
  const Case cases[] = {
      {"relative", {{"a/out.clt", "real.clt"}}, "a/real.clt"},
      {"into another folder", {{"a/out.clt", "../b/real.clt"}}, "b/real.clt"},
      {"chain", {{"a/out.clt", "../b/mid.clt"}, {"b/mid.clt", "real.clt"}}, "b/real.clt"},
      {"dangling", {{"a/out.clt", "new.clt"}}, "a/new.clt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir / "a");
    fs::create_directory(dir / "b");
    if (c.name != std::string("dangling")) WriteBytes(dir / c.target, "old");
    for (const auto& [link, target] : c.links) fs::create_symlink(target, dir / link);
    // The working folder is not the link's folder, so a relative link cannot be resolved
    // against it by accident.
    ASSERT_NE(fs::current_path(), dir / "a");

    ASSERT_FALSE(WriteFileAtomically(dir / "a/out.clt", "new"));
    EXPECT_EQ(ReadBytes(dir / c.target), "new");
    for (const auto& [link, target] : c.links) {
      ASSERT_TRUE(fs::is_symlink(dir / link)) << link;
      EXPECT_EQ(fs::read_symlink(dir / link), target);
    }
    std::set<std::string> expected;
    for (const auto& [link, target] : c.links) {
      if (fs::path(link).parent_path() == "a") expected.insert(fs::path(link).filename());
    }
    if (fs::path(c.target).parent_path() == "a") expected.insert(fs::path(c.target).filename());
    EXPECT_EQ(NamesIn(dir / "a"), expected);
  }
}

TEST(FileIoTest, SymbolicLinkLoopIsRefused) {
  TempDir dir;
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  EXPECT_EQ(WriteFileAtomically(dir / "a", "x"), std::errc::too_many_symbolic_link_levels);
}

// A FIFO would block open or read forever; a folder or FIFO must never be replaced by a save.
TEST(FileIoTest, AnythingButARegularFileIsRefusedWithoutBlocking) {
  struct Case {
    const char* name;
    std::errc error;
  };
  const Case cases[] = {
      {"fifo", std::errc::no_such_device_or_address},
      {"folder", std::errc::is_a_directory},
      {"link to fifo", std::errc::no_such_device_or_address},
  };
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink("fifo", dir / "link to fifo");
  // A reader waiting on the FIFO: a writer that opened it would not block but would succeed.
  const int reader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / c.name;
    EXPECT_EQ(ReadWholeFile(path).error, c.error);
    EXPECT_EQ(ReadFileHead(path, 10).error, c.error);
    EXPECT_EQ(WriteFileAtomically(path, "x"), c.error);
  }
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into the FIFO
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"fifo", "folder", "link to fifo"}));
  EXPECT_EQ(ErrorText(ReadWholeFile(dir / "fifo").error, dir / "fifo").Japanese(),
            (dir / "fifo").string() + "\nNo such device or address");
}

// Root saving another user's list (the editor may run as root) gives the new file that
// user's owner and group, or its owner could no longer read it, and keeps the set-user-id and
// set-group-id bits, which a change of owner clears.
TEST(FileIoTest, RootSavingAnotherUsersFileKeepsItsOwnerGroupAndModeBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kNobody = 65534;
  for (const mode_t mode : {mode_t{0640}, mode_t{06755}}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    TempDir dir;
    const fs::path file = dir / "list.clt";
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    ASSERT_FALSE(WriteFileAtomically(file, "new"));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(ReadBytes(file), "new");
  }
}

// An ordinary user cannot give the new file another owner, but keeps its group when a member
// of it (as editors that save by renaming do), set-group-id bit included; a file of a group
// the user is not in is saved anyway, in the user's own group.
TEST(FileIoTest, AnOrdinaryUserKeepsTheGroupOfTheFileWhenAMemberOfIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a user with a group";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kMember = 4242;  // a group of the user
  constexpr gid_t kOther = 4343;   // a group the user is not in
  struct Case {
    const char* name;
    gid_t group;
    mode_t mode;
    gid_t saved_group;
  };
  const Case cases[] = {
      {"member.clt", kMember, 02775, kMember},
      {"other.clt", kOther, 0666, kNobody},
  };
  TempDir dir;
  ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
  for (const Case& c : cases) {
    WriteBytes(dir / c.name, "old");
    ASSERT_EQ(::chown((dir / c.name).c_str(), 0, c.group), 0);
    ASSERT_EQ(::chmod((dir / c.name).c_str(), c.mode), 0);
  }
  EXPECT_EXIT(
      {
        if (::setgroups(1, &kMember) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
          std::_Exit(2);
        }
        for (const Case& c : cases) {
          SCOPED_TRACE(c.name);
          EXPECT_FALSE(WriteFileAtomically(dir / c.name, "new"));
          struct stat st {};
          EXPECT_EQ(::stat((dir / c.name).c_str(), &st), 0);
          EXPECT_EQ(st.st_uid, kNobody);
          EXPECT_EQ(st.st_gid, c.saved_group);
          EXPECT_EQ(st.st_mode & 07777, c.mode);
          EXPECT_EQ(ReadBytes(dir / c.name), "new");
        }
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A file with more than one name is written in place, so that every name sees the save, as
// after a direct write; replacing it would leave the other names with the old list.
TEST(FileIoTest, SaveThroughOneOfTwoHardLinksChangesTheFileBothNameInPlace) {
  TempDir dir;
  const fs::path a = dir / "a.clt";
  const fs::path b = dir / "b.clt";
  WriteBytes(a, "the old list, longer than the new one");
  fs::create_hard_link(a, b);
  struct stat before {};
  ASSERT_EQ(::stat(a.c_str(), &before), 0);

  ASSERT_FALSE(WriteFileAtomically(a, "the new list"));
  EXPECT_EQ(ReadBytes(a), "the new list");
  EXPECT_EQ(ReadBytes(b), "the new list");
  struct stat after {};
  ASSERT_EQ(::stat(b.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"a.clt", "b.clt"}));
}

// A save that had changed the file says so after the name, where other errors show the
// system's text, and still compares as the errno that stopped it.
TEST(FileIoTest, AChangedFileErrorSaysSoAfterTheName) {
  const std::error_code error = ChangedFileError(EIO);
  EXPECT_EQ(
      ErrorText(error, "/lists/a.clt").Japanese(),
      "/lists/a.clt\nファイルは書き換えられましたが、完全なリストが残っていない可能性があります");
  EXPECT_EQ(error, std::errc::io_error);
  EXPECT_NE(error, std::errc::no_space_on_device);
  EXPECT_NE(error, std::error_code(EIO, std::generic_category()));  // told apart by callers
}

// Permissions bind an ordinary user only, so these run as one.
TEST(FileIoTest, PermissionsOfTheFileAndItsFolderAsADirectWriteWouldMeetThem) {
  struct Case {
    const char* name;
    bool file_exists;
    fs::perms file_perms;
    fs::perms folder_perms;
    std::errc error;  // std::errc() for a save that works
  };
  constexpr fs::perms kRead = fs::perms::owner_read;
  constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;
  constexpr fs::perms kFolderReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
  constexpr fs::perms kFolderWritable = fs::perms::owner_all;
  const Case cases[] = {
      {"read-only file", true, kRead, kFolderWritable, std::errc::permission_denied},
      {"writable file, read-only folder", true, kReadWrite, kFolderReadOnly, std::errc()},
      {"read-only file and folder", true, kRead, kFolderReadOnly, std::errc::permission_denied},
      {"new file, read-only folder", false, kReadWrite, kFolderReadOnly,
       std::errc::permission_denied},
  };
  const std::string old_bytes = "the old list, longer than the new one";
  TempDir dir;
  for (const Case& c : cases) fs::create_directory(dir / c.name);
  testing::RunAsOrdinaryUser(dir.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const fs::path folder = dir / c.name;
      const fs::path file = folder / "list.clt";
      if (c.file_exists) {
        WriteBytes(file, old_bytes);
        fs::permissions(file, c.file_perms);
      }
      struct stat before {};
      if (c.file_exists) {
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
      }
      fs::permissions(folder, c.folder_perms);

      EXPECT_EQ(WriteFileAtomically(file, "new"), c.error);
      if (c.error == std::errc()) {
        EXPECT_EQ(ReadBytes(file), "new");
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);  // written in place
      } else if (c.file_exists) {
        EXPECT_EQ(ReadBytes(file), old_bytes);
      }
      if (c.file_exists) {
        EXPECT_EQ(Perms(file), c.file_perms);
      }
      EXPECT_EQ(NamesIn(folder),
                c.file_exists ? std::set<std::string>{"list.clt"} : std::set<std::string>{});
      fs::permissions(folder, kFolderWritable);
    }
  });
}

void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A save killed while it writes the new bytes: the file grows past the size limit set here,
// which kills the process with SIGXFSZ at that exact point.
TEST(FileIoTest, SaveKilledWhileWritingLeavesTheOldFileAndNothingElse) {
  const std::string new_bytes(1 << 20, 'n');
  for (const bool file_exists : {true, false}) {
    SCOPED_TRACE(file_exists ? "over an old file" : "new file");
    TempDir dir;
    const fs::path file = dir / "list.clt";
    if (file_exists) WriteBytes(file, "old");
    EXPECT_EXIT(
        {
          LimitFileSize(1 << 16);
          (void)WriteFileAtomically(file, new_bytes);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    if (file_exists) {
      EXPECT_EQ(ReadBytes(file), "old");
      EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"list.clt"});
    } else {
      EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{});
    }
  }
}

// Killed at random moments, a save leaves the list old or new, whole, and nothing beside it.
TEST(FileIoTest, SavesKilledAtRandomMomentsLeaveAWholeFileAndNothingElse) {
  TempDir dir;
  const fs::path file = dir / "list.clt";
  const std::string a(8012, 'a');
  const std::string b(4000, 'b');
  WriteBytes(file, a);
  // Processes the killed saver leaves (a save may finish in a helper) come to this one, to be
  // waited for before the folder is looked at.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  std::mt19937 random(12345);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (void)WriteFileAtomically(file, i % 2 == 0 ? b : a);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    while (::waitpid(-1, nullptr, __WALL) > 0) {
    }
    const std::string now = ReadBytes(file);
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"list.clt"}) << "round " << round;
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace morvane
