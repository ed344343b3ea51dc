/*
 * Tests the commands that load a list into a Session through a FakePrompter: OpenFile, ReopenFile,
 * OpenRecentFile, OpenDroppedFiles, OpenCommandLineFile and OpenFileByName. Each test fills the
 * Session with kRows through SetRows and queues the prompter's answers, files and choices in the
 * order the command will ask for them. It then checks the return value, what was shown, the file
 * name, the caption and the rows. When the document is modified, the command first shows kAsk; a
 * Yes runs a save dialog, and only a saved file lets the open go on. A refused or failed read must
 * leave the rows untouched, and the test cases decide whether the file name goes back.
 */
#include "app/open_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/peer_file_commands.h"
#include "clt/clt_loader.h"
#include "clt/record_image.h"
#include "core/app/file_command_fixture.h"
#include "interop/vbam_clt.h"
#include "support/fake_prompter.h"
#include "support/peer_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FakePrompter;
using testing::kAsk;
using testing::kRows;
using testing::MakeListFile;
using testing::SetRows;
using testing::TempDir;
using testing::UsedRows;
using testing::WriteBytes;

TEST(OpenCommandsTest, OpenIsAbandonedWhenTheSaveDialogIsCancelled) {
  TempDir dir;
  MakeListFile(dir / "other.clt", {{" E ", "02000000:01", "other"}});
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  // A nullopt file cancels the save dialog, so the open dialog is never reached and only two
  // prompts are shown.
  prompter.files = {std::nullopt};
  EXPECT_FALSE(OpenFile(session, prompter));
  EXPECT_EQ(prompter.shown, (std::vector<std::string>{kAsk, "save: "}));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_TRUE(IsModified(session.doc));
}

TEST(OpenCommandsTest, FailedOpenAfterSaveAsGoesBackToTheNameBeforeTheCommand) {
  TempDir dir;
  // The size of a real list but all zero bytes: the loader refuses it with the cannot-open
  // message, not an I/O error, as the next test's bad.clt case also shows.
  WriteBytes(dir / "bad.clt", std::string(kCltFileSize, '\0'));
  Session session;
  SetRows(session, kRows);
  session.doc.file_name = "/before.clt";
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  // Files are handed out in order: new.clt answers the save dialog, then bad.clt answers the open
  // dialog.
  prompter.files = {dir / "new.clt", dir / "bad.clt"};
  EXPECT_FALSE(OpenFile(session, prompter));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.file_name, "/before.clt");
  EXPECT_EQ(session.doc.Caption(), "Morvane  [/before.clt]");
  EXPECT_EQ(UsedRows(session), kRows);
  // The save ran before the failed open, so its file stays on disk even though the name went back.
  EXPECT_TRUE(fs::exists(dir / "new.clt"));
}

