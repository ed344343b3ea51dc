/*
 * Tests the Save, Save As and New commands on a Session. They write real files in a TempDir, while
 * a FakePrompter supplies dialog answers and records each dialog and box. The tests check which
 * file format a save picks from the name's ending and the dialog filter. They check how the file
 * name, caption, modified state and recent-files list follow a successful save. They also check
 * that a failed write leaves all of these, and the old file's bytes, untouched, with an error box
 * that starts with "error: ", the target path and a newline.
 */
#include "app/save_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/cheat_file_open.h"
#include "app/open_commands.h"
#include "clt/record_image.h"
#include "core/app/file_command_fixture.h"
#include "support/fake_prompter.h"
#include "support/ordinary_user.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FakePrompter;
using testing::kAsk;
using testing::kRows;
using testing::MakeListFile;
using testing::ReadBytes;
using testing::SetRows;
using testing::TempDir;
using testing::UsedRows;
using testing::WriteBytes;

TEST(SaveCommandsTest, RoundTripThroughBothLayouts) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;

  prompter.files = {dir / "list"};  // no extension: ".clt" is added
  ASSERT_TRUE(SaveFileAs(session, prompter));
  const fs::path list = dir / "list.clt";
  // kCltFileSize is the exact size of a saved .clt list image. The later 1.8b save is checked
  // against kCltFileSize18b.
  EXPECT_EQ(fs::file_size(list), kCltFileSize);
  EXPECT_EQ(session.doc.file_name, list.string());
  EXPECT_EQ(session.doc.Caption(), "Morvane  [" + list.string() + "]");
  EXPECT_EQ(session.recent.entries[0], list.string());
  EXPECT_FALSE(IsModified(session.doc));
  ASSERT_EQ(prompter.file_requests.size(), 1u);
  EXPECT_EQ(prompter.file_requests[0].filter, kSaveAsDialogFilter);

  // The list was just saved, so New clears it without asking first and leaves no file name.
  ASSERT_TRUE(NewFile(session, prompter));  // not modified: no question
  EXPECT_TRUE(session.doc.list.Row(1).IsBlank());
  EXPECT_EQ(session.doc.Caption(), "Morvane");
  EXPECT_EQ(session.doc.file_name, "");

  prompter.files = {list};
  ASSERT_TRUE(OpenFile(session, prompter));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_EQ(session.doc.list.code_count(), 5);
  EXPECT_FALSE(IsModified(session.doc));

  prompter.files = {dir / "old.CLT"};  // kept as it is
  // The typed name "old.CLT" is used as typed; its uppercase ending is not changed or extended.
  ASSERT_TRUE(SaveFileAs18b(session, prompter));
  const fs::path old = dir / "old.CLT";
  EXPECT_EQ(fs::file_size(old), kCltFileSize18b);
  EXPECT_EQ(session.doc.file_name, old.string());
  // The save dialog starts in the folder of the document's file.
  EXPECT_EQ(prompter.file_requests.back().initial_folder, dir.path());

  prompter.files = {old};
  ASSERT_TRUE(OpenFile(session, prompter));
  EXPECT_EQ(UsedRows(session), kRows);
  EXPECT_FALSE(IsModified(session.doc));
  // Opening a file puts it at the front of the recent files, and the earlier entry moves to
  // second.
  EXPECT_EQ(session.recent.entries[0], old.string());
  EXPECT_EQ(session.recent.entries[1], list.string());

  // A later Save keeps the 1.8b layout of the file.
  session.doc.list.Row(1).comment = "changed";
  // Save writes to file_name without a dialog and keeps the layout the file was read in. That is
  // why the size stays kCltFileSize18b.
  ASSERT_TRUE(SaveFile(session, prompter));
  EXPECT_EQ(fs::file_size(old), kCltFileSize18b);
  EXPECT_FALSE(IsModified(session.doc));
  EXPECT_EQ(ReadCheatFile(old).image.Record(1).comment, "changed");
  // The four dialogs are Save As, Open, the 1.8b Save As and Open again.
  EXPECT_EQ(prompter.shown.size(), 4u);  // four dialogs, nothing else
}

