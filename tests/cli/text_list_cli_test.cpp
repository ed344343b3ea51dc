// convert and edit on text and CSV lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

namespace fs = std::filesystem;
using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;
using testing::CliRun;
using testing::RunCliWith;

// A CSV list with a blank row and a row whose code is no code: rows a .clt save would refuse.
const std::string kCsv = "E,02000000:ff,a\r\n\r\nD,nonsense,\"b,c\"\r\n";

TEST(TextListCliTest, ConvertWritesTheLayoutOfOutsEndingExactlyUnderItsName) {
  struct Case {
    std::vector<std::string> options;
    const char* out;
    std::string bytes;
  };
  const Case cases[] = {
      // The export's layout as it is: blank rows and invalid codes stay, --18b and --close-up
      // do nothing.
      {{}, "out.text", "E 02000000:ff       a\r\nD nonsense          b,c\r\n"},
      {{"--18b", "--close-up"}, "out.TXT", "E 02000000:ff       a\r\nD nonsense          b,c\r\n"},
      {{}, "out.Csv", kCsv},
      {{"--fields", "code,comment"}, "out.csv", "02000000:ff,a\r\n\r\nnonsense,\"b,c\"\r\n"},
      {{"--fields", "mark"}, "out.txt", "E\r\nD\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    TempDir dir;
    WriteBytes(dir / "in.csv", kCsv);
    std::vector<std::string> arguments = {"convert", (dir / "in.csv").string(),
                                          (dir / c.out).string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCliWith(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(dir / c.out), c.bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
  }
}

// .clt -> text -> CSV -> .clt gives the same file back.
TEST(TextListCliTest, ConvertRoundTripsThroughTextAndCsv) {
  TempDir dir;
  WriteBytes(
      dir / "start.txt",
      "E 02000000:ff       HP\r\nD 0200000012345678  \x83\x41,\"x\"\r\nE 03000000:01       \r\n");
  const std::vector<std::vector<std::string>> steps = {
      {"start.txt", "a.clt"}, {"a.clt", "b.TXT"}, {"b.TXT", "c.csv"}, {"c.csv", "d.clt"}};
  for (const std::vector<std::string>& step : steps) {
    const CliRun run = RunCliWith({"convert", (dir / step[0]).string(), (dir / step[1]).string()});
    ASSERT_EQ(run.status, 0) << step[0] << ": " << run.err;
  }
  EXPECT_EQ(ReadBytes(dir / "b.TXT"), ReadBytes(dir / "start.txt"));
  EXPECT_EQ(ReadBytes(dir / "d.clt"), ReadBytes(dir / "a.clt"));
}

TEST(TextListCliTest, RefusalsExitOneAndWriteNothing) {
  struct Case {
    const char* in;
    std::vector<std::string> options;
    const char* out;
    std::string err;
  };
  const Case cases[] = {
      // An empty list is refused before the options are looked at.
      {"blank.csv", {"--fields", "none"}, "out.txt", "コードが入力されていません\n"},
      {"in.csv",
       {"--fields", "none"},
       "out.txt",
       "「設定」→「テキスト出力」からいずれかの表示を有効にしてください\n"},
      {"in.csv",
       {"--fields", "none"},
       "out.csv",
       "「設定」→「テキスト出力」からいずれかの表示を有効にしてください\n"},
      {"empty.txt", {}, "out.csv", "ファイルを開けませんでした\n"},
      {"missing.csv", {}, "out.csv", "I/O エラー (2)\n"},
      {"in.csv", {}, "gone/out.txt", "I/O エラー (2)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
    TempDir dir;
    WriteBytes(dir / "in.csv", kCsv);
    WriteBytes(dir / "blank.csv", "\r\n");
    WriteBytes(dir / "empty.txt", "");
    std::vector<std::string> arguments = {"convert", (dir / c.in).string(), (dir / c.out).string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCliWith(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(dir / c.out));
  }
  const CliRun usage = RunCliWith({"convert", "in.csv", "out.csv", "--fields", "mark,size"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("fields \"mark,size\" is not none or a comma list"), std::string::npos)
      << usage.err;
}

TEST(TextListCliTest, EditPrintsTheImportedList) {
  TempDir dir;
  WriteBytes(dir / "in.CSV", kCsv);
  const CliRun run = RunCliWith({"edit", (dir / "in.CSV").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"({
      "rows": [
        {"mark": " E ", "code": "02000000:ff", "comment": "a", "used": true},
        {"mark": "", "code": "", "comment": "", "used": false},
        {"mark": " D ", "code": "nonsense", "comment": "b,c", "used": true}],
      "code_count": 2, "last_used_row": 3, "top_row": 1, "bottom_row": 1, "current_row": 1,
      "messages": [], "clipboard": null})"));

  // A text list; OUT in a text layout holds the fields the script left on.
  WriteBytes(dir / "in.text", "hello\nworld");
  const CliRun text = RunCliWith({"edit", (dir / "in.text").string(), (dir / "out.csv").string(),
                                  "-e", "fields comment", "-e", "select 1", "-e", "delete"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(ReadBytes(dir / "out.csv"), "\r\nworld\r\n");

  // A file the import refuses: the message, no JSON.
  WriteBytes(dir / "empty.txt", "");
  const CliRun refused = RunCliWith({"edit", (dir / "empty.txt").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "ファイルを開けませんでした\n");
  EXPECT_EQ(refused.out, "");
}

}  // namespace
}  // namespace morvane::cli
