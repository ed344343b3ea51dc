/*
 * Checks how the folder that file dialogs start in is chosen. WorkingFolderOf takes the folder
 * part of the shown file name. SetDialogFolders picks between that folder and the assigned folder
 * by folder_priority and stores the result in dialog_folder. AssignDirectory asks the prompter for
 * a new assigned folder.
 */
#include "app/dialog_folders.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_prompter.h"

namespace morvane {
namespace {

using ::morvane::testing::FakePrompter;
using ::morvane::testing::TempDir;

// The result is the parent path: the root stays "/", an empty name gives "", and a bare name with
// no slash comes back unchanged.
TEST(DialogFoldersTest, WorkingFolderIsTheFolderOfTheFileTheCaptionShows) {
  EXPECT_EQ(WorkingFolderOf(""), "");
  EXPECT_EQ(WorkingFolderOf("/home/u/a.clt"), "/home/u");
  EXPECT_EQ(WorkingFolderOf("/a.clt"), "/");
  EXPECT_EQ(WorkingFolderOf("a.clt"), "a.clt");
}

// The folder the priority names is used if it exists on disk, otherwise the other one if it
// exists, otherwise the empty string. Every case replaces the stale dialog_folder.
TEST(DialogFoldersTest, PreferredFolderWinsWhenItExists) {
  TempDir dir;
  const std::string work = (dir / "work").string();
  const std::string assigned = (dir / "assigned").string();
  std::filesystem::create_directory(work);
  std::filesystem::create_directory(assigned);
  const std::string gone = (dir / "gone").string();
  const std::string open_doc = work + "/a.clt";
  const std::string gone_doc = gone + "/a.clt";

  struct Case {
    std::string shown_file_name;
    std::string assigned;
    FolderPriority priority;
    std::string expected;
  };
  const Case cases[] = {
      {open_doc, assigned, FolderPriority::kWorkingFolder, work},
      {open_doc, assigned, FolderPriority::kAssignedFolder, assigned},
      {"", assigned, FolderPriority::kWorkingFolder, assigned},
      {gone_doc, assigned, FolderPriority::kWorkingFolder, assigned},
      {open_doc, gone, FolderPriority::kAssignedFolder, work},
      {open_doc, "", FolderPriority::kAssignedFolder, work},
      {"", "", FolderPriority::kWorkingFolder, ""},
      {gone_doc, gone, FolderPriority::kAssignedFolder, ""},
  };
  for (const Case& c : cases) {
    auto session = std::make_unique<Session>();
    session->doc.shown_file_name = c.shown_file_name;
    session->settings.assigned_folder = c.assigned;
    session->settings.folder_priority = c.priority;
    // A stale value, so each case shows that it is overwritten.
    session->dialog_folder = "/stale";
    SetDialogFolders(*session);
    EXPECT_EQ(session->dialog_folder, c.expected) << c.shown_file_name << " | " << c.assigned;
  }
}

// Only a chosen folder that exists replaces the assigned one. A cancel (nullopt) and a missing
// path both return false and keep the current folder. The caption ends with the current assigned
// folder, and on the first ask it shows nothing after "@ " while the assigned path names no
// folder.
TEST(DialogFoldersTest, AssignDirectoryKeepsOnlyAConfirmedExistingFolder) {
  TempDir dir;
  const std::string first = (dir / "first").string();
  const std::string second = (dir / "second").string();
  std::filesystem::create_directory(first);
  std::filesystem::create_directory(second);
  auto session = std::make_unique<Session>();
  FakePrompter prompter;

  session->settings.assigned_folder = (dir / "gone").string();
  prompter.folders = {first};
  EXPECT_TRUE(AssignDirectory(*session, prompter));
  EXPECT_EQ(session->settings.assigned_folder, first);

  prompter.folders = {std::nullopt, dir / "missing", second};
  EXPECT_FALSE(AssignDirectory(*session, prompter));
  EXPECT_FALSE(AssignDirectory(*session, prompter));
  EXPECT_EQ(session->settings.assigned_folder, first);
  EXPECT_TRUE(AssignDirectory(*session, prompter));
  EXPECT_EQ(session->settings.assigned_folder, second);

  const std::string caption = "folder: 保存・読込み時のデフォルトのフォルダの指定 @ ";
  EXPECT_EQ(prompter.shown,
            (std::vector<std::string>{caption, caption + first, caption + first, caption + first}));
}

}  // namespace
}  // namespace morvane