// A known ending decides the format whatever filter is in use; any other name takes the
// filter's format (under "all files" the command's own .clt layout).
TEST(SaveCommandsTest, SaveAsKindFollowsAKnownEndingBeforeTheFilter) {
  using enum ListFileKind;
  // clt_kind is the layout used for a .clt result when no known ending overrides it. The "all
  // files" filter and a ".clt" name under some filters both take it.
  struct Case {
    SaveAsFilter filter;
    const char* name;
    ListFileKind clt_kind;
    ListFileKind kind;
  };
  // Endings match in any case: ".CHT" and ".Csv" count. ".doc" is unknown, so the filter decides.
  // Under the VBA filter ".clt" still gives kVbamClt, but under the RetroArch and mGBA filters it
  // gives clt_kind. Under "all files" a bare "m3" takes clt_kind, here kClt18b.
  const Case cases[] = {
      {SaveAsFilter::kClt, "m3", kClt, kClt},
      {SaveAsFilter::kClt, "m3.cheats", kClt, kMgbaCheats},
      {SaveAsFilter::kClt, "m3.CHT", kClt, kRetroArchCht},
      {SaveAsFilter::kClt, "m3.txt", kClt, kText},
      {SaveAsFilter::kClt, "m3.text", kClt, kText},
      {SaveAsFilter::kClt, "m3.Csv", kClt, kCsv},
      {SaveAsFilter::kClt, "m3.doc", kClt, kClt},
      {SaveAsFilter::kVbam, "m3", kClt, kVbamClt},
      {SaveAsFilter::kVbam, "m3.clt", kClt, kVbamClt},
      {SaveAsFilter::kVbam, "m3.cheats", kClt, kMgbaCheats},
      {SaveAsFilter::kRetroArchCht, "m3", kClt, kRetroArchCht},
      {SaveAsFilter::kRetroArchCht, "m3.cheats", kClt, kMgbaCheats},
      {SaveAsFilter::kRetroArchCht, "m3.clt", kClt, kClt},
      {SaveAsFilter::kMgbaCheats, "m3.clt", kVbamClt, kVbamClt},
      {SaveAsFilter::kMgbaCheats, "m3.csv", kClt, kCsv},
      {SaveAsFilter::kAllFiles, "m3", kClt18b, kClt18b},
      {SaveAsFilter::kAllFiles, "m3.clt", kClt18b, kClt18b},
      {SaveAsFilter::kAllFiles, "m3.cht", kClt, kRetroArchCht},
  };
  for (const Case& c : cases) {
    // The filter is passed as its position in the dialog's filter list, as a size_t.
    EXPECT_EQ(SaveAsKindOf(static_cast<std::size_t>(c.filter), c.name, c.clt_kind), c.kind)
        << c.name << " under filter " << static_cast<int>(c.filter);
  }
}

// Save As starts from the document's file; a known ending typed under the .clt filter writes
// that format under the name as typed, and the document, its recent entry and its saved copy
// follow as for any Save As.
TEST(SaveCommandsTest, SaveAsStartsFromTheDocumentAndKeepsAKnownEnding) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;
  prompter.files = {dir / "m3.clt"};
  ASSERT_TRUE(SaveFileAs(session, prompter));
  // An untitled document gives the dialog no starting file, and a missing title leaves the
  // platform's default caption.
  EXPECT_EQ(prompter.file_requests.back().initial_file, fs::path());
  EXPECT_FALSE(prompter.file_requests.back().title);  // the platform's "Save As"

  session.doc.list.Row(1).comment = "edited";
  const struct {
    const char* typed;
    std::uintmax_t size_checked;  // 0: not a list image
  } saves[] = {{"m3.cheats", 0}, {"m3.text", 0}, {"m3.clt", kCltFileSize}};
  // before follows the last saved name, because each Save As must start from the file the previous
  // one wrote.
  std::string before = (dir / "m3.clt").string();
  for (const auto& save : saves) {
    SCOPED_TRACE(save.typed);
    prompter.files = {dir / save.typed};
    ASSERT_TRUE(SaveFileAs(session, prompter));
    EXPECT_EQ(prompter.file_requests.back().initial_file, fs::path(before));
    const fs::path written = dir / save.typed;
    EXPECT_EQ(session.doc.file_name, written.string());
    EXPECT_EQ(session.recent.entries[0], written.string());
    EXPECT_FALSE(IsModified(session.doc));
    // A known ending such as ".cheats" or ".text" is kept, with no ".clt" added.
    EXPECT_FALSE(fs::exists(written.string() + ".clt"));
    if (save.size_checked != 0) {
      EXPECT_EQ(fs::file_size(written), save.size_checked);
    }
    before = written.string();
  }
  EXPECT_NE(ReadBytes(dir / "m3.cheats").find("edited"), std::string::npos);
  EXPECT_NE(ReadBytes(dir / "m3.text").find("edited"), std::string::npos);
  // The text list is lines, far shorter than a list image.
  EXPECT_LT(fs::file_size(dir / "m3.text"), 1000u);
}

