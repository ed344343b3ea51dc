// The file commands on text and CSV lists: the import command, the two exports, and Save,
// Reopen, dropped files and the command line on .txt/.csv names.
#include "app/text_list_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/io_error_text.h"
#include "app/open_commands.h"
#include "app/save_commands.h"
#include "base/changed_file_error.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FakePrompter;
using testing::ListOf;
using testing::Pictures;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Each box string starts with a prefix ("message: ", "error: ", "save: ", "open: ") that
// FakePrompter gives by kind of box or dialog. The constants hold the whole text as recorded.
const std::string kNoCode = "message: コードが入力されていません";
const std::string kOutputsOff =
    "message: 「設定」→「テキスト出力」からいずれかの表示を有効にしてください";
const std::string kCannotOpen = "message: ファイルを開けませんでした";

// A session whose document shows a file in `folder`, so that SetDialogFolders picks it.
Session SessionIn(const fs::path& folder, const CheatList& list) {
  Session session;
  session.doc.list = list;
  session.doc.file_name = (folder / "list.clt").string();
  session.doc.shown_file_name = session.doc.file_name;
  TakeSavedCopy(session.doc);
  return session;
}

void SetOutputs(Session& session, bool mark, bool code, bool comment) {
  session.settings.output_on_off = mark;
  session.settings.output_code = code;
  session.settings.output_comment = comment;
}

TEST(TextListCommands, OpenTextFileImportsByTheNamesEnding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> rows;
  };
  // Only the ".csv" ending, in any case, is parsed as CSV; ".text" and ".dat" go through the text
  // import. A line the text import cannot split becomes a row marked E with an empty code and the
  // whole line as its comment. LF endings and a last line without an end are accepted, and a blank
  // CSV line keeps a blank row.
  const Case cases[] = {
      // LF line ends and a last line without one read as the export's CR LF lines.
      {"list.txt",
       "E 02000000:ff       HP\nD 03000000:01       x",
       {"E|02000000:ff|HP", "D|03000000:01|x"}},
      {"list.CSV",
       "E,02000000:ff,HP\r\n\r\nD,03000000:01,x\r\n",
       {"E|02000000:ff|HP", "", "D|03000000:01|x"}},
      {"list.text", "02000000:ff,HP\r\n", {"E||02000000:ff,HP"}},  // not .csv: the text import
      {"list.dat", "hello\r\n", {"E||hello"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / c.name, c.bytes);
    Session session = SessionIn(dir.path(), ListOf({"E|02000000:01|old"}));
    const RecentFiles recent = session.recent;
    FakePrompter prompter;
    prompter.files = {dir / c.name};
    ASSERT_TRUE(OpenTextFile(session, prompter));
    // The open dialog starts in the folder of the document's current file.
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"open: " + dir.path().string()});
    EXPECT_EQ(
        prompter.file_requests[0].filter,
        "テキストファイル (*.txt)|*.txt|CSVファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*");
    EXPECT_EQ(Pictures(session.doc.list), c.rows);
    EXPECT_EQ(session.doc.list.InvariantViolation(), "");
    EXPECT_EQ(session.doc.file_name, (dir / c.name).string());
    EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / c.name).string() + "]");
    EXPECT_FALSE(IsModified(session.doc));
    // The import takes a saved copy and leaves no undo step, so the imported list is the new
    // starting point.
    EXPECT_FALSE(Undo(session.doc));
    EXPECT_EQ(session.recent, recent);  // only .clt loads go to the recent files
  }
}

// The box of a text or CSV save tells a save that changed the file from one that did not.
TEST(TextListCommands, TheIoErrorBoxSaysWhenASaveChangedTheFile) {
  // The number in brackets is the errno value: ENOSPC gives 28. A ChangedFileError adds a second
  // line warning that the file was already rewritten.
  EXPECT_EQ(IoErrorText(std::error_code(ENOSPC, std::generic_category())).Japanese(),
            "I/O エラー (28)");
  EXPECT_EQ(
      IoErrorText(ChangedFileError(EIO)).Japanese(),
      "I/O エラー (5)\nファイルは書き換えられましたが、完全なリストが残っていない可能性があります");
}

