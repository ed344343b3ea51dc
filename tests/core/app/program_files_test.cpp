/*
 * Tests the two settings files kept in the program folder, config.cfg and LatelyFiles.dat, and how
 * that folder and two command-line options are chosen. ReadProgramFiles creates any missing file
 * with default bytes and loads existing ones into the Session's settings and recent list. It
 * leaves their bytes untouched and drops overlong lines with all that follows. WriteProgramFiles
 * at close rewrites only files that still exist, goes through symbolic links to their targets, and
 * refuses anything that is not a regular file. The ProgramFolder tests cover the order
 * ResolveProgramFolder follows, the install marker, XDG_CONFIG_HOME and how the --data-dir and
 * --open options are taken out of the arguments.
 */
#include "app/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program_folder.h"
#include "app/recent_files.h"
#include "base/file_io.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using ::morvane::testing::TempDir;

// Only the bytes field is used; a failed read is not checked, so a missing file compares as
// whatever bytes that result holds.
std::string ReadText(const std::filesystem::path& path) { return ReadWholeFile(path).bytes; }

class ProgramFilesTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder as its program folder, so no test sees another's
  // files.
  void SetUp() override { session_->program_folder = dir_.path(); }
  Session& session() { return *session_; }
  void Write(const std::string& name, std::string_view bytes) {
    // WriteFileAtomically returns a falsy value on success, so the assertion fails on any write
    // error.
    ASSERT_FALSE(WriteFileAtomically(dir_ / name, bytes));
  }

  TempDir dir_;
  std::unique_ptr<Session> session_ = std::make_unique<Session>();
};

TEST_F(ProgramFilesTest, FirstStartCreatesBothFilesWithDefaults) {
  StartupFiles startup = ReadProgramFiles(session());
  EXPECT_FALSE(startup.error);
  EXPECT_TRUE(startup.config_created);
  EXPECT_TRUE(startup.recent_created);
  EXPECT_TRUE(startup.selections.empty());
  EXPECT_TRUE(startup.late_selections.empty());
  // Default config: the flag line, an empty folder line and an offset of 0, separated by CRLF with
  // no line end after the last.
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), "1000101110011110110000\r\n\r\n0");
  // Default recent file: a count of 0 followed by empty entry lines.
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"), "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(session().settings, Settings{});
  EXPECT_EQ(session().recent, RecentFiles{});
}

TEST_F(ProgramFilesTest, ExistingFilesAreReadAndLeftAsTheyAre) {
  const std::string config = "1000100110011110010001\r\n/home/u/cheats\r\n-40";
  // The file has fewer entry lines than a full one and is still read.
  const std::string recent = "2\r\n/a/x.clt\r\n/b/y.clt\r\n\r\n";
  Write("config.cfg", config);
  Write("LatelyFiles.dat", recent);

  StartupFiles startup = ReadProgramFiles(session());
  EXPECT_FALSE(startup.error);
  EXPECT_FALSE(startup.config_created);
  EXPECT_FALSE(startup.recent_created);
  using I = CheckItem;
  // Selections and late_selections are two separate lists derived from the same flag line.
  EXPECT_EQ(startup.selections,
            (std::vector<I>{I::kRowSize22px, I::kVertLineExpression,
                            I::kSearchFromCheatCodeAndComment, I::kDivideCodeWithComment,
                            I::kPriorityWorkingDirectory, I::kVbaInputActive}));
  EXPECT_EQ(startup.late_selections, std::vector<CheckItem>{CheckItem::kBottomExpression});
  EXPECT_EQ(session().settings.assigned_folder, "/home/u/cheats");
  EXPECT_EQ(session().settings.grid_height_offset, -40);
  EXPECT_EQ(session().recent.count_text, "2");
  EXPECT_EQ(session().recent.entries[1], "/b/y.clt");
  // Reading never rewrites an existing file: both stay byte for byte as written.
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), config);
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"), recent);
}

TEST_F(ProgramFilesTest, CloseRewritesOnlyFilesThatStillExist) {
  // Creates the default files, so both exist at close.
  ReadProgramFiles(session());
  session().settings.always_on_top = true;
  session().settings.assigned_folder = "/data";
  session().settings.grid_height_offset = 33;
  // Puts /a/x.clt first in the list, and the count becomes 1.
  UpdateRecentFiles(session().recent, "/a/x.clt");

  CloseFiles written = WriteProgramFiles(session());
  EXPECT_FALSE(written.error);
  EXPECT_TRUE(written.config_written);
  EXPECT_TRUE(written.recent_written);
  // Only one character of the flag line differs from the default; the folder and offset lines
  // carry the new values.
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), "1000101110011110110100\r\n/data\r\n33");
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"),
            "1\r\n/a/x.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  // Files deleted while the program runs are not recreated at close.
  std::filesystem::remove(dir_ / "config.cfg");
  std::filesystem::remove(dir_ / "LatelyFiles.dat");
  written = WriteProgramFiles(session());
  EXPECT_FALSE(written.config_written);
  EXPECT_FALSE(written.recent_written);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "config.cfg"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LatelyFiles.dat"));
}