TEST(SaveCommandsTest, SavePromptAnswers) {
  struct Case {
    std::vector<Answer> answers;
    std::vector<std::optional<fs::path>> files;  // the save dialog's answer
    std::string code;                            // code of the modified row
    bool proceeds;
    std::vector<std::string> shown_after_question;
  };
  // After the save question: No discards the edits and New goes on, and Cancel stops. Yes opens
  // the save dialog, whose "save: " entry has no folder because the document is untitled.
  // Cancelling that dialog stops New. An invalid code stops at the invalid-code box before any
  // dialog opens.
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
    for (const auto& f : c.files)
      prompter.files.push_back(f ? std::optional(dir / f->string()) : f);

    EXPECT_EQ(NewFile(session, prompter), c.proceeds);
    std::vector<std::string> expected{kAsk};
    expected.insert(expected.end(), c.shown_after_question.begin(), c.shown_after_question.end());
    EXPECT_EQ(prompter.shown, expected);
    // Row 1 is blank exactly when New went ahead and cleared the list.
    EXPECT_EQ(session.doc.list.Row(1).IsBlank(), c.proceeds);
    EXPECT_EQ(fs::exists(dir / "saved.clt"), c.files.size() == 1 && c.files[0].has_value());
  }
}

TEST(SaveCommandsTest, SaveByTheEndingOfTheFileName) {
  TempDir dir;
  {  // A file opened through "all files" is written back as a cheat list in its layout.
    Session session;
    SetRows(session, kRows);
    session.doc.file_name = (dir / "list.dat").string();
    // The existing file under the unknown ".dat" ending holds only 'x' bytes of the 1.8b size. The
    // rewrite comes out at that size and reads back as a five-record list.
    WriteBytes(dir / "list.dat", std::string(kCltFileSize18b, 'x'));
    FakePrompter prompter;
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(fs::file_size(dir / "list.dat"), kCltFileSize18b);
    EXPECT_EQ(ReadCheatFile(dir / "list.dat").image.count(), 5);
    EXPECT_FALSE(IsModified(session.doc));
  }
  struct TextCase {
    const char* name;
    bool any_output;
    int rows;
    std::vector<std::string> shown;
  };
  // The empty ".txt" and ".csv" lists are refused first. With rows but every output option off,
  // the ".text" and ".CSV" paths show differently worded messages. No case creates a file.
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
    // The chained assignment sets all three output options to the same value.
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
    prompter.files = {dir / "new"};
    // A document with no file name saves through Save As, which adds ".clt" to "new".
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(fs::file_size(dir / "new.clt"), kCltFileSize);
  }
}