TEST(TextListCommands, AFileThatIsNotTakenLeavesTheDocument) {
  struct Case {
    const char* name;
    std::string shown;
  };
  // Empty files are refused with kCannotOpen. A missing file shows errno 2 (ENOENT), and a folder
  // named "folder.csv" shows 21 (EISDIR).
  const Case cases[] = {
      {"empty.txt", kCannotOpen},
      {"empty.csv", kCannotOpen},
      {"missing.txt", "error: I/O エラー (2)"},
      {"folder.csv", "error: I/O エラー (21)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / "empty.txt", "");
    WriteBytes(dir / "empty.csv", "");
    fs::create_directory(dir / "folder.csv");
    const CheatList list = ListOf({"E|02000000:01|old"});
    Session session = SessionIn(dir.path(), list);
    FakePrompter prompter;
    prompter.files = {dir / c.name};
    EXPECT_FALSE(OpenTextFile(session, prompter));
    EXPECT_EQ(prompter.shown.back(), c.shown);
    // A refused file leaves the list, file name and caption as they were before the command.
    EXPECT_TRUE(session.doc.list.SameTexts(list));
    EXPECT_EQ(session.doc.file_name, (dir / "list.clt").string());
    EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / "list.clt").string() + "]");
  }
}

// The name put back after a refused file is the one from before the save prompt, as for Open.
TEST(TextListCommands, ARefusedImportAfterSaveAsGoesBackToTheNameBeforeTheCommand) {
  TempDir dir;
  WriteBytes(dir / "empty.txt", "");
  Session session;
  session.doc.list = ListOf({"E|02000000:01|edited"});
  // The document is untitled but named and has unsaved edits, so the command asks first. Answering
  // Yes saves to new.clt before the import dialog opens.
  session.doc.file_name = "/before.clt";
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  prompter.files = {dir / "new.clt", dir / "empty.txt"};
  EXPECT_FALSE(OpenTextFile(session, prompter));
  // Messages() returns only the information boxes, so the save dialog and question are not in this
  // list.
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"ファイルを開けませんでした"});
  // new.clt was written, yet the name goes back to the one held before the save question.
  EXPECT_EQ(session.doc.file_name, "/before.clt");
  EXPECT_TRUE(fs::exists(dir / "new.clt"));
}