// Every reader's refusal, after a Yes at the save prompt renamed the document: the name goes
// back to the one from before the command. A file that cannot be read is no refusal: the
// document stays under the name the save gave it.
TEST(OpenCommandsTest, ARefusedFileGoesBackToTheNameBeforeTheCommandAnUnreadableOneDoesNot) {
  // A 12-byte head followed by two 64-byte records; with this head the reader refuses it with
  // kGameBoyListMessage.
  std::string game_boy(12 + 2 * 64, '\0');
  game_boy.replace(0, 12, std::string("\1\0\0\0\1\0\0\0\2\0\0\0", 12));
  // 120 records, read back as TooManyCheatsMessage(120).
  const std::vector<testing::VbamRecord> many(120, {-1, 1, "02000000:01", ""});
  struct Case {
    const char* name;
    std::string bytes;
    std::string shown;  // the last thing shown
    // True when the name must return to /before.clt; false when it must keep new.clt from the
    // save.
    bool back_to_before;
  };
  // short.clt is 100 bytes, under kCltFileSize, and ends in an error prompt rather than a message.
  // It is the only case that keeps the saved name. In asked.cht the long-code question is
  // cancelled by the nullopt choice.
  const Case cases[] = {
      {"bad.clt", std::string(kCltFileSize, '\0'), "message: " + std::string(kCannotOpenMessage),
       true},
      {"gb.clt", game_boy, "message: " + std::string(kGameBoyListMessage), true},
      {"many.clt", testing::VbamListBytes(many), "message: " + TooManyCheatsMessage(120).Japanese(),
       true},
      {"none.cheats", "", "message: " + std::string(kNoCheatMessage), true},
      {"asked.cht", std::string(testing::kChtSample), "choose: " + std::string(kLongCodeQuestion),
       true},  // the question cancelled
      {"empty.txt", "", "message: " + std::string(kCannotOpenMessage), true},
      {"short.clt", std::string(100, '\0'), "error: ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / c.name, c.bytes);
    Session session;
    SetRows(session, kRows);
    session.doc.file_name = "/before.clt";
    FakePrompter prompter;
    prompter.answers = {Answer::kYes};
    prompter.files = {dir / "new.clt"};
    // Only the .cht case asks for a choice; the nullopt answer cancels it.
    prompter.choices = {std::nullopt};
    EXPECT_FALSE(OpenDroppedFiles(session, prompter, {dir / c.name}));
    ASSERT_FALSE(prompter.shown.empty());
    // rfind at position 0 is a prefix test, so the error case matches on "error: " alone whatever
    // text follows.
    EXPECT_EQ(prompter.shown.back().rfind(c.shown, 0), 0u) << prompter.shown.back();
    const std::string name = c.back_to_before ? "/before.clt" : (dir / "new.clt").string();
    EXPECT_EQ(session.doc.file_name, name);
    EXPECT_EQ(session.doc.Caption(), "Morvane  [" + name + "]");
    EXPECT_EQ(UsedRows(session), kRows);
    // Every case saved to new.clt before the dropped file was read, whatever the read then did.
    EXPECT_TRUE(fs::exists(dir / "new.clt"));
  }
}

TEST(OpenCommandsTest, Reopen) {
  TempDir dir;
  const fs::path file = dir / "list.clt";
  MakeListFile(file, {{" E ", "02000000:01", "stored"}});
  const CheatRow stored{" E ", "02000000:01", "stored"};

  {  // No file name, or a file that is gone.
    Session session;
    FakePrompter prompter;
    // An empty file name counts as a missing file: both calls show the same not-found message,
    // hence the two entries.
    EXPECT_FALSE(ReopenFile(session, prompter));
    session.doc.file_name = (dir / "gone.clt").string();
    EXPECT_FALSE(ReopenFile(session, prompter));
    EXPECT_EQ(prompter.Messages(),
              (std::vector<std::string>{"ファイルが存在しません", "ファイルが存在しません"}));
  }
  struct Case {
    Answer answer;
    bool read;
    CheatRow row1;
  };
  // Answers to the save question: No rereads without saving, Cancel reads nothing and row 1 keeps
  // kRows[0], Yes saves the edits and then rereads.
  for (const Case& c : {Case{Answer::kNo, true, stored}, Case{Answer::kCancel, false, kRows[0]},
                        Case{Answer::kYes, true, stored}}) {
    Session session;
    SetRows(session, kRows);
    session.doc.file_name = file.string();
    FakePrompter prompter;
    prompter.answers = {c.answer};
    // Used only by the Yes case, as the save dialog's answer.
    prompter.files = {dir / "edits.clt"};
    EXPECT_EQ(ReopenFile(session, prompter), c.read);
    EXPECT_EQ(session.doc.list.Row(1), c.row1);
    // In all three cases the name stays the reopened file, even after Yes saved the edits under
    // edits.clt.
    EXPECT_EQ(session.doc.file_name, file.string());
    if (c.answer == Answer::kYes) {
      // The edits went to the new file; the document shows the stored list again.
      EXPECT_EQ(session.doc.Caption(), "Morvane  [" + file.string() + "]");
      EXPECT_FALSE(IsModified(session.doc));
      Session edits;
      FakePrompter p2;
      p2.files = {dir / "edits.clt"};
      // Opening edits.clt in a fresh session shows that the save before the reread wrote the
      // edited rows.
      ASSERT_TRUE(OpenFile(edits, p2));
      EXPECT_EQ(UsedRows(edits), kRows);
    }
  }
}

TEST(OpenCommandsTest, RecentEntries) {
  TempDir dir;
  MakeListFile(dir / "a.clt", {{" E ", "02000000:01", "a"}});
  Session session;
  session.recent.entries = {(dir / "gone.clt").string(), (dir / "a.clt").string()};
  session.recent.count_text = "2";
  FakePrompter prompter;
  // A gone file is named, and No keeps its entry.
  prompter.answers = {Answer::kNo};
  // The index is 1-based: 1 is entries[0], the gone file, and its name appears in the question.
  EXPECT_FALSE(OpenRecentFile(session, prompter, 1));
  EXPECT_EQ(prompter.shown, std::vector<std::string>{
                                "yesno: ファイルが存在しません\n" + (dir / "gone.clt").string() +
                                "\n最近開いたファイルの一覧から削除しますか？"});
  EXPECT_EQ(session.recent.entries[0], (dir / "gone.clt").string());
  EXPECT_FALSE(OpenRecentFile(session, prompter, 3));  // empty entry: nothing to ask about
  EXPECT_EQ(prompter.shown.back(), "message: ファイルが存在しません");
  // Opening entry 2 moves a.clt to the front and pushes gone.clt down to second place.
  ASSERT_TRUE(OpenRecentFile(session, prompter, 2));
  EXPECT_EQ(session.doc.list.Row(1).comment, "a");
  EXPECT_EQ(session.recent.entries[0], (dir / "a.clt").string());
  EXPECT_EQ(session.recent.entries[1], (dir / "gone.clt").string());
  EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / "a.clt").string() + "]");
}

