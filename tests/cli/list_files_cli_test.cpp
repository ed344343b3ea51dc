/*
 * Exercises the dump and convert subcommands and the code cipher subcommands through RunCliWith.
 * Input lists come either from the program's own Save As through MakeListFile, or from a
 * RecordImage encoded byte by byte when a header or record must be unusual. dump is checked
 * through its parsed JSON, convert through the file it writes or leaves absent, and refusals
 * through exit status and standard error. One test runs conversions as an ordinary user so that
 * file permissions apply.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/cheat_file_open.h"
#include "app/save_commands.h"
#include "base/file_io.h"
#include "cli/cli.h"
#include "cli/cli_run.h"
#include "cli/list_io.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/ordinary_user.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

using morvane::testing::WriteBytes;

namespace fs = std::filesystem;
using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

using testing::CliRun;

// Gives input a default of empty standard input.
CliRun RunWith(std::vector<std::string> arguments, const std::string& input = "") {
  return testing::RunCliWith(std::move(arguments), input);
}

// Writes a .clt file with `rows` in rows 1.. (an empty mark leaves the row free) through the
// program's own Save As; blank rows are closed up on the way.
void MakeListFile(const fs::path& path, const std::vector<CheatRow>& rows,
                  CltLayout layout = CltLayout::kCurrent) {
  Session session;
  morvane::testing::FillRows(session.doc.list, rows);
  // The prompter's only file answer is the target, so Save As takes path without asking.
  FakePrompter prompter;
  prompter.files = {path};
  // An ASSERT in a void helper returns only from the helper; the calling test carries on after a
  // failed save.
  ASSERT_TRUE(layout == CltLayout::k18b ? SaveFileAs18b(session, prompter)
                                        : SaveFileAs(session, prompter));
}

TEST(DumpCliTest, PrintsHeaderRecordsAndRows) {
  TempDir dir;
  MakeListFile(dir / "list.clt",
               {{" E ", "02000000:ff", "\x83\x41\x83\x43"},  // アイ
                {" D ", "E51E97C3 7858E4EB", "ar3"}},
               CltLayout::k18b);
  // Without --all, records holds only as many records as the header's count, here 2; with --all
  // every one of the 100 is listed.
  CliRun run = RunWith({"dump", (dir / "list.clt").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["layout"], "1.8b");
  EXPECT_EQ(j["version"], 1);
  EXPECT_EQ(j["second"], 0);
  EXPECT_EQ(j["count"], 2);
  EXPECT_EQ(j["loadable"], true);
  ASSERT_EQ(j["records"].size(), 2u);
  const nlohmann::json& r1 = j["records"][0];
  EXPECT_EQ(r1["kind"], -1);
  EXPECT_EQ(r1["type"], 0);
  EXPECT_EQ(r1["status"], 0);
  EXPECT_EQ(r1["enabled"], 1);
  // address and value are eight upper-case hex digits, so the typed ff becomes 000000FF, while
  // code keeps the text as typed and the comment comes back as the row's text.
  EXPECT_EQ(r1["address"], "02000000");
  EXPECT_EQ(r1["value"], "000000FF");
  EXPECT_EQ(r1["old"], "00000000");
  EXPECT_EQ(r1["code"], "02000000:ff");
  EXPECT_EQ(r1["comment"], "アイ");
  EXPECT_EQ(j["records"][1]["kind"], 257);
  EXPECT_EQ(j["records"][1]["address"], "02025BC4");
  // The emulator's form of the AR v3 code has no blank; the rows show it as typed.
  EXPECT_EQ(j["records"][1]["code"], "E51E97C3 7858E4EB");
  EXPECT_EQ(
      j["rows"][1],
      (nlohmann::json{
          {"mark", " D "}, {"code", "E51E97C3 7858E4EB"}, {"comment", "ar3"}, {"used", true}}));

  run = RunWith({"dump", (dir / "list.clt").string(), "--all"});
  EXPECT_EQ(nlohmann::json::parse(run.out)["records"].size(), 100u);
}

TEST(DumpCliTest, UnloadableHeaderHasNoRowsAndFileErrorsExitOne) {
  TempDir dir;
  RecordImage image;
  // The arguments match the version, second and count that dump echoes; a count of 101 leaves the
  // header unloadable.
  image.SetHeader(1, 0, 101);
  WriteBytes(dir / "bad.clt", EncodeImage(image, CltLayout::kCurrent));
  CliRun run = RunWith({"dump", (dir / "bad.clt").string()});
  // An unloadable header is data for dump, not an error: status stays 0, loadable is false and
  // rows stays empty.
  ASSERT_EQ(run.status, 0);
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["loadable"], false);
  EXPECT_EQ(j["records"].size(), 100u);  // the count is past the last record
  EXPECT_TRUE(j["rows"].empty());

  // A 100-byte file and a missing path both exit 1 with nothing printed and the path as stderr's
  // first line.
  WriteBytes(dir / "short.clt", std::string(100, '\0'));
  for (const char* name : {"short.clt", "missing.clt"}) {
    run = RunWith({"dump", (dir / name).string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind((dir / name).string() + "\n", 0), 0u) << run.err;
  }
  // run holds the last iteration, the missing file, whose message comes from the system.
  EXPECT_NE(run.err.find("No such file"), std::string::npos);
}

TEST(ConvertCliTest, ConvertsBetweenLayouts) {
  TempDir dir;
  const std::vector<CheatRow> rows = {{" E ", "02000000:ff", "a"}, {" D ", "32001234 00FF", ""}};
  MakeListFile(dir / "in.clt", rows, CltLayout::k18b);

  // Without an extension OUT gets .clt and the default layout, whose size is kCltFileSize;
  // converting back with --18b must give the original bytes exactly.
  CliRun run = RunWith({"convert", (dir / "in.clt").string(), (dir / "out").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fs::file_size(dir / "out.clt"), kCltFileSize);
  run = RunWith({"convert", (dir / "out.clt").string(), (dir / "back.clt").string(), "--18b"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadWholeFile(dir / "back.clt").bytes, ReadWholeFile(dir / "in.clt").bytes);
}

TEST(ConvertCliTest, RefusalsPrintTheProgramsMessage) {
  TempDir dir;
  // A list whose row 2 holds no valid code.
  RecordImage image;
  // Rows 1 and 3 hold a valid code and row 2 an invalid one, so convert names only row 2 after its
  // message and writes nothing.
  image.SetHeader(1, 0, 3);
  CltRecord entry;
  entry.enabled = 1;
  entry.code = "02000000:ff";
  image.SetRecord(1, entry);
  image.SetRecord(3, entry);
  CltRecord bad = entry;
  bad.code = "nonsense";
  image.SetRecord(2, bad);
  WriteBytes(dir / "in.clt", EncodeImage(image, CltLayout::kCurrent));

  CliRun run = RunWith({"convert", (dir / "in.clt").string(), (dir / "out.clt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "不正なコードが含まれています\n\n2行目\n");
  EXPECT_FALSE(fs::exists(dir / "out.clt"));

  run = RunWith({"convert", (dir / "missing.clt").string(), (dir / "out.clt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("No such file"), std::string::npos);

  // The same records under header version 2 are refused with the general open message instead of a
  // row list.
  image.SetHeader(2, 0, 3);
  WriteBytes(dir / "v2.clt", EncodeImage(image, CltLayout::kCurrent));
  run = RunWith({"convert", (dir / "v2.clt").string(), (dir / "out.clt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ファイルを開けませんでした\n");
}

// Files a save or open must refuse exit 1 with the system's message and stay as they were;
// a symbolic link is written through. Run as an ordinary user, whom permissions bind.
TEST(ConvertCliTest, HostileFilesExitOneAndLinksAreWrittenThrough) {
  struct Case {
    const char* in;
    const char* out;
    int status;
    const char* message;  // in the error output; empty for none
  };
  // A FIFO fails as input or output, and a directory or read-only target fails with the system's
  // words; the symbolic link succeeds. Its empty message is always found, so only its status is
  // really checked.
  const Case cases[] = {
      {"fifo.clt", "out.clt", 1, "No such device or address"},
      {"in.clt", "fifo.clt", 1, "No such device or address"},
      {"in.clt", "folder.clt", 1, "Is a directory"},
      {"in.clt", "read-only.clt", 1, "Permission denied"},
      {"in.clt", "link.clt", 0, ""},
  };
  TempDir dir;
  MakeListFile(dir / "in.clt", {{" E ", "02000000:ff", "new"}});
  MakeListFile(dir / "read-only.clt", {{" E ", "02000000:01", "old"}});
  // Only the owner may read it, so the ordinary user cannot write it; old_bytes proves it was left
  // untouched.
  fs::permissions(dir / "read-only.clt", fs::perms::owner_read);
  MakeListFile(dir / "real.clt", {{" E ", "02000000:01", "old"}});
  // The relative target resolves inside dir, so writing link.clt must replace real.clt's bytes
  // while the link itself stays a link.
  fs::create_symlink("real.clt", dir / "link.clt");
  ASSERT_EQ(::mkfifo((dir / "fifo.clt").c_str(), 0644), 0);
  fs::create_directory(dir / "folder.clt");
  const std::string old_bytes = ReadWholeFile(dir / "read-only.clt").bytes;
  morvane::testing::RunAsOrdinaryUser(dir.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
      const CliRun run = RunWith({"convert", (dir / c.in).string(), (dir / c.out).string()});
      EXPECT_EQ(run.status, c.status);
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
  });
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.clt"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.clt"));
  EXPECT_EQ(ReadWholeFile(dir / "read-only.clt").bytes, old_bytes);
  EXPECT_TRUE(fs::is_symlink(dir / "link.clt"));
  EXPECT_EQ(ReadWholeFile(dir / "real.clt").bytes, ReadWholeFile(dir / "in.clt").bytes);
  // out.clt is the target only of the FIFO input case, which fails, so it must never appear.
  EXPECT_FALSE(fs::exists(dir / "out.clt"));
}

TEST(ConvertCliTest, BlankRowsAreClosedUpOnlyWhenAsked) {
  TempDir dir;
  Session session;
  // Row 2 is blank between two codes, so the save has to ask about closing it up.
  session.doc.list = morvane::testing::ListOf({"E|02000000:ff|a", "", "E|02000000:01|b"});
  std::ostringstream err;
  CliPrompter prompter(err);
  // The helpers the code entry command reuses: a list held in a session, saved as OUT.
  EXPECT_FALSE(SaveListFile(session, prompter, dir / "out.clt", CltLayout::kCurrent));
  EXPECT_EQ(err.str(), "空白の列が混ざっています。空白の列を詰めますか？ -> No\n");
  EXPECT_FALSE(fs::exists(dir / "out.clt"));
  // With Yes the blank row is closed up and the session takes the new file name.
  prompter.answer = Answer::kYes;
  ASSERT_TRUE(SaveListFile(session, prompter, dir / "out.clt", CltLayout::kCurrent));
  EXPECT_EQ(session.doc.file_name, (dir / "out.clt").string());

  Session loaded;
  ASSERT_TRUE(LoadListFile(loaded, prompter, dir / "out.clt"));
  // After closing up, comment b has moved from row 3 to row 2 and two codes remain.
  EXPECT_EQ(loaded.doc.list.Row(2).comment, "b");
  EXPECT_EQ(loaded.doc.list.code_count(), 2);
}

TEST(CipherCliTest, ArgumentsAndStandardInput) {
  // Each argument is converted on its own and printed on its own line; one that is not a code
  // gives an empty line, not a failure.
  CliRun run = RunWith({"vba-to-gs", "120048E0:0000270F", "03003F62:000000FF", "1 2 3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "A9873144203A53CE\nFFFE50E5A8AD1330\n\n");

  // Input may split a code with a blank, use CRLF and lack a final line end; blank and unreadable
  // lines both print as empty lines.
  run = RunWith({"gs-to-vba"}, "A9873144 203A53CE\r\n\nnot a code\nFFFE50E5A8AD1330");
  EXPECT_EQ(run.out, "120048E0:0000270F\n\n\n03003F62:000000FF\n");

  run = RunWith({"vba-to-ar3", "04225BC4:000F423F"});
  EXPECT_EQ(run.out, "E51E97C3 7858E4EB\n");
  run = RunWith({"ar3-to-vba", "BDD04416 10FD18ED"});
  EXPECT_EQ(run.out, "00000000:1801EB61\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace morvane::cli
