/*
 * Runs edit, convert and dump on lists in other programs' formats: key = value .cht files, .cheats
 * text with # headings, and VBA-M .clt lists. The tests check how the 16-digit code question is
 * settled, that a VBA-M list converts to the classic layout and back, what dump reports for a
 * VBA-M list, and that convert picks the output format from the file ending. Results come from the
 * JSON of edit or dump, from the written bytes, or from standard error and status. A refused
 * conversion must leave no output file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/peer_file_commands.h"
#include "cli/cli_run.h"
#include "interop/vbam_clt.h"
#include "support/fake_prompter.h"
#include "support/peer_fixture.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

namespace fs = std::filesystem;
using morvane::testing::ReadBytes;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;
using testing::CliRun;
using testing::RunCliWith;

// Substring check for cases where only part of stderr or of the written bytes is fixed.
bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The 16-digit question: --long-codes wins over the file name; with neither it is a usage
// error naming the flag, as is an unknown answer.
TEST(PeerFilesCliTest, LongCodesAnswerTheSixteenDigitQuestion) {
  TempDir dir;
  // A single entry whose code holds 16 digits joined by +, which the loader cannot read without
  // being told how.
  const std::string file =
      "cheats = 1\ncheat0_desc = \"Max Money\"\ncheat0_code = \"0123ABCD+89ABCDEF\"\n";
  WriteBytes(dir / "plain.cht", file);
  WriteBytes(dir / "Game (GameShark).cht", file);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string code;  // of row 1, or what standard error must hold
  };
  const std::string plain = (dir / "plain.cht").string();
  const std::string named = (dir / "Game (GameShark).cht").string();
  // The (GameShark) file name gives the digits without a blank, and --long-codes ar overrides it
  // with a blank between halves. A plain name without the flag is status 2 for edit and convert
  // alike, as is the unknown answer par.
  const Case cases[] = {
      {{"edit", plain, "--long-codes", "ar", "-e", "undo"}, 0, "0123ABCD 89ABCDEF"},
      {{"edit", named, "-e", "undo"}, 0, "0123ABCD89ABCDEF"},
      {{"edit", named, "--long-codes", "ar", "-e", "undo"}, 0, "0123ABCD 89ABCDEF"},
      {{"edit", plain, "-e", "undo"}, 2, "--long-codes gs|ar|raw"},
      {{"convert", plain, (dir / "out.clt").string()}, 2, "--long-codes gs|ar|raw"},
      {{"edit", plain, "--long-codes", "par", "-e", "undo"}, 2, "--long-codes"},
  };
  for (const Case& c : cases) {
    // arguments[2] is the flag or -e, which is enough to tell the cases apart in a trace.
    SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2]);
    const CliRun run = RunCliWith(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
      EXPECT_EQ(nlohmann::json::parse(run.out)["rows"][0]["code"], c.code);
    } else {
      // For failures the code field holds the text stderr must contain.
      EXPECT_TRUE(Contains(run.err, c.code)) << run.err;
    }
  }
  // The refused convert case must not have created out.clt.
  EXPECT_FALSE(fs::exists(dir / "out.clt"));
}

TEST(PeerFilesCliTest, ConvertsAVbamListBothWays) {
  TempDir dir;
  WriteBytes(dir / "vbam.CLT", morvane::testing::VbamSampleList());
  const std::string in = (dir / "vbam.CLT").string();

  CliRun run = RunCliWith({"convert", in, (dir / "classic.clt").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Without --vbam the classic layout is written, recognised here by its exact size.
  EXPECT_EQ(fs::file_size(dir / "classic.clt"), 8012u);

  // --vbam writes the VBA-M form back, checked by its header and by a size of 264 bytes for the
  // sample's three rows.
  run = RunCliWith(
      {"convert", (dir / "classic.clt").string(), (dir / "back.clt").string(), "--vbam"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string back = ReadBytes(dir / "back.clt");
  EXPECT_TRUE(HasVbamHeader(back));
  EXPECT_EQ(back.size(), 12u + 3 * 84);
  // The Japanese comments are as VBA-M wrote them, the one VBA-M cut now ending on a character.
  EXPECT_TRUE(Contains(back, morvane::testing::kVbamSampleComments[0]));
  EXPECT_TRUE(Contains(back, morvane::testing::kVbamSampleComments[1]));

  // A list with this header is refused as a Game Boy list with kGameBoyListMessage, and no .cht is
  // written.
  std::string game_boy(12 + 64, '\0');
  game_boy.replace(0, 12, std::string("\1\0\0\0\1\0\0\0\1\0\0\0", 12));
  WriteBytes(dir / "gb.clt", game_boy);
  run = RunCliWith({"convert", (dir / "gb.clt").string(), (dir / "gb.cht").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, kGameBoyListMessage));
  EXPECT_FALSE(fs::exists(dir / "gb.cht"));
}

// dump shows a VBA-M list in the classic layouts' shape, with VBA-M's words: the list VBA-M
// wrote as it stands, and one Morvane wrote with the operations VBA-M runs.
TEST(PeerFilesCliTest, DumpsAVbamList) {
  TempDir dir;
  WriteBytes(dir / "vbam.clt", morvane::testing::VbamSampleList());
  // dump uses the same keys for a VBA-M list as for the classic layouts; records keeps the
  // 16-digit code without a blank, while rows shows it with one.
  CliRun run = RunCliWith({"dump", (dir / "vbam.clt").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["layout"], "vbam");
  EXPECT_EQ(j["version"], 1);
  EXPECT_EQ(j["second"], 1);
  EXPECT_EQ(j["count"], 3);
  EXPECT_EQ(j["loadable"], true);
  ASSERT_EQ(j["records"].size(), 3u);
  EXPECT_EQ(j["records"][0]["kind"], -1);
  EXPECT_EQ(j["records"][0]["code"], "02000000:ff");
  EXPECT_EQ(j["records"][0]["comment"], "無限HP");
  EXPECT_EQ(j["records"][1]["code"], "0123ABCD89ABCDEF");
  EXPECT_EQ(j["records"][2]["enabled"], 2);
  ASSERT_EQ(j["rows"].size(), 3u);
  EXPECT_EQ(j["rows"][1]["code"], "0123ABCD 89ABCDEF");
  EXPECT_EQ(j["rows"][1]["mark"], " D ");

  // A list written with --vbam is dumped to see the record fields the program fills; --all still
  // gives one record, as the file holds no empty slots.
  WriteBytes(dir / "list.cheats", "# ROM\n08000384:12345678\n");
  run =
      RunCliWith({"convert", (dir / "list.cheats").string(), (dir / "out.clt").string(), "--vbam"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunCliWith({"dump", (dir / "out.clt").string(), "--all"});
  ASSERT_EQ(run.status, 0) << run.err;
  j = nlohmann::json::parse(run.out);
  ASSERT_EQ(j["records"].size(), 1u);  // a VBA-M list holds its records only
  EXPECT_EQ(j["records"][0], (nlohmann::json{{"kind", 115},
                                             {"type", 115},
                                             {"status", 0},
                                             {"enabled", 1},
                                             {"rawaddress", "08000384"},
                                             {"address", "08000384"},
                                             {"value", "12345678"},
                                             {"old", "00000000"},
                                             {"code", "08000384:12345678"},
                                             {"comment", "ROM"}}));
}

TEST(PeerFilesCliTest, WritesPeerFilesByTheirEnding) {
  TempDir dir;
  // Two # headings make the comments; 04000000:12345678 is the line left out, and 03000000:01 is
  // written in another code form under MP. The upper-case .CHT ending still selects the format.
  WriteBytes(dir / "list.cheats", "# HP\n82025840 03E7\n04000000:12345678\n# MP\n03000000:01\n");
  CliRun run = RunCliWith({"convert", (dir / "list.cheats").string(), (dir / "out.CHT").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // What has no form in a .cht file is counted; the command still succeeds.
  EXPECT_TRUE(Contains(run.err, RowsSkippedMessage(1).Japanese()));
  EXPECT_EQ(ReadBytes(dir / "out.CHT"),
            "cheats = 2\n\ncheat0_desc = \"HP\"\ncheat0_code = \"82025840+03E7\"\n"
            "cheat0_enable = true\n\ncheat1_desc = \"MP\"\ncheat1_code = \"33000000+0001\"\n"
            "cheat1_enable = true\n");

  // Placeholders are refused as Save refuses any invalid code, naming the rows.
  WriteBytes(dir / "db.cht", std::string(morvane::testing::kChtSample));
  // kChtSample holds placeholders in row 3; --long-codes gs settles the 16-digit question so the
  // run reaches the save's code check.
  run = RunCliWith(
      {"convert", (dir / "db.cht").string(), (dir / "db.cheats").string(), "--long-codes", "gs"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "3行目")) << run.err;
  EXPECT_FALSE(fs::exists(dir / "db.cheats"));
}

}  // namespace
}  // namespace morvane::cli