// Yes to the question about a gone file takes its entry out; the list closes up behind it and
// the document stays as it was.
TEST(OpenCommandsTest, AGoneRecentFileLeavesTheListOnYes) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  session.recent.entries = {"/x/one.clt", (dir / "gone.clt").string(), "/x/three.clt"};
  session.recent.count_text = "3";
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  EXPECT_FALSE(OpenRecentFile(session, prompter, 2));
  // The entries after the removed one move up, and count_text follows from 3 to 2.
  RecentFiles expected;
  expected.entries = {"/x/one.clt", "/x/three.clt"};
  expected.count_text = "2";
  EXPECT_EQ(session.recent, expected);
  EXPECT_EQ(UsedRows(session), kRows);
  // Only the yes/no question was shown; the removal brings no further message.
  EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST(OpenCommandsTest, DroppedFilesAndTheCommandLine) {
  TempDir dir;
  MakeListFile(dir / "A.CLT", {{" E ", "02000000:01", "upper"}});
  MakeListFile(dir / "b.clt", {{" E ", "02000000:01", "b"}});
  FakePrompter prompter;

  Session session;
  // An empty drop opens nothing.
  EXPECT_FALSE(OpenDroppedFiles(session, prompter, {}));
  // b.bin comes first and the drop fails without any message, even though b.clt is readable; with
  // A.CLT first, the first file is the one opened.
  EXPECT_FALSE(OpenDroppedFiles(session, prompter, {dir / "b.bin", dir / "b.clt"}));
  EXPECT_TRUE(session.doc.list.Row(1).IsBlank());
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {dir / "A.CLT", dir / "b.clt"}));
  EXPECT_EQ(session.doc.list.Row(1).comment, "upper");

  Session start;
  // Unlike a drop, the command line refuses the upper-case .CLT ending.
  EXPECT_FALSE(OpenCommandLineFile(start, prompter, (dir / "A.CLT").string()));  // exact ending
  EXPECT_EQ(start.doc.Caption(), "Morvane");
  ASSERT_TRUE(OpenCommandLineFile(start, prompter, (dir / "b.clt").string()));
  EXPECT_EQ(start.doc.list.Row(1).comment, "b");
  EXPECT_EQ(start.doc.Caption(), "Morvane  [" + (dir / "b.clt").string() + "]");
  // None of the refusals above showed anything.
  EXPECT_TRUE(prompter.shown.empty());
}

// The desktop hands over any name: the ending plays no part, the content decides.
TEST(OpenCommandsTest, OpenFileByNameTakesAnyEnding) {
  TempDir dir;
  for (const char* name : {"A.CLT", "noending", "list.txt"}) {
    // The list is written under a .clt name and then renamed, so only its content can identify it.
    MakeListFile(dir / "made.clt", {{" D ", "02000000:01", name}});
    fs::rename(dir / "made.clt", dir / name);
    Session session;
    FakePrompter prompter;
    ASSERT_TRUE(OpenFileByName(session, prompter, dir / name)) << name;
    EXPECT_EQ(session.doc.list.Row(1).comment, name);
    EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / name).string() + "]");
    EXPECT_TRUE(prompter.shown.empty());
  }
  Session session;
  FakePrompter prompter;
  WriteBytes(dir / "other", std::string(kCltFileSize, '\x02'));  // the size, not the header
  EXPECT_FALSE(OpenFileByName(session, prompter, dir / "other"));
  // A file of the right size but the wrong content fails with the cannot-open message, and the
  // caption keeps no name.
  EXPECT_EQ(prompter.shown, std::vector<std::string>{"message: ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.Caption(), "Morvane");
}

}  // namespace
}  // namespace morvane
