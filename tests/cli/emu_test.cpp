/*
 * Runs the emu subcommand against a substitute emulator process that each test starts. EmuFixture
 * writes a data folder whose VbaAddress.dat and VbaSearchAddress.dat name the substitute and its
 * addresses, and fills the substitute's memory with a cheat count and a record list built from a
 * CheatList. The tests then read that list as JSON or into a file, write a .clt into it, fetch
 * search results by the default, simple and scan methods, and check how missing tables, bad counts
 * and bad table fields fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"
#include "clt/clt_reader.h"
#include "clt/record_builder.h"
#include "emulator/emulator_list.h"
#include "emulator/search_results.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/search_record_fixture.h"
#include "support/substitute_fixture.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

using morvane::testing::AddressRecordLines;
using morvane::testing::ListOf;
using morvane::testing::ReadBytes;
using morvane::testing::SearchRecord;
using morvane::testing::StartSubstitute;
using morvane::testing::SubstituteSetup;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;
using testing::RunCliWith;

// These are the memory locations of the cheat count and the list records; the fixture writes them
// into VbaAddress.dat as the fields 00549dd4 and 0073d960.
constexpr std::uint64_t kCount = 0x549dd4;
constexpr std::uint64_t kList = 0x73d960;

// A substitute of its own release holding `list`, and a data folder whose VbaAddress.dat
// knows it.
struct EmuFixture {
  TempDir dir;
  std::unique_ptr<morvane::testing::SubstituteProcess> vba;
  const std::string name = morvane::testing::UniqueEmulatorName();

  explicit EmuFixture(const CheatList& list,
                      std::vector<std::pair<std::uint64_t, std::string>> more = {}) {
    std::filesystem::create_directory(dir / "data");
    WriteBytes(dir / "data" / "VbaAddress.dat",
               AddressRecordLines(name, "1, 7, 1, 550", "0", "00549dd4", "0073d960", "2"));
    WriteBytes(dir / "data" / "VbaSearchAddress.dat", name + "\r\n1, 7\r\n-\r\n02000000\r\n");
    const ImageBuild build = BuildImage(list, BuildMode::kEmulator);
    SubstituteSetup setup;
    setup.pe = morvane::testing::VbaPeOptions("1, 7, 1, 550", name);
    // The count is written as a single byte taken from the image's count.
    setup.bytes = {{kCount, std::string(1, static_cast<char>(build.image.count()))},
                   {kList, EmulatorRecordBytes(build.image, false)}};
    setup.bytes.insert(setup.bytes.end(), more.begin(), more.end());
    vba = StartSubstitute(dir.path(), setup);
  }
  std::string data() const { return (dir / "data").string(); }
};

TEST(EmuCli, ReadPrintsTheListAsEditDoesOrSavesIt) {
  EmuFixture f(ListOf({"E|02000000:01|HP", "D|03000000:0002|"}));
  ASSERT_TRUE(f.vba->ready());
  const auto run = RunCliWith({"--data-dir", f.data(), "emu", "read"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["code_count"], 2);
  EXPECT_EQ(json["rows"][0]["code"], "02000000:01");
  EXPECT_EQ(json["rows"][0]["comment"], "HP");
  EXPECT_EQ(json["rows"][1]["mark"], " D ");
  EXPECT_EQ(run.err, "");

  // With an output path the list is saved instead of printed, and a path without an extension is
  // written as out.clt.
  const auto saved = RunCliWith({"--data-dir", f.data(), "emu", "read", (f.dir / "out").string()});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  const CltReadResult file = DecodeCheatFile(ReadBytes(f.dir / "out.clt"));
  EXPECT_EQ(file.image.count(), 2);
}

TEST(EmuCli, WriteFillsTheEmulatorsList) {
  EmuFixture f(ListOf({"E|02000100:01|", "E|02000100:02|", "E|02000100:03|"}));
  ASSERT_TRUE(f.vba->ready());
  WriteBytes(f.dir / "in.clt",
             EncodeImage(BuildImage(ListOf({"E|02001000:05|five"}), BuildMode::kFile).image,
                         CltLayout::kCurrent));
  const auto run =
      RunCliWith({"--data-dir", f.data(), "emu", "write", (f.dir / "in.clt").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the first 80 bytes hold the written record and the remaining 7920 of the 8000 read are
  // zero, so the three earlier records are cleared.
  EXPECT_EQ(f.vba->Dump(kCount, 1), "\x01");
  const std::string records = f.vba->Dump(kList, 8000);
  EXPECT_EQ(RowsFromEmulatorRecords(1, records, false)[0].code, "02001000:05");
  EXPECT_EQ(records.substr(80), std::string(7920, '\0'));
}

TEST(EmuCli, NothingFoundOrNotReadIsAFailure) {
  TempDir dir;
  // With an empty data folder no emulator is found, so read fails with status 1 and prints nothing
  // on standard output.
  const auto none = RunCliWith({"--data-dir", dir.path().string(), "emu", "read"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "emu read: no running VisualBoyAdvance was found\n");
  // VbaAddress.dat was made with its defaults.
  EXPECT_EQ(ReadBytes(dir / "VbaAddress.dat").size(), DefaultAddressFileContent().size());

  // This count makes the list unreadable, so read fails with status 1 and prints nothing.
  EmuFixture f(CheatList{}, {{kCount, "\x65"}});  // a count of 101
  ASSERT_TRUE(f.vba->ready());
  const auto bad = RunCliWith({"--data-dir", f.data(), "emu", "read"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "emu read: the emulator's cheat list could not be read\n");

  // A table whose fields are not numbers makes write fail with status 1; the table file itself
  // serves as the input path.
  WriteBytes(f.dir / "data" / "VbaAddress.dat", "x\r\n1\r\n0\r\n1\r\n2\r\nkind");
  const auto table = RunCliWith(
      {"--data-dir", f.data(), "emu", "write", (f.dir / "data" / "VbaAddress.dat").string()});
  EXPECT_EQ(table.status, 1);
}

// A field of VbaAddress.dat that is no number is echoed in its message: its control bytes
// (a hostile file's ESC and BEL) reach the terminal escaped.
TEST(EmuCli, ControlBytesOfTheTableAreShownEscaped) {
  EmuFixture f(CheatList{});
  ASSERT_TRUE(f.vba->ready());
  WriteBytes(
      f.dir / "data" / "VbaAddress.dat",
      AddressRecordLines(f.name, "1, 7, 1, 550", "0", "\x1b]0;owned\x07\x1b[2J", "0073d960", "2"));
  const auto run = RunCliWith({"--data-dir", f.data(), "emu", "read"});
  EXPECT_EQ(run.status, 1);
  // The bad field is quoted with a '$' before it, and each control byte appears as \x followed by
  // two upper-case hex digits.
  EXPECT_EQ(run.err, "'$\\x1B]0;owned\\x07\\x1B[2J' は整数ではありません\n");
}

TEST(EmuCli, ResultsByBothMethods) {
  // The search table's location, 02000000 from VbaSearchAddress.dat, holds two records with two
  // values each; the default method prints the first value, while --simple --data new prints the
  // second.
  EmuFixture f(CheatList{}, {{0x2000000, SearchRecord(0x2000100, "a", "b") +
                                             SearchRecord(0x2000104, "ff", "c")}});
  ASSERT_TRUE(f.vba->ready());
  struct Case {
    std::vector<std::string> options;
    std::string out;
  };
  const Case cases[] = {
      {{}, "02000100:a\n02000104:ff\n"},
      {{"--simple", "--data", "new"}, "02000100:b\n02000104:c\n"},
      {{"--scan", "--start", "2000000", "--end", "2000020", "--data", "63"}, "02000100:63\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--data-dir", f.data(), "emu", "results"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const auto run = RunCliWith(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
  // A --start that is not a number fails with the same message as a bad table field.
  const auto bad = RunCliWith({"--data-dir", f.data(), "emu", "results", "--start", "zz"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "'$zz' は整数ではありません\n");
  TempDir empty;
  // Without VbaSearchAddress.dat, results fails and names the file and the folder, and unlike read
  // it does not create VbaAddress.dat.
  const auto missing = RunCliWith({"--data-dir", empty.path().string(), "emu", "results"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "[VbaSearchAddress.dat]が見つかりません。\n場所: " + empty.path().string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(empty / "VbaAddress.dat"));
}

TEST(EmuCli, HelpListsTheSubcommand) {
  const auto run = RunCliWith({"--help"});
  EXPECT_NE(run.out.find("emu"), std::string::npos);
  EXPECT_NE(run.out.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace morvane::cli
