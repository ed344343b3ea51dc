#include "app/frame_commands.h"

#include <gtest/gtest.h>

#include <utility>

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
  EXPECT_FALSE(FindHelpFile(prompter, {share}, Language::kJapanese).has_value());
  EXPECT_EQ(prompter.Messages(),
            std::vector<std::string>(2, HelpMissingText(Language::kJapanese).Japanese()));

  std::filesystem::create_directories(share / "help/ja");
  WriteBytes(share / "help/ja/index.html", "<html></html>");
  const std::optional<std::filesystem::path> manual =
      FindHelpFile(prompter, {share}, Language::kJapanese);
  WriteBytes(work / "Help Morvane.chm", "help");
  const std::optional<std::filesystem::path> chm =
      FindHelpFile(prompter, {share}, Language::kEnglish);
  std::filesystem::current_path(before);

  EXPECT_EQ(manual, share / "help/ja/index.html");
  EXPECT_EQ(chm, "Help Morvane.chm");
  EXPECT_EQ(prompter.Messages().size(), 2u);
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
  EXPECT_EQ(FindHelpFile(prompter, {share.path()}, Language::kEnglish),
            share / "help/en/index.html");
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_FALSE(FindHelpFile(prompter, {share.path()}, Language::kJapanese).has_value());
  EXPECT_EQ(prompter.Messages(),
            std::vector<std::string>{HelpMissingText(Language::kJapanese).Japanese()});
}

// The manual is looked for in the installed share folder first, then in the source tree of a
// program run from its build folder; a place without the language's pages counts as none.
TEST(FrameCommandsTest, InstalledManualThenTheSourceTreesThenWhereAnInstallKeepsIt) {
  struct Case {
    const char* name;
    bool installed;     // share/help/en/index.html is there
    bool in_source;     // source/docs/help/en/index.html is there
    const char* found;  // relative to the temporary folder; null: none
  };
  const Case cases[] = {
      {"both", true, true, "share/help/en/index.html"},
      {"installed only", true, false, "share/help/en/index.html"},
      {"source only", false, true, "source/docs/help/en/index.html"},
      {"neither", false, false, nullptr},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const auto& [wanted, page] :
         {std::pair{c.installed, dir / "share/help/en/index.html"},
          std::pair{c.in_source, dir / "source/docs/help/en/index.html"}}) {
      std::filesystem::create_directories(page.parent_path());
      if (wanted) WriteBytes(page, "<html></html>");
    }
    // The other language's pages are no stand-in.
    std::filesystem::create_directories(dir / "source/docs/help/ja");
    WriteBytes(dir / "source/docs/help/ja/index.html", "<html></html>");
    const ManualPlaces places{dir / "share", dir / "source"};
    const std::optional<std::filesystem::path> found = FindManual(places, Language::kEnglish);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value()) << c.name;
    } else {
      EXPECT_EQ(found, dir / c.found) << c.name;
    }
  }
  EXPECT_FALSE(FindManual({}, Language::kJapanese).has_value());

  // With no manual the box keeps its first line and says where an install keeps the pages.
  EXPECT_EQ(HelpMissingText(Language::kJapanese).Japanese(),
            "ヘルプファイルが見つかりません\n"
            "インストールしたMorvaneでは、マニュアルはインストール先（/usr など）の "
            "share/morvane/help/ja/index.html にあります");
  EXPECT_NE(HelpMissingText(Language::kEnglish).Japanese().find("share/morvane/help/en/index.html"),
            std::string::npos);
}

// The build names its source tree in a file beside the programs; a missing file, an empty one
// or one naming no folder gives none.
TEST(FrameCommandsTest, TheBuildsSourceTreeIsReadFromBesideTheProgram) {
  TempDir bin;
  TempDir source;
  EXPECT_FALSE(BuildSourceTree(bin.path()).has_value());
  WriteBytes(bin / std::string(kSourceTreeFileName), "");
  EXPECT_FALSE(BuildSourceTree(bin.path()).has_value());
  WriteBytes(bin / std::string(kSourceTreeFileName), (source / "gone").string() + "\n");
  EXPECT_FALSE(BuildSourceTree(bin.path()).has_value());
  WriteBytes(bin / std::string(kSourceTreeFileName), source.path().string() + "\n");
  EXPECT_EQ(BuildSourceTree(bin.path()), source.path());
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
