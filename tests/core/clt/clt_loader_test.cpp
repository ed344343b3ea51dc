#include "clt/clt_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "clt/clt_reader.h"
#include "support/fake_prompter.h"

namespace morvane {
namespace {

using testing::FakePrompter;
using testing::TempDir;

RecordImage ImageWith(int count, std::int32_t version = 1, std::int32_t second = 0) {
  RecordImage image;
  image.SetHeader(version, second, count);
  for (int n = 1; n <= kCltRecords; ++n) {
    CltRecord r;
    r.kind = -1;
    r.enabled = 1;
    r.code = "0200000" + std::to_string(n % 10) + ":01";
    r.comment = "c" + std::to_string(n);
    image.SetRecord(n, r);
  }
  return image;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CltReaderTest, TheLayoutIsToldBySizeAlone) {
  RecordImage image = ImageWith(3);
  const std::string current = EncodeImage(image, CltLayout::kCurrent);
  const std::string wide = EncodeImage(image, CltLayout::k18b);

  CltReadResult r = DecodeCheatFile(wide);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.layout, CltLayout::k18b);
  EXPECT_EQ(r.image, image);

  r = DecodeCheatFile(current);
  EXPECT_EQ(r.layout, CltLayout::kCurrent);
  EXPECT_EQ(r.image, image);

  // 8413 bytes and more: the first 8012 bytes in the current layout.
  r = DecodeCheatFile(current + std::string(401, 'x'));
  EXPECT_EQ(r.layout, CltLayout::kCurrent);
  EXPECT_EQ(r.image, image);

  r = DecodeCheatFile(current.substr(0, kCltFileSize - 1));
  EXPECT_EQ(r.error, CltError::kFileTooShort);
  EXPECT_EQ(r.error.message(), "file too short");
}

TEST(CltReaderTest, Reads18bFileWhateverItsName) {
  TempDir dir;
  RecordImage image = ImageWith(5);
  WriteBytes(dir / "list.dat", EncodeImage(image, CltLayout::k18b));
  CltReadResult r = ReadCheatFile(dir / "list.dat");
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.layout, CltLayout::k18b);
  EXPECT_EQ(r.image, image);
  EXPECT_EQ(ReadCheatFile(dir / "missing.clt").error, std::errc::no_such_file_or_directory);
}

TEST(CltLoaderTest, HeaderChecks) {
  struct Case {
    std::int32_t version, second, count;
    bool loadable;
  };
  for (const Case& c :
       {Case{1, 0, 1, true}, Case{1, 0, 100, true}, Case{1, 0, 0, false}, Case{1, 0, 101, false},
        Case{1, 0, -1, false}, Case{2, 0, 3, false}, Case{1, 1, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << c.version << "/" << c.second << "/" << c.count);
    const RecordImage image = ImageWith(c.count, c.version, c.second);
    EXPECT_EQ(IsLoadableHeader(image), c.loadable);
    EXPECT_EQ(RowsFromImage(image).size(), c.loadable ? static_cast<std::size_t>(c.count) : 0u);
  }
}

TEST(CltLoaderTest, RowTexts) {
  struct Case {
    std::int32_t kind;
    std::uint8_t enabled;
    std::string code;
    CheatRow row;
  };
  const Case cases[] = {
      {257, 1, "0123456789ABCDEF", {" E ", "01234567 89ABCDEF", "c"}},
      {256, 1, "0123456789ABCDEF", {" E ", "0123456789ABCDEF", "c"}},
      {257, 0, "02000000:01", {" D ", "02000000:01", "c"}},  // not 16 digits: left alone
      {-1, 2, "02000000:01", {" D ", "02000000:01", "c"}},   // only 1 is enabled
      {-1, 1, std::string(20, '9'), {" E ", std::string(20, '9'), "c"}},  // field without NUL
      {-1, 1, "", {" E ", "", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RecordImage image;
    image.SetHeader(1, 0, 1);
    CltRecord r;
    r.kind = c.kind;
    r.enabled = c.enabled;
    r.code = c.code;
    r.comment = "c";
    image.SetRecord(1, r);
    ASSERT_EQ(RowsFromImage(image).size(), 1u);
    EXPECT_EQ(RowsFromImage(image)[0], c.row);
  }
}

TEST(CltLoaderTest, LoadReplacesTheDocumentAndTheRecordsAfterTheCountAreIgnored) {
  Session session;
  session.doc.list.Row(7) = {" E ", "old", "old"};
  session.doc.list.SetInUse(7, true);
  session.doc.list.RecountFromFlags();
  session.doc.file_name = "/x/list.clt";
  RecordImage image = ImageWith(3);
  CltRecord empty;  // a record whose texts are empty still makes a row
  empty.enabled = 1;
  image.SetRecord(2, empty);

  ASSERT_TRUE(LoadRecordImage(session, image));
  const Document& doc = session.doc;
  EXPECT_EQ(doc.list.code_count, 3);
  EXPECT_EQ(doc.list.last_used_row, 3);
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

TEST(CltLoaderTest, RefusalsAndFileErrorsChangeNothing) {
  TempDir dir;
  WriteBytes(dir / "bad.clt", EncodeImage(ImageWith(0), CltLayout::kCurrent));
  WriteBytes(dir / "short.clt", std::string(8011, '\0'));

  Session session;
  session.doc.list.Row(1) = {" E ", "02000000:01", "keep"};
  session.doc.list.SetInUse(1, true);
  session.doc.list.RecountFromFlags();
  session.doc.file_name = "/before.clt";
  session.doc.caption = "Morvane  [/before.clt]";
  const Session before = session;

  FakePrompter prompter;
  EXPECT_FALSE(OpenCheatFile(session, prompter, dir / "bad.clt", "/remembered.clt"));
  EXPECT_EQ(prompter.shown, std::vector<std::string>{"message: ファイルを開けませんでした"});
  EXPECT_EQ(session.doc.file_name, "/remembered.clt");
  session.doc.file_name = before.doc.file_name;

  for (const char* name : {"short.clt", "missing.clt"}) {
    prompter.shown.clear();
    EXPECT_FALSE(OpenCheatFile(session, prompter, dir / name, "/remembered.clt"));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].rfind("error: " + (dir / name).string(), 0), 0u)
        << prompter.shown[0];
  }
  EXPECT_NE(prompter.shown[0].find("No such file"), std::string::npos);
  EXPECT_EQ(session.doc.list.rows, before.doc.list.rows);
  EXPECT_EQ(session.doc.file_name, before.doc.file_name);
  EXPECT_EQ(session.doc.caption, before.doc.caption);
  EXPECT_EQ(session.recent, before.recent);
}

}  // namespace
}  // namespace morvane