TEST(TextListCommands, ExportsCheckTheListThenTheOptionsBeforeTheDialog) {
  struct Case {
    const char* name;
    bool (*command)(Session&, Prompter&);
    bool entries;
    bool outputs;
    std::string shown;
  };
  // The list is checked before the output options: "text, no entry" has every option off but still
  // gets the no-code message. Nothing is asked or written before these checks, so the folder stays
  // empty.
  const Case cases[] = {
      {"text, no entry", SaveAsText, false, false, kNoCode},
      {"text, outputs off", SaveAsText, true, false, kOutputsOff},
      {"CSV, no entry", SaveAsCsv, false, true, kNoCode},
      {"CSV, outputs off", SaveAsCsv, true, false, kOutputsOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Session session = SessionIn(dir.path(), c.entries ? ListOf({"E|02000000:01|x"}) : CheatList{});
    SetOutputs(session, c.outputs, c.outputs, c.outputs);
    FakePrompter prompter;
    EXPECT_FALSE(c.command(session, prompter));
    EXPECT_EQ(prompter.shown, std::vector<std::string>{c.shown});
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

TEST(TextListCommands, ExportsWriteTheLayoutUnderTheChosenName) {
  TempDir dir;
  TempDir other;
  const CheatList list = ListOf({"E|02000000:ff|HP", "", "D|03000000:12345678|a,b"});
  Session session = SessionIn(dir.path(), list);
  const Session before = session;
  FakePrompter prompter;
  // The four answers are used in order by the four exports below, two text and then two CSV.
  prompter.files = {dir / "a.text", dir / "b.TXT", other / "c", other / "d.Csv"};

  ASSERT_TRUE(SaveAsText(session, prompter));
  // ".text" is not ".txt", so ".txt" is added. The text layout is the mark, a space, then the code
  // padded to 18 characters before the comment; "02000000:ff" gets seven spaces. Blank rows are
  // left out of text output.
  EXPECT_EQ(ReadBytes(dir / "a.text.txt"), "E 02000000:ff       HP\r\nD 03000000:12345678 a,b\r\n");
  ASSERT_TRUE(SaveAsText(session, prompter));
  EXPECT_TRUE(fs::exists(dir / "b.TXT"));
  // Options off leave their fields out.
  SetOutputs(session, false, true, true);
  ASSERT_TRUE(SaveAsCsv(session, prompter));
  // With the mark off, CSV rows hold only code and comment. The blank row stays an empty line, and
  // a comment with a comma is quoted.
  EXPECT_EQ(ReadBytes(other / "c.csv"), "02000000:ff,HP\r\n\r\n03000000:12345678,\"a,b\"\r\n");
  ASSERT_TRUE(SaveAsCsv(session, prompter));
  EXPECT_TRUE(fs::exists(other / "d.Csv"));

  // The text dialog starts in the document's folder; the CSV dialog in the folder last
  // chosen in it, the platform's default before that.
  EXPECT_EQ(prompter.shown, (std::vector<std::string>{"save: " + dir.path().string(),
                                                      "save: " + dir.path().string(),
                                                      "save: ", "save: " + other.path().string()}));
  EXPECT_EQ(prompter.file_requests[0].filter,
            "テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*");
  EXPECT_EQ(prompter.file_requests[2].filter,
            "CSVファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*");
  // Each dialog is titled as the export it is, not as Save As.
  ASSERT_TRUE(prompter.file_requests[0].title && prompter.file_requests[2].title);
  EXPECT_EQ(prompter.file_requests[0].title->Japanese(), "テキストファイルに保存");
  EXPECT_EQ(prompter.file_requests[2].title->Japanese(), "CSVファイルに保存");
  // The exports change nothing in the document.
  EXPECT_EQ(session.doc.file_name, before.doc.file_name);
  EXPECT_EQ(session.doc.Caption(), before.doc.Caption());
  EXPECT_EQ(session.recent, before.recent);
  EXPECT_TRUE(session.doc.list.SameTexts(list));
}

TEST(TextListCommands, AFileThatCannotBeWrittenShowsTheErrorNumber) {
  TempDir dir;
  Session session = SessionIn(dir.path(), ListOf({"E|02000000:01|x"}));
  session.doc.list.Row(1).comment = "edited";
  // The folder "gone" never exists, so every write below fails with errno 2.
  session.doc.file_name = (dir / "gone" / "list.csv").string();
  FakePrompter prompter;
  prompter.files = {dir / "gone" / "list.txt"};
  EXPECT_FALSE(SaveAsText(session, prompter));
  // Save on a ".csv" file name goes through the CSV export and fails the same way.
  EXPECT_FALSE(SaveFile(session, prompter));
  EXPECT_FALSE(ExportTextList(session, prompter, dir / "gone" / "x.csv", TextListKind::kCsv));
  EXPECT_EQ(prompter.shown,
            (std::vector<std::string>{"save: " + dir.path().string(), "error: I/O エラー (2)",
                                      "error: I/O エラー (2)", "error: I/O エラー (2)"}));
  // The failed Save took no saved copy.
  EXPECT_TRUE(IsModified(session.doc));
  EXPECT_EQ(session.doc.file_name, (dir / "gone" / "list.csv").string());
}

// The CSV file has a blank second row, so its changed row is 3. Text files have no blank rows, so
// theirs is row 2.
TEST(TextListCommands, SaveAndReopenKeepATextOrCsvDocumentInItsLayout) {
  const std::string text = "E 02000000:ff       HP\r\nD 03000000:01       x\r\n";
  const std::string csv = "E,02000000:ff,HP\r\n\r\nD,03000000:01,x\r\n";
  struct Case {
    const char* name;
    const std::string& file;
    int changed_row;
    std::string saved;
  };
  const Case cases[] = {
      {"list.txt", text, 2, "E 02000000:ff       HP\r\nD 03000000:01       changed\r\n"},
      {"list.text", text, 2, "E 02000000:ff       HP\r\nD 03000000:01       changed\r\n"},
      {"list.csv", csv, 3, "E,02000000:ff,HP\r\n\r\nD,03000000:01,changed\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir / c.name;
    WriteBytes(file, c.file);
    Session session;
    FakePrompter prompter;
    prompter.files = {file};
    ASSERT_TRUE(OpenTextFile(session, prompter));
    session.doc.list.Row(c.changed_row).comment = "changed";
    // Save rewrites the file in the layout its ending chose when it was opened, with no dialog.
    ASSERT_TRUE(SaveFile(session, prompter));
    EXPECT_EQ(ReadBytes(file), c.saved);
    EXPECT_FALSE(IsModified(session.doc));
    EXPECT_EQ(prompter.shown.size(), 1u);  // the open dialog, nothing else

    // Reopen reads each of the three names back as the list Save wrote.
    session.doc.list.Row(1).comment = "edit";
    // Reopen asks about the unsaved edit first. No drops the edit and reads the file back.
    prompter.answers = {Answer::kNo};
    ASSERT_TRUE(ReopenFile(session, prompter));
    EXPECT_EQ(session.doc.list.Row(1).comment, "HP");
    EXPECT_EQ(session.doc.list.Row(c.changed_row).comment, "changed");
    EXPECT_FALSE(IsModified(session.doc));
    EXPECT_EQ(session.doc.file_name, file.string());
  }
}

TEST(TextListCommands, DroppedFilesAndTheCommandLineTakeTextLists) {
  TempDir dir;
  WriteBytes(dir / "a.TXT", "E 02000000:01       text\r\n");
  WriteBytes(dir / "b.csv", "D,02000000:02,csv\r\n");
  WriteBytes(dir / "empty.txt", "");
  FakePrompter prompter;

  Session session;
  // Of two dropped files only the first, a.TXT, ends up in the document. Dropped files take the
  // uppercase ending.
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {dir / "a.TXT", dir / "b.csv"}));
  EXPECT_EQ(Pictures(session.doc.list), std::vector<std::string>{"E|02000000:01|text"});
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {dir / "b.csv"}));
  EXPECT_EQ(Pictures(session.doc.list), std::vector<std::string>{"D|02000000:02|csv"});
  EXPECT_EQ(session.doc.Caption(), "Morvane  [" + (dir / "b.csv").string() + "]");
  EXPECT_TRUE(prompter.shown.empty());

  // The command line takes a text list named exactly ".txt"; a refused one leaves no name.
  Session start;
  // The command line takes only the exact lowercase ".txt"; "a.TXT" and "b.csv" are turned down
  // without a box.
  EXPECT_FALSE(OpenCommandLineFile(start, prompter, (dir / "a.TXT").string()));
  EXPECT_FALSE(OpenCommandLineFile(start, prompter, (dir / "b.csv").string()));
  EXPECT_TRUE(prompter.shown.empty());
  // "empty.txt" is attempted, so its refusal does show a box, and the document stays untitled.
  EXPECT_FALSE(OpenCommandLineFile(start, prompter, (dir / "empty.txt").string()));
  EXPECT_EQ(prompter.shown, std::vector<std::string>{kCannotOpen});
  EXPECT_EQ(start.doc.file_name, "");
  EXPECT_EQ(start.doc.Caption(), "Morvane");
  fs::rename(dir / "a.TXT", dir / "a.txt");
  // After the rename to lowercase, the same file opens from the command line.
  ASSERT_TRUE(OpenCommandLineFile(start, prompter, (dir / "a.txt").string()));
  EXPECT_EQ(Pictures(start.doc.list), std::vector<std::string>{"E|02000000:01|text"});
  EXPECT_EQ(start.doc.Caption(), "Morvane  [" + (dir / "a.txt").string() + "]");
}

}  // namespace
}  // namespace morvane