// The document after a failed write: nothing of it changed, and the box says why.
void ExpectFailedWrite(const Session& before, const Session& after, const FakePrompter& prompter,
                       const fs::path& target) {
  ASSERT_FALSE(prompter.shown.empty());
  const std::string& box = prompter.shown.back();
  // rfind with position 0 tests only for a prefix. The next check requires some reason text after
  // the path line.
  EXPECT_EQ(box.rfind("error: " + target.string() + "\n", 0), 0u) << box;
  EXPECT_GT(box.size(), ("error: " + target.string() + "\n").size());
  // A failed write must not take a new file name, saved copy, caption or recent entry.
  EXPECT_EQ(after.doc.file_name, before.doc.file_name);
  EXPECT_EQ(after.doc.saved, before.doc.saved);
  EXPECT_EQ(after.doc.Caption(), before.doc.Caption());
  EXPECT_EQ(after.recent, before.recent);
}

// Saves a list over `file`, which must fail: the error box names the file, nothing of the
// session changes and the file keeps its old bytes. Returns what was shown.
FakePrompter SaveOverAndExpectFailure(const fs::path& file) {
  const std::string old_bytes = ReadBytes(file);
  Session session;
  SetRows(session, kRows);
  session.doc.file_name = file.string();
  // A whole copy of the session is kept, so ExpectFailedWrite compares state from before the
  // attempt.
  const Session before = session;
  FakePrompter prompter;
  EXPECT_FALSE(SaveFile(session, prompter));
  ExpectFailedWrite(before, session, prompter, file);
  // The target must keep its exact old bytes after a failed save.
  EXPECT_EQ(ReadBytes(file), old_bytes);
  return prompter;
}

TEST(SaveCommandsTest, SaveAsTakesANameOfTheLongestLengthAFolderAllows) {
  TempDir dir;
  Session session;
  SetRows(session, kRows);
  FakePrompter prompter;
  // 251 characters plus ".clt" is a 255-byte name, the longest single name common Linux file
  // systems accept, and the save must succeed with it.
  const fs::path name = dir / (std::string(251, 'n') + ".clt");  // 255 bytes
  prompter.files = {name};
  ASSERT_TRUE(SaveFileAs(session, prompter)) << prompter.shown.back();
  EXPECT_EQ(fs::file_size(name), kCltFileSize);
}

TEST(SaveCommandsTest, SaveAsIntoAFolderThatIsAFileChangesNothing) {
  TempDir dir;
  WriteBytes(dir / "folder", "a file");
  Session session;
  SetRows(session, kRows);
  const Session before = session;
  FakePrompter prompter;
  // The path's parent "folder" is a regular file, so the write fails and the box carries the
  // system's "Not a directory" text.
  prompter.files = {dir / "folder" / "list.clt"};
  EXPECT_FALSE(SaveFileAs(session, prompter));
  ExpectFailedWrite(before, session, prompter, dir / "folder" / "list.clt");
  EXPECT_NE(prompter.shown.back().find("Not a directory"), std::string::npos);
  EXPECT_TRUE(IsModified(session.doc));
}

TEST(SaveCommandsTest, SaveOfAReadOnlyFileInAReadOnlyFolderKeepsIt) {
  TempDir dir;
  const fs::path folder = dir / "ro";
  fs::create_directory(folder);
  const fs::path file = folder / "list.clt";
  MakeListFile(file, {{" E ", "02000000:01", "old"}});
  // With both the file and its folder unwritable, neither overwriting in place nor creating a file
  // beside it can work.
  fs::permissions(file, fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  testing::RunAsOrdinaryUser(dir.path(), [&] {
    const FakePrompter prompter = SaveOverAndExpectFailure(file);
    ASSERT_FALSE(prompter.shown.empty());
    EXPECT_NE(prompter.shown.back().find("Permission denied"), std::string::npos);
  });
  // Write permission is given back so the folder and its file can be removed with the temporary
  // folder.
  fs::permissions(folder, fs::perms::owner_all);
}

TEST(SaveCommandsTest, SaveOverAFileInAFolderNoOneMayWriteKeepsIt) {
  // /proc takes no new files, not even from root, so the old file there must survive.
  const fs::path file = "/proc/version";
  // When /proc/version cannot be read there is nothing to overwrite, so the test is skipped.
  if (ReadBytes(file).empty()) GTEST_SKIP() << "no /proc here";
  SaveOverAndExpectFailure(file);
}

}  // namespace
}  // namespace morvane