TEST_F(ProgramFilesTest, SettingsFilesBehindSymbolicLinksAreReadAndRewrittenThere) {
  // The links are relative to the program folder, not to the working folder.
  std::filesystem::create_directory(dir_ / "real");
  Write("real/config.cfg", "1000101110011110110000\r\n/data\r\n5");
  // A relative symlink target resolves from the link's own folder, here the program folder.
  std::filesystem::create_symlink("real/config.cfg", dir_ / "config.cfg");
  // No target exists yet: reading creates the fresh recent file at the link's target instead of
  // replacing the link.
  std::filesystem::create_symlink("real/LatelyFiles.dat", dir_ / "LatelyFiles.dat");  // dangling

  StartupFiles startup = ReadProgramFiles(session());
  EXPECT_FALSE(startup.error);
  EXPECT_FALSE(startup.config_created);
  EXPECT_TRUE(startup.recent_created);
  EXPECT_EQ(session().settings.assigned_folder, "/data");
  EXPECT_EQ(ReadText(dir_ / "real/LatelyFiles.dat"), kFreshRecentFilesBytes);

  session().settings.grid_height_offset = 7;
  UpdateRecentFiles(session().recent, "/a/x.clt");
  CloseFiles written = WriteProgramFiles(session());
  EXPECT_FALSE(written.error);
  EXPECT_EQ(ReadText(dir_ / "real/config.cfg"), "1000101110011110110000\r\n/data\r\n7");
  EXPECT_EQ(ReadText(dir_ / "real/LatelyFiles.dat"), FormatRecentFiles(session().recent));
  // Both links remain links after the close, so the writes went through them to the targets.
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "config.cfg"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "LatelyFiles.dat"));
}

TEST_F(ProgramFilesTest, SettingsFilesThatAreNotRegularFilesAreNeitherReadNorReplaced) {
  // A FIFO and a directory stand where the two files belong; neither may be read, replaced or
  // removed.
  ASSERT_EQ(::mkfifo((dir_ / "config.cfg").c_str(), 0644), 0);
  std::filesystem::create_directory(dir_ / "LatelyFiles.dat");

  StartupFiles startup = ReadProgramFiles(session());  // would block on the FIFO
  // The FIFO is reported as no_such_device_or_address, nothing is created, and the Session keeps
  // default settings and an empty recent list.
  EXPECT_EQ(startup.error, std::errc::no_such_device_or_address);
  EXPECT_FALSE(startup.config_created);
  EXPECT_FALSE(startup.recent_created);
  EXPECT_EQ(session().settings, Settings{});
  EXPECT_EQ(session().recent, RecentFiles{});

  CloseFiles written = WriteProgramFiles(session());
  EXPECT_EQ(written.error, std::errc::no_such_device_or_address);
  EXPECT_FALSE(written.config_written);
  EXPECT_FALSE(written.recent_written);
  EXPECT_TRUE(std::filesystem::is_fifo(dir_ / "config.cfg"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "LatelyFiles.dat"));
}

// A line longer than any path is dropped with everything after it, so a huge file costs no
// more memory than a full one and is not written back.
TEST_F(ProgramFilesTest, OverlongSettingsLinesAreDroppedWithTheRest) {
  // 1 MiB, longer than any path the files can hold.
  const std::string huge(1 << 20, 'x');
  struct Case {
    const char* name;
    std::string config;
    std::string recent;
    std::string folder;  // assigned folder read
    int offset;
    std::array<std::string, RecentFiles::kEntries> entries;
  };
  // A long flag line or a long folder line drops the whole config, leaving the default folder and
  // an offset of 0. A long recent entry keeps only /a.clt before it, and /c.clt after it is lost
  // too.
  const Case cases[] = {
      {"long flag line", "1" + huge + "\r\n/data\r\n5", "0\r\n", "", 0, {}},
      {"long folder", "1000101110011110110000\r\n/" + huge + "\r\n5", "0\r\n", "", 0, {}},
      {"long recent entry",
       "1\r\n/data\r\n5",
       "3\r\n/a.clt\r\n/" + huge + "\r\n/c.clt\r\n",
       "/data",
       5,
       {"/a.clt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("config.cfg", c.config);
    Write("LatelyFiles.dat", c.recent);
    ReadProgramFiles(session());
    EXPECT_EQ(session().settings.assigned_folder, c.folder);
    EXPECT_EQ(session().settings.grid_height_offset, c.offset);
    EXPECT_EQ(session().recent.entries, c.entries);
    // Writing back afterwards gives files under 100 bytes, so the huge line is never written
    // again.
    ASSERT_FALSE(WriteProgramFiles(session()).error);
    EXPECT_LT(ReadText(dir_ / "config.cfg").size(), 100u);
    EXPECT_LT(ReadText(dir_ / "LatelyFiles.dat").size(), 100u);
  }
}

TEST(ProgramFolderTest, OverrideThenWritableExecutableFolderThenUserFolder) {
  TempDir dir;
  const auto exe = dir / "build";
  const auto user = dir / "home/.config/morvane";
  std::filesystem::create_directory(exe);

  // An override folder wins and is created if missing.
  EXPECT_EQ(ResolveProgramFolder(dir / "data", exe, user), dir / "data");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));

  // Without an override, a writable executable folder is used.
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, exe, user), exe);

  // No usable executable folder: the per-user folder, made on demand.
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, dir / "gone", user), user);
  EXPECT_TRUE(std::filesystem::is_directory(user));
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, {}, user), user);

  if (::geteuid() != 0) {  // root may write anywhere
    // Removing write permission from the executable folder sends the files to the user folder.
    std::filesystem::permissions(
        exe, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(ResolveProgramFolder(std::nullopt, exe, user), user);
    // Restores the permission so the temporary folder can be removed.
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
  }
}

