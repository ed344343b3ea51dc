#include "app/frame_commands.h"

#include <gtest/gtest.h>


#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using morvane::testing::WriteBytes;

using ::morvane::testing::FakePrompter;
using ::morvane::testing::TempDir;

TEST(FrameCommandsTest, HelpFileIsLookedForInTheCurrentFolder) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  FakePrompter prompter;

  EXPECT_FALSE(FindHelpFile(prompter).has_value());
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ヘルプファイルが見つかりません"});

  WriteBytes(dir / "Help Morvane.chm", "help");
  std::optional<std::filesystem::path> help = FindHelpFile(prompter);
  std::filesystem::current_path(before);
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(*help, "Help Morvane.chm");
  EXPECT_EQ(prompter.Messages().size(), 1u);
}

TEST(FrameCommandsTest, VersionBoxAndWebSite) {
  EXPECT_EQ(AboutText(), "ver 2.62\n\nMorvane developers\n\n" + std::string(HomePage()) + "\n");
  FakePrompter prompter;
  std::optional<std::string> site = WebSiteToOpen(prompter);
  if (HomePage().empty()) {
    EXPECT_FALSE(site.has_value());
    EXPECT_EQ(prompter.Messages(), std::vector<std::string>{NoWebSiteText()});
    EXPECT_NE(NoWebSiteText().find("README.md"), std::string::npos);
  } else {
    EXPECT_EQ(site, std::string(HomePage()));
    EXPECT_TRUE(prompter.shown.empty());
  }
}

}  // namespace
}  // namespace morvane
