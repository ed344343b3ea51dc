#include "app/program_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "app/program_folder.h"
#include "support/fake_prompter.h"

namespace morvane {
namespace {

using ::morvane::testing::TempDir;

std::string ReadText(const std::filesystem::path& path) { return ReadWholeFile(path).bytes; }

class ProgramFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { session_->program_folder = dir_.path(); }
  Session& session() { return *session_; }
  void Write(const std::string& name, std::string_view bytes) {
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
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), "1000101110011110110000\r\n\r\n0");
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"), "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(session().settings, Settings{});
  EXPECT_EQ(session().recent, RecentFiles{});
}

TEST_F(ProgramFilesTest, ExistingFilesAreReadAndLeftAsTheyAre) {
  const std::string config = "1000100110011110010001\r\n/home/u/cheats\r\n-40";
  const std::string recent = "2\r\n/a/x.clt\r\n/b/y.clt\r\n\r\n";
  Write("config.cfg", config);
  Write("LatelyFiles.dat", recent);

  StartupFiles startup = ReadProgramFiles(session());
  EXPECT_FALSE(startup.error);
  EXPECT_FALSE(startup.config_created);
  EXPECT_FALSE(startup.recent_created);
  using I = CheckItem;
  EXPECT_EQ(startup.selections,
            (std::vector<I>{I::kRowSize22px, I::kVertLineExpression,
                            I::kSearchFromCheatCodeAndComment, I::kDivideCodeWithComment,
                            I::kPriorityWorkingDirectory, I::kVbaInputActive}));
  EXPECT_EQ(startup.late_selections, std::vector<CheckItem>{CheckItem::kBottomExpression});
  EXPECT_EQ(session().settings.assigned_folder, "/home/u/cheats");
  EXPECT_EQ(session().settings.grid_height_offset, -40);
  EXPECT_EQ(session().recent.count_text, "2");
  EXPECT_EQ(session().recent.entries[1], "/b/y.clt");
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), config);
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"), recent);
}

TEST_F(ProgramFilesTest, CloseRewritesOnlyFilesThatStillExist) {
  ReadProgramFiles(session());
  session().settings.always_on_top = true;
  session().settings.assigned_folder = "/data";
  session().settings.grid_height_offset = 33;
  UpdateRecentFiles(session().recent, "/a/x.clt");

  CloseFiles written = WriteProgramFiles(session());
  EXPECT_FALSE(written.error);
  EXPECT_TRUE(written.config_written);
  EXPECT_TRUE(written.recent_written);
  EXPECT_EQ(ReadText(dir_ / "config.cfg"), "1000101110011110110100\r\n/data\r\n33");
  EXPECT_EQ(ReadText(dir_ / "LatelyFiles.dat"),
            "1\r\n/a/x.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  std::filesystem::remove(dir_ / "config.cfg");
  std::filesystem::remove(dir_ / "LatelyFiles.dat");
  written = WriteProgramFiles(session());
  EXPECT_FALSE(written.config_written);
  EXPECT_FALSE(written.recent_written);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "config.cfg"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LatelyFiles.dat"));
}

TEST(ProgramFolderTest, OverrideThenWritableExecutableFolderThenHome) {
  TempDir dir;
  const auto exe = dir / "bin";
  const auto home = dir / "home";
  std::filesystem::create_directory(exe);

  EXPECT_EQ(ResolveProgramFolder(dir / "data", exe, home), dir / "data");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));

  EXPECT_EQ(ResolveProgramFolder(std::nullopt, exe, home), exe);

  // No usable executable folder: the per-user folder, made on demand.
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, dir / "gone", home), home / ".config/morvane");
  EXPECT_TRUE(std::filesystem::is_directory(home / ".config/morvane"));
  EXPECT_EQ(ResolveProgramFolder(std::nullopt, {}, home), home / ".config/morvane");

  if (::geteuid() != 0) {  // root may write anywhere
    std::filesystem::permissions(
        exe, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(ResolveProgramFolder(std::nullopt, exe, home), home / ".config/morvane");
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
  }
}

TEST(ProgramFolderTest, DataDirOptionIsTakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> folder;
    std::vector<std::string> rest;
  };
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

TEST(ProgramFolderTest, ExecutableFolderIsWhereThisTestRuns) {
  const std::filesystem::path folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::exists(folder / "test_core_app"));
}

}  // namespace
}  // namespace morvane
