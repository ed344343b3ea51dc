#include "app/frame_commands.h"

#include <gtest/gtest.h>

#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using morvane::testing::WriteBytes;

using ::morvane::testing::FakePrompter;
using ::morvane::testing::TempDir;

// The help file of the current folder comes first, then the installed manual; a share folder
// without the manual (a copied tree, a broken install) counts as none.
TEST(FrameCommandsTest, HelpFileThenInstalledManual) {
  TempDir dir;
  const std::filesystem::path share = dir / "share/morvane";
  const std::filesystem::path work = dir / "work";
  std::filesystem::create_directories(share);
  std::filesystem::create_directories(work);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(work);
  FakePrompter prompter;

  EXPECT_FALSE(FindHelpFile(prompter, {}, Language::kJapanese).has_value());
  EXPECT_FALSE(FindHelpFile(prompter, share, Language::kJapanese).has_value());
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>(2, "ヘルプファイルが見つかりません"));

  std::filesystem::create_directories(share / "help/ja");
  WriteBytes(share / "help/ja/index.html", "<html></html>");
  const std::optional<std::filesystem::path> manual =
      FindHelpFile(prompter, share, Language::kJapanese);
  WriteBytes(work / "Help Morvane.chm", "help");
  const std::optional<std::filesystem::path> chm =
      FindHelpFile(prompter, share, Language::kEnglish);
  std::filesystem::current_path(before);

  EXPECT_EQ(manual, share / "help/ja/index.html");
  EXPECT_EQ(chm, "Help Morvane.chm");
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>(2, "ヘルプファイルが見つかりません"));
}

// The installed manual opens in the interface's language; a language whose pages are missing
// finds no manual rather than the other language's.
TEST(FrameCommandsTest, TheManualOpensInTheInterfacesLanguage) {
  TempDir share;
  FakePrompter prompter;
  EXPECT_EQ(ManualFirstPage(share.path(), Language::kJapanese), share / "help/ja/index.html");
  EXPECT_EQ(ManualFirstPage(share.path(), Language::kEnglish), share / "help/en/index.html");

  std::filesystem::create_directories(share / "help/en");
  WriteBytes(share / "help/en/index.html", "<html></html>");
  EXPECT_EQ(FindHelpFile(prompter, share.path(), Language::kEnglish), share / "help/en/index.html");
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_FALSE(FindHelpFile(prompter, share.path(), Language::kJapanese).has_value());
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ヘルプファイルが見つかりません"});
}

TEST(FrameCommandsTest, VersionBoxAndWebSite) {
  EXPECT_EQ(AboutText(), "ver 2.62\n\nMorvane developers\n\n" + std::string(HomePage()) + "\n");
  FakePrompter prompter;
  std::optional<std::string> site = WebSiteToOpen(prompter);
  if (HomePage().empty()) {
    EXPECT_FALSE(site.has_value());
    EXPECT_EQ(prompter.Messages(), std::vector<std::string>{NoWebSiteText().Japanese()});
    EXPECT_NE(NoWebSiteText().Japanese().find("README.md"), std::string::npos);
  } else {
    EXPECT_EQ(site, std::string(HomePage()));
    EXPECT_TRUE(prompter.shown.empty());
  }
}

}  // namespace
}  // namespace morvane
