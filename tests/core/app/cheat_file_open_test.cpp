/*
 * Checks reading cheat files and loading their record images into a Session. ReadCheatFile turns a
 * path into an image, its layout and an error code. LoadRecordImage puts an image into the
 * session's document and recent list. OpenCheatFile takes a path for the session, reports refusals
 * and file errors through the prompter, and returns them as a ReadOutcome.
 */
#include "app/cheat_file_open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/clt_fixture.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::FakePrompter;
using testing::ImageWith;
using testing::TempDir;
using testing::WriteBytes;

// The layout is found from the bytes, not from the .dat name; a missing file gives
// no_such_file_or_directory.
TEST(CheatFileOpenTest, Reads18bFileWhateverItsName) {
  TempDir dir;
  RecordImage image = ImageWith(5);
  WriteBytes(dir / "list.dat", EncodeImage(image, CltLayout::k18b));
  CltReadResult r = ReadCheatFile(dir / "list.dat");
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.layout, CltLayout::k18b);
  EXPECT_EQ(r.image, image);
  EXPECT_EQ(ReadCheatFile(dir / "missing.clt").error, std::errc::no_such_file_or_directory);
}

// After loading, the rows past the image's three are blank and unused, the old row 7 included.
TEST(CheatFileOpenTest, LoadReplacesTheDocumentAndTheRecordsAfterTheCountAreIgnored) {
  Session session;
  testing::FillRows(session.doc.list, {{}, {}, {}, {}, {}, {}, {" E ", "old", "old"}});
  RecordImage image = ImageWith(3);
  CltRecord empty;  // a record whose texts are empty still makes a row
  empty.enabled = 1;
  image.SetRecord(2, empty);

  ASSERT_TRUE(LoadRecordImage(session, image, "/x/list.clt"));
  const Document& doc = session.doc;
  EXPECT_EQ(doc.list.code_count(), 3);
  EXPECT_EQ(doc.list.last_used_row(), 3);
  EXPECT_EQ(doc.list.Row(2), (CheatRow{" E ", "", ""}));
  EXPECT_EQ(doc.list.Row(3).comment, "c3");
  EXPECT_TRUE(doc.list.InUse(3));
  EXPECT_FALSE(doc.list.InUse(4));
  EXPECT_TRUE(doc.list.Row(4).IsBlank());
  EXPECT_TRUE(doc.list.Row(7).IsBlank());
  EXPECT_FALSE(IsModified(doc));
  EXPECT_EQ(session.recent.entries[0], "/x/list.clt");
  // The loaded list is the oldest state: nothing to undo.
  Document copy = doc;
  EXPECT_FALSE(Undo(copy));
}

// bad.clt encodes an image of zero records, which is refused with a message. short.clt is 8011
// zero bytes, which is unreadable like a missing file.
TEST(CheatFileOpenTest, RefusalsAndFileErrorsChangeNothing) {
  TempDir dir;
  WriteBytes(dir / "bad.clt", EncodeImage(ImageWith(0), CltLayout::kCurrent));
  WriteBytes(dir / "short.clt", std::string(8011, '\0'));

  Session session;
  session.doc.list = testing::ListOf({"E|02000000:01|keep"});
  session.doc.file_name = "/before.clt";
  session.doc.shown_file_name = "/before.clt";
  const Session before = session;

  // The reader leaves the current file name alone: the open commands name the document
  // (open_commands_test.cpp has the names a refused file leaves).
  FakePrompter prompter;
  EXPECT_EQ(OpenCheatFile(session, prompter, dir / "bad.clt"), ReadOutcome::kRefused);
  EXPECT_EQ(prompter.shown, std::vector<std::string>{"message: ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.file_name, before.doc.file_name);

  for (const char* name : {"short.clt", "missing.clt"}) {
    prompter.shown.clear();
    EXPECT_EQ(OpenCheatFile(session, prompter, dir / name), ReadOutcome::kUnreadable);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // Each error line starts with "error: " followed by the path.
    EXPECT_EQ(prompter.shown[0].rfind("error: " + (dir / name).string(), 0), 0u)
        << prompter.shown[0];
  }
  // At this point shown[0] comes from missing.clt, the last name in the loop.
  EXPECT_NE(prompter.shown[0].find("No such file"), std::string::npos);
  // Neither outcome touches the rows, the file name, the caption or the recent list.
  EXPECT_EQ(session.doc.list.rows(), before.doc.list.rows());
  EXPECT_EQ(session.doc.file_name, before.doc.file_name);
  EXPECT_EQ(session.doc.Caption(), before.doc.Caption());
  EXPECT_EQ(session.recent, before.recent);
}

}  // namespace
}  // namespace morvane
