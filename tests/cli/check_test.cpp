// check: the code doctor's verdicts as JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/hex.h"
#include "cli/cli_run.h"
#include "codes/tea_cipher.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

using morvane::testing::TempDir;
using morvane::testing::WriteBytes;
using testing::CliRun;
using testing::RunCliWith;

// Encrypts a plain pair with the key and writes both halves as eight upper-case hex digits joined
// by `separator`: "" gives the 16-digit gs form, while " " and "+" give the forms used here for
// ar3 codes.
std::string Encrypted(CodePair plain, const TeaKey& key, const char* separator) {
  const CodePair code = TeaEncrypt(plain, key);
  return HexUpper(code.a, 8) + separator + HexUpper(code.b, 8);
}

// Each row is edit's row object with the doctor's fields after it, in this order; free rows
// and empty codes are left out; a warning makes the exit status 3.
TEST(CheckCliTest, PrintsEachRowsVerdict) {
  TempDir dir;
  // Row 2 is a free line and row 3 has an empty code, so only rows 1 and 4 appear, each numbered
  // by its place in the file.
  WriteBytes(dir / "list.csv", "E,02000000:ff,HP\r\n\r\nD,,empty\r\nD,22001000:0001,OR\r\n");
  const CliRun run = RunCliWith({"check", (dir / "list.csv").string()});
  // Row 4 carries warnings, so the exit status is 3 even though the run succeeded.
  EXPECT_EQ(run.status, 3) << run.err;
  const auto out = nlohmann::ordered_json::parse(run.out);
  const auto expected = nlohmann::ordered_json::parse(R"({"rows":[
    {"row":1,"mark":" E ","code":"02000000:ff","comment":"HP","used":true,"family":"vba",
     "plain":"02000000:FF","kind":"write8","address":"02000000","width":8,"value":"FF",
     "region":"ewram","likely":"vba","warnings":[]},
    {"row":4,"mark":" D ","code":"22001000:0001","comment":"OR","used":true,"family":"vba",
     "plain":"22001000:0001","kind":"write16","address":"22001000","width":16,"value":"0001",
     "region":"none","likely":"cb","warnings":["probably-cb","not-writable"]}],
    "warnings":[]})");
  EXPECT_EQ(out, expected);
  EXPECT_EQ(out.dump(), expected.dump());  // the order of the fields too
}

TEST(CheckCliTest, ExitStatusSaysWhetherAnythingWarns) {
  TempDir dir;
  const std::string gs = Encrypted({0x02001234, 0xFF}, kGameSharkKey, "");
  const std::string ar = Encrypted({0x00201234, 0xFF}, kActionReplay3Key, " ");
  // fine.csv holds a gs code and a line the doctor reads as a seed; neither warns, so check exits
  // 0.
  WriteBytes(dir / "fine.csv", "E," + gs + ",gs\r\nE,9123DEAD 1234,seed\r\n");
  WriteBytes(dir / "mixed.csv", "E," + gs + ",gs\r\nE," + ar + ",ar\r\n");
  CliRun run = RunCliWith({"check", (dir / "fine.csv").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  auto out = nlohmann::json::parse(run.out);
  // The gs code is decrypted back to its plain pair, shown as two eight-digit halves.
  EXPECT_EQ(out["rows"][0]["plain"], "02001234 000000FF");
  EXPECT_EQ(out["rows"][1]["kind"], "seed");
  // A seed has no address, width or value, so those fields are JSON null.
  EXPECT_EQ(out["rows"][1]["address"], nullptr);
  EXPECT_EQ(out["rows"][1]["width"], nullptr);
  EXPECT_EQ(out["rows"][1]["value"], nullptr);

  run = RunCliWith({"check", (dir / "mixed.csv").string()});
  EXPECT_EQ(run.status, 3) << run.err;
  out = nlohmann::json::parse(run.out);
  // Mixing gs and ar3 codes is a list-wide warning: row 2 has no warning of its own, yet the
  // status is 3.
  EXPECT_EQ(out["warnings"], nlohmann::json::array({"mixed-families"}));
  EXPECT_EQ(out["rows"][1]["family"], "ar3");
  EXPECT_EQ(out["rows"][1]["warnings"], nlohmann::json::array());
}

// A 16-digit .cht code's family comes from --long-codes as for convert; failures keep their
// exit statuses.
TEST(CheckCliTest, ReadsWhatConvertReads) {
  TempDir dir;
  const std::string ar = Encrypted({0x00201234, 0xFF}, kActionReplay3Key, "+");
  WriteBytes(dir / "list.cht", "cheats = 1\ncheat0_desc = \"x\"\ncheat0_code = \"" + ar + "\"\n");
  // The 16 digits joined by '+' get no family from the .cht reader alone; --long-codes ar reads
  // them as ar3 and decrypts them to a write8.
  CliRun run = RunCliWith({"check", (dir / "list.cht").string(), "--long-codes", "ar"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["rows"][0]["kind"], "write8");

  // Read as gs, the same digits give a code the doctor finds likely to be ar3, which is a warning,
  // so the status is 3.
  run = RunCliWith({"check", (dir / "list.cht").string(), "--long-codes", "gs"});
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["rows"][0]["likely"], "ar3");

  // Without --long-codes the run is a usage error, status 2, whose message names the option's
  // choices.
  run = RunCliWith({"check", (dir / "list.cht").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--long-codes gs|ar|raw"), std::string::npos) << run.err;

  // A file that cannot be read fails with status 1 and prints no JSON.
  run = RunCliWith({"check", (dir / "missing.clt").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
}

// convert to .cht says that GameShark and AR v3 codes are mixed on standard error, and writes.
TEST(CheckCliTest, ConvertToAChtWarnsOfMixedFamilies) {
  TempDir dir;
  const std::string gs = Encrypted({0x02001234, 0xFF}, kGameSharkKey, "");
  const std::string ar = Encrypted({0x00201234, 0xFF}, kActionReplay3Key, " ");
  WriteBytes(dir / "mixed.csv", "E," + gs + ",gs\r\nD," + ar + ",ar\r\n");
  const CliRun run =
      RunCliWith({"convert", (dir / "mixed.csv").string(), (dir / "out.cht").string()});
  // convert still exits 0 and writes out.cht; the mixed families only add one line on standard
  // error.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "GameShark と Action Replay v3 のコードが混ざっています。RetroArch "
            "では後の種類が正しく動きません\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "out.cht"));
}

}  // namespace
}  // namespace morvane::cli