// An installed program keeps its files per user even in a folder it could write to (as root,
// or under a prefix in the user's home); only the marker of the install step makes it one.
TEST(ProgramFolderTest, InstalledProgramUsesTheUserFolder) {
  TempDir dir;
  const auto prefix = dir / "prefix";
  const auto bin = prefix / "bin";
  const auto user = dir / "config/morvane";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(prefix / "share/morvane");

  // share/morvane without the marker: a copied tree, not an install.
  EXPECT_EQ(InstalledShareFolder(bin), std::nullopt);
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, bin, user), bin);

  // An empty file named installed under share/morvane is enough to count as the marker.
  testing::WriteBytes(prefix / "share/morvane/installed", "");
  EXPECT_EQ(InstalledShareFolder(bin), prefix / "share/morvane");
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, bin, user), user);
  EXPECT_TRUE(std::filesystem::is_directory(user));
  // An override still wins over an installed program's user folder.
  EXPECT_EQ(ResolveProgramFolder(dir / "data", bin, user), dir / "data");

  // The marker counts only beside a folder named bin.
  std::filesystem::create_directories(prefix / "libexec");
  EXPECT_EQ(InstalledShareFolder(prefix / "libexec"), std::nullopt);
}

TEST(ProgramFolderTest, UserFolderFollowsXdgConfigHome) {
  struct Case {
    std::string_view xdg_config_home;
    std::filesystem::path folder;
  };
  // A trailing slash makes no difference. An empty or relative XDG_CONFIG_HOME falls back to
  // .config under the given home folder.
  const Case cases[] = {
      {"/cfg", "/cfg/morvane"},
      {"/cfg/", "/cfg/morvane"},
      {"", "/root/.config/morvane"},
      {"relative/cfg", "/root/.config/morvane"},
  };
  for (const Case& c : cases) {
    // lexically_normal removes separator differences before the paths are compared.
    EXPECT_EQ(UserConfigFolder(c.xdg_config_home, "/root").lexically_normal(), c.folder)
        << c.xdg_config_home;
  }
}

TEST(ProgramFolderTest, DataDirOptionIsTakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> folder;
    std::vector<std::string> rest;
  };
  // Both the spaced and the = form are taken from any position. A bare --data-dir with no value is
  // left in the arguments and gives nullopt.
  const Case cases[] = {
      {{"--data-dir", "/d", "a.clt"}, "/d", {"a.clt"}},
      {{"a.clt", "--data-dir=/d"}, "/d", {"a.clt"}},
      {{"a.clt"}, std::nullopt, {"a.clt"}},
      {{"--data-dir"}, std::nullopt, {"--data-dir"}},
      {{}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    EXPECT_EQ(TakeDataDirOption(arguments), c.folder);
    EXPECT_EQ(arguments, c.rest);
  }
}

TEST(ProgramFolderTest, OpenOptionIsTakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> file;
    std::vector<std::string> rest;
  };
  // --open takes the next argument even when it starts with "-". A bare --open is removed and
  // gives nullopt, unlike a bare --data-dir.
  const Case cases[] = {
      {{"--open", "-list.CLT"}, "-list.CLT", {}},
      {{"--open=a b.clt"}, "a b.clt", {}},
      {{"--open"}, std::nullopt, {}},  // the menu entry run without a file
      {{"a.clt"}, std::nullopt, {"a.clt"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    EXPECT_EQ(TakeOpenOption(arguments), c.file);
    EXPECT_EQ(arguments, c.rest);
  }
}

TEST(ProgramFolderTest, ExecutableFolderIsWhereThisTestRuns) {
  const std::filesystem::path folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  // The test binary must sit in the folder found, under the name test_core_app.
  EXPECT_TRUE(std::filesystem::exists(folder / "test_core_app"));
}

}  // namespace
}  // namespace morvane
