/*
 * Drives the file commands (New, Open, Save, Save As, Reopen, recent entries, dropped files, the
 * command line and open by name) through a Session and a FakePrompter. The prompter hands out the
 * answers queued in prompter.answers and the names queued in prompter.files, and records every
 * dialog it shows in prompter.shown. Each test runs a command, then checks the document's name,
 * caption and modified state, the recent list and the files written in a TempDir. Files to open
 * are first written through SaveFileAs, so reading is checked against the program's own writer.
 * The failure tests compare a copy of the session taken before the command with the session after
 * it.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/cheat_file_open.h"
#include "base/file_io.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/ordinary_user.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FakePrompter;
using testing::TempDir;

// The exact text the fake prompter records for the save question; the "yesnocancel: " prefix names
// the dialog kind, so tests compare prompter.shown against it.
const std::string kAsk = "yesnocancel: 内容が変更されています。保存しますか？";

// A list as the user would have typed it: every code form, a double-byte comment.
const std::vector<CheatRow> kRows = {
    {" E ", "02000000:ff", "\x83\x41\x83\x43\x83\x65\x83\x80"},  // アイテム
    {" D ", "08001234:ABCD", "rom"},
    {" E ", "A9873144203A53CE", "gs"},
    {" E ", "E51E97C3 7858E4EB", "ar3"},
    {" D ", "32001234 00FF", ""},
};

// Fills the list from row 1 on, the same row UsedRows starts from, so the two can be compared
// directly.
void SetRows(Session& session, const std::vector<CheatRow>& rows) {
  testing::FillRows(session.doc.list, rows);
}

// Collects rows 1 through last_used_row(); for a list filled from kRows this gives five rows, and
// comparing with kRows checks every field of each.
std::vector<CheatRow> UsedRows(const Session& session) {
  std::vector<CheatRow> rows;
  for (int r = 1; r <= session.doc.list.last_used_row(); ++r)
    rows.push_back(session.doc.list.Row(r));
  return rows;
}

using testing::ReadBytes;
using testing::WriteBytes;

// A saved .clt file holding `rows`, made through the program's own Save As.
void MakeListFile(const fs::path& path, const std::vector<CheatRow>& rows) {
  Session session;
  SetRows(session, rows);
  FakePrompter prompter;
  prompter.files = {path};
  // ASSERT_TRUE in a void helper ends only this helper; the calling test keeps running, and its
  // later checks on the file then fail on their own.
  ASSERT_TRUE(SaveFileAs(session, prompter));
}

// Save As in the current layout, New, Open, Save As in the 1.8b layout, Open again, then a plain
// Save; the sizes kCltFileSize and kCltFileSize18b tell the two layouts apart.
TEST(FileCommandsTest, RoundTripThroughBothLayouts) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;

  prompter.files = {dir / "list"};  // no extension: ".clt" is added
  ASSERT_TRUE(SaveFileAs(session, prompter));
  // The written name is the dialog's name with ".clt" appended.
  const fs::path list = dir / "list.clt";
  EXPECT_EQ(fs::file_size(list), kCltFileSize);
  EXPECT_EQ(session.doc.file_name, list.string());
  // The caption is the program name, two spaces and the full path in brackets.
  EXPECT_EQ(session.doc.Caption(), "Morvane  [" + list.string() + "]");
  EXPECT_EQ(session.recent.entries[0], list.string());
  EXPECT_FALSE(IsModified(session.doc));
  // Only one file dialog so far, and it offered the Save As filter.
  ASSERT_EQ(prompter.file_requests.size(), 1u);
  EXPECT_EQ(prompter.file_requests[0].filter, kSaveAsDialogFilter);

  ASSERT_TRUE(NewFile(session, prompter));  // not modified: no question
  EXPECT_TRUE(session.doc.list.Row(1).IsBlank());
  EXPECT_EQ(session.doc.Caption(), "Morvane");
  EXPECT_EQ(session.doc.file_name, "");

  // Opening the file just saved gives back all five rows, and a freshly read list counts as
  // unmodified.
  prompter.files = {list};
  ASSERT_TRUE(OpenFile(session, prompter));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_EQ(session.doc.list.code_count(), 5);
  EXPECT_FALSE(IsModified(session.doc));

  prompter.files = {dir / "old.CLT"};  // kept as it is
  // SaveFileAs18b writes the older layout, which is longer than the current one.
  ASSERT_TRUE(SaveFileAs18b(session, prompter));
  const fs::path old = dir / "old.CLT";
  EXPECT_EQ(fs::file_size(old), kCltFileSize18b);
  EXPECT_EQ(session.doc.file_name, old.string());
  // The save dialog starts in the folder of the document's file.
  EXPECT_EQ(prompter.file_requests.back().initial_folder, dir.path());

  // Opening the 1.8b file puts its name first in the recent list and moves list.clt to second
  // place.
  prompter.files = {old};
  ASSERT_TRUE(OpenFile(session, prompter));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_FALSE(IsModified(session.doc));
  EXPECT_EQ(session.recent.entries[0], old.string());
  EXPECT_EQ(session.recent.entries[1], list.string());

  // A later Save keeps the 1.8b layout of the file.
  session.doc.list.Row(1).comment = "changed";
  // With a file name set, SaveFile writes without a dialog, and the unchanged size shows the file
  // kept the 1.8b layout.
  ASSERT_TRUE(SaveFile(session, prompter));
  EXPECT_EQ(fs::file_size(old), kCltFileSize18b);
  EXPECT_FALSE(IsModified(session.doc));
  EXPECT_EQ(ReadCheatFile(old).image.Record(1).comment, "changed");
  // One dialog for each of the two Save As and two Open commands, so New and the last Save showed
  // nothing.
  EXPECT_EQ(prompter.shown.size(), 4u);  // four dialogs, nothing else
}

TEST(FileCommandsTest, SavePromptAnswers) {
  struct Case {
    std::vector<Answer> answers;
    std::vector<std::optional<fs::path>> files;  // the save dialog's answer
    std::string code;                            // code of the modified row
    bool proceeds;
    std::vector<std::string> shown_after_question;
  };
  const Case cases[] = {
      {{Answer::kNo}, {}, "02000000:ff", true, {}},
      {{Answer::kCancel}, {}, "02000000:ff", false, {}},
      {{Answer::kYes}, {fs::path("saved.clt")}, "02000000:ff", true, {"save: "}},
      {{Answer::kYes}, {std::nullopt}, "02000000:ff", false, {"save: "}},  // dialog cancelled
      {{Answer::kYes}, {}, "bad", false, {"message: 不正なコードが含まれています\n\n1行目"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Session session;
    SetRows(session, {{" E ", c.code, "x"}});
    FakePrompter prompter;
    prompter.answers.assign(c.answers.begin(), c.answers.end());
    // Relative names are placed inside the case's TempDir; a nullopt entry stays as it is and
    // answers the save dialog as cancelled.
    for (const auto& f : c.files)
      prompter.files.push_back(f ? std::optional(dir / f->string()) : f);

    EXPECT_EQ(NewFile(session, prompter), c.proceeds);
    std::vector<std::string> expected{kAsk};
    expected.insert(expected.end(), c.shown_after_question.begin(), c.shown_after_question.end());
    EXPECT_EQ(prompter.shown, expected);
    // The list is blank only when New went on.
    EXPECT_EQ(session.doc.list.Row(1).IsBlank(), c.proceeds);
    // saved.clt exists only in the case whose single file answer is a name.
    EXPECT_EQ(fs::exists(dir / "saved.clt"), c.files.size() == 1 && c.files[0].has_value());
  }
}

// Yes followed by a cancelled save dialog abandons the Open: the rows and the modified state stay,
// and no open dialog follows.
TEST(FileCommandsTest, OpenIsAbandonedWhenTheSaveDialogIsCancelled) {
  TempDir dir;
  MakeListFile(dir / "other.clt", {{" E ", "02000000:01", "other"}});
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  prompter.files = {std::nullopt};
  EXPECT_FALSE(OpenFile(session, prompter));
  EXPECT_EQ(prompter.shown, (std::vector<std::string>{kAsk, "save: "}));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_TRUE(IsModified(session.doc));
}

// After Yes, Save As writes new.clt, then opening bad.clt fails. The file name goes back to the
// one held before the command, even though new.clt was written.
TEST(FileCommandsTest, FailedOpenAfterSaveAsGoesBackToTheNameBeforeTheCommand) {
  TempDir dir;
  // A file of kCltFileSize zero bytes, which OpenFile refuses.
  WriteBytes(dir / "bad.clt", std::string(kCltFileSize, '\0'));
  Session session;
  SetRows(session, kRows);
  session.doc.file_name = "/before.clt";
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  // The first name answers the Save As dialog, the second the open dialog.
  prompter.files = {dir / "new.clt", dir / "bad.clt"};
  EXPECT_FALSE(OpenFile(session, prompter));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.file_name, "/before.clt");
  EXPECT_EQ(session.doc.Caption(), "Morvane  [/before.clt]");
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_TRUE(fs::exists(dir / "new.clt"));
}

// Without a file name, or with a file that is gone, Reopen fails with the missing-file message;
// otherwise the answer to the save question decides.
TEST(FileCommandsTest, Reopen) {
  TempDir dir;
  const fs::path file = dir / "list.clt";
  MakeListFile(file, {{" E ", "02000000:01", "stored"}});
  const CheatRow stored{" E ", "02000000:01", "stored"};

  {  // No file name, or a file that is gone.
    Session session;
    FakePrompter prompter;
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
  // No reads the stored file and drops the edits; Cancel keeps kRows. Yes saves the edits to the
  // dialog's name, edits.clt, then reads the stored file, so the document keeps its old file name.
  for (const Case& c : {Case{Answer::kNo, true, stored}, Case{Answer::kCancel, false, kRows[0]},
                        Case{Answer::kYes, true, stored}}) {
    Session session;
    SetRows(session, kRows);
    session.doc.file_name = file.string();
    FakePrompter prompter;
    prompter.answers = {c.answer};
    prompter.files = {dir / "edits.clt"};
    EXPECT_EQ(ReopenFile(session, prompter), c.read);
    EXPECT_EQ(session.doc.list.Row(1), c.row1);
    EXPECT_EQ(session.doc.file_name, file.string());
    if (c.answer == Answer::kYes) {
      // The edits went to the new file; the document shows the stored list again.
      EXPECT_EQ(session.doc.Caption(), "Morvane  [" + file.string() + "]");
      EXPECT_FALSE(IsModified(session.doc));
      // A second session opens edits.clt to show that the saved edits are kRows.
      Session edits;
      FakePrompter p2;
      p2.files = {dir / "edits.clt"};
      ASSERT_TRUE(OpenFile(edits, p2));
      EXPECT_EQ(UsedRows(edits), kRows);
    }
  }
}

// Recent entries are numbered from 1. Entry 1 names a missing file and fails with a message, and 3
// is past the two entries. Entry 2 opens and moves to the front, pushing the missing one to second
// place.
TEST(FileCommandsTest, RecentEntries) {
  TempDir dir;
  MakeListFile(dir / "a.clt", {{" E ", "02000000:01", "a"}});
  Session session;
  session.recent.entries = {(dir / "gone.clt").string(), (dir / "a.clt").string()};
  session.recent.count_text = "2";
  FakePrompter prompter;
  EXPECT_FALSE(OpenRecentFile(session, prompter, 1));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ファイルが存在しません"});
  EXPECT_FALSE(OpenRecentFile(session, prompter, 3));  // empty entry
  ASSERT_TRUE(OpenRecentFile(session, prompter, 2));
  EXPECT_EQ(session.doc.list.Row(1).comment, "a");
  EXPECT_EQ(session.recent.entries[0], (dir / "a.clt").string());
  EXPECT_EQ(session.recent.entries[1], (dir / "gone.clt").string());
  EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / "a.clt").string() + "]");
}

TEST(FileCommandsTest, DroppedFilesAndTheCommandLine) {
  TempDir dir;
  MakeListFile(dir / "A.CLT", {{" E ", "02000000:01", "upper"}});
  MakeListFile(dir / "b.clt", {{" E ", "02000000:01", "b"}});
  FakePrompter prompter;

  Session session;
  EXPECT_FALSE(OpenDroppedFiles(session, prompter, {}));
  EXPECT_FALSE(OpenDroppedFiles(session, prompter, {dir / "b.bin", dir / "b.clt"}));
  EXPECT_TRUE(session.doc.list.Row(1).IsBlank());
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {dir / "A.CLT", dir / "b.clt"}));
  EXPECT_EQ(session.doc.list.Row(1).comment, "upper");

  Session start;
  // The command line takes ".clt" only in lower case, unlike a drop, which opened A.CLT above.
  EXPECT_FALSE(OpenCommandLineFile(start, prompter, (dir / "A.CLT").string()));  // exact ending
  EXPECT_EQ(start.doc.Caption(), "Morvane");
  ASSERT_TRUE(OpenCommandLineFile(start, prompter, (dir / "b.clt").string()));
  EXPECT_EQ(start.doc.list.Row(1).comment, "b");
  EXPECT_EQ(start.doc.Caption(), "Morvane  [" + (dir / "b.clt").string() + "]");
  // None of the drops or command-line files showed a dialog, the refused ones included.
  EXPECT_TRUE(prompter.shown.empty());
}

// The desktop hands over any name: the ending plays no part, the content decides.
TEST(FileCommandsTest, OpenFileByNameTakesAnyEnding) {
  // Each file is written as made.clt and then renamed, so its content is a valid list whatever its
  // ending.
  TempDir dir;
  for (const char* name : {"A.CLT", "noending", "list.txt"}) {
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
  // OpenFileByName shows the open-failure message and leaves the caption at the bare program name.
  EXPECT_FALSE(OpenFileByName(session, prompter, dir / "other"));
  EXPECT_EQ(prompter.shown, std::vector<std::string>{"message: ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.Caption(), "Morvane");
}

TEST(FileCommandsTest, SaveByTheEndingOfTheFileName) {
  TempDir dir;
  {  // A file opened through "all files" is written back as a cheat list in its layout.
    Session session;
    SetRows(session, kRows);
    // The name ends in ".dat", so the list is written as a .clt. Its 8412-byte old content of 'x'
    // bytes has no VBA-M header, so the length picks the 1.8b layout.
    session.doc.file_name = (dir / "list.dat").string();
    WriteBytes(dir / "list.dat", std::string(kCltFileSize18b, 'x'));
    FakePrompter prompter;
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(fs::file_size(dir / "list.dat"), kCltFileSize18b);
    EXPECT_EQ(ReadCheatFile(dir / "list.dat").image.count(), 5);
    EXPECT_FALSE(IsModified(session.doc));
  }
  // With every output on but no rows, .txt and .csv fail with the no-code message. With one row
  // but every output off, .text and .CSV fail with two different wordings of the enable-output
  // message. No case writes a file.
  struct TextCase {
    const char* name;
    bool any_output;
    int rows;
    std::vector<std::string> shown;
  };
  const TextCase cases[] = {
      {"list.txt", true, 0, {"message: コードが入力されていません"}},
      {"list.csv", true, 0, {"message: コードが入力されていません"}},
      {"list.text", false, 1, {"message: 設定でいずれかの表示を有効にしてください"}},
      {"list.CSV",
       false,
       1,
       {"message: 「設定」→「テキスト出力」からいずれかの表示を有効にしてください"}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    if (c.rows > 0) SetRows(session, {kRows[0]});
    session.doc.file_name = (dir / c.name).string();
    session.doc.shown_file_name = session.doc.file_name;
    session.settings.output_on_off = session.settings.output_code =
        session.settings.output_comment = c.any_output;
    FakePrompter prompter;
    EXPECT_FALSE(SaveFile(session, prompter));
    EXPECT_EQ(prompter.shown, c.shown);
    EXPECT_FALSE(fs::exists(dir / c.name));
  }
  {  // No file name: Save As.
    Session session;
    SetRows(session, kRows);
    FakePrompter prompter;
    // No file name, so SaveFile asks through Save As, and "new" gets ".clt" appended.
    prompter.files = {dir / "new"};
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(fs::file_size(dir / "new.clt"), kCltFileSize);
  }
}

// The document after a failed write: nothing of it changed, and the box says why.
void ExpectFailedWrite(const Session& before, const Session& after, const FakePrompter& prompter,
                       const fs::path& target) {
  ASSERT_FALSE(prompter.shown.empty());
  const std::string& box = prompter.shown.back();
  // rfind with position 0 checks that the box starts with "error: ", the path and a newline; the
  // next check requires a reason after that line.
  EXPECT_EQ(box.rfind("error: " + target.string() + "\n", 0), 0u) << box;
  EXPECT_GT(box.size(), ("error: " + target.string() + "\n").size());
  // Name, saved state, caption and recent list all match the copy taken before the command.
  EXPECT_EQ(after.doc.file_name, before.doc.file_name);
  EXPECT_EQ(after.doc.saved, before.doc.saved);
  EXPECT_EQ(after.doc.Caption(), before.doc.Caption());
  EXPECT_EQ(after.recent, before.recent);
}

// Saves a list over `file`, which must fail: the error box names the file, nothing of the
// session changes and the file keeps its old bytes. Returns what was shown.
FakePrompter SaveOverAndExpectFailure(const fs::path& file) {
  // The old bytes are read first so the file can be compared byte for byte afterwards.
  const std::string old_bytes = ReadBytes(file);
  Session session;
  SetRows(session, kRows);
  session.doc.file_name = file.string();
  // A copy of the session before the command, for ExpectFailedWrite.
  const Session before = session;
  FakePrompter prompter;
  EXPECT_FALSE(SaveFile(session, prompter));
  ExpectFailedWrite(before, session, prompter, file);
  EXPECT_EQ(ReadBytes(file), old_bytes);
  return prompter;
}

TEST(FileCommandsTest, SaveAsTakesANameOfTheLongestLengthAFolderAllows) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;
  // The name part is 251 + 4 = 255 bytes; since it already ends in ".clt", Save As must not append
  // another ending.
  const fs::path name = dir / (std::string(251, 'n') + ".clt");  // 255 bytes
  prompter.files = {name};
  ASSERT_TRUE(SaveFileAs(session, prompter)) << prompter.shown.back();
  EXPECT_EQ(fs::file_size(name), kCltFileSize);
}

TEST(FileCommandsTest, SaveAsIntoAFolderThatIsAFileChangesNothing) {
  TempDir dir;
  // "folder" is a regular file, so nothing can be created under it, and the error box carries the
  // system's "Not a directory".
  WriteBytes(dir / "folder", "a file");
  Session session;
  SetRows(session, kRows);
  const Session before = session;
  FakePrompter prompter;
  prompter.files = {dir / "folder" / "list.clt"};
  EXPECT_FALSE(SaveFileAs(session, prompter));
  ExpectFailedWrite(before, session, prompter, dir / "folder" / "list.clt");
  EXPECT_NE(prompter.shown.back().find("Not a directory"), std::string::npos);
  // Nothing was written, so the document stays modified.
  EXPECT_TRUE(IsModified(session.doc));
}

TEST(FileCommandsTest, SaveOfAReadOnlyFileInAReadOnlyFolderKeepsIt) {
  TempDir dir;
  const fs::path folder = dir / "ro";
  fs::create_directory(folder);
  const fs::path file = folder / "list.clt";
  MakeListFile(file, {{" E ", "02000000:01", "old"}});
  // The file becomes read-only, and the folder allows only reading and entering, so neither
  // overwriting nor creating a new file there is allowed; the save runs through RunAsOrdinaryUser
  // because root's writes ignore these bits.
  fs::permissions(file, fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  testing::RunAsOrdinaryUser(dir.path(), [&] {
    const FakePrompter prompter = SaveOverAndExpectFailure(file);
    ASSERT_FALSE(prompter.shown.empty());
    EXPECT_NE(prompter.shown.back().find("Permission denied"), std::string::npos);
  });
  // Restores the folder's permissions so that TempDir can remove it.
  fs::permissions(folder, fs::perms::owner_all);
}

TEST(FileCommandsTest, SaveOverAFileInAFolderNoOneMayWriteKeepsIt) {
  // /proc takes no new files, not even from root, so the old file there must survive.
  const fs::path file = "/proc/version";
  // Skips when /proc/version reads as empty.
  if (ReadBytes(file).empty()) GTEST_SKIP() << "no /proc here";
  SaveOverAndExpectFailure(file);
}

}  // namespace
}  // namespace morvane
