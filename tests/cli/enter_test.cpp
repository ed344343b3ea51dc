/*
 * Drives the enter command through RunCliWith, feeding codes on standard input and checking the
 * exit status, standard output and standard error. Without a file argument the rows are printed as
 * JSON. With one they are saved, either as a new list or on top of a list loaded with --into, and
 * read back with SavedRows. The cases cover how codes are normalised, where --row places them, the
 * messages that stop entry, and how --close-up answers the question about blank rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_run.h"
#include "support/fake_prompter.h"
#include "support/saved_rows.h"

namespace morvane::cli {
namespace {

using morvane::testing::SavedRows;
using morvane::testing::TempDir;

using testing::CliRun;

// Puts the subcommand in front, so each test passes only options and files; arguments is taken by
// value, so the insert leaves the caller's vector alone.
CliRun Enter(const std::string& input, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "enter");
  return testing::RunCliWith(std::move(arguments), input);
}

std::string HundredCodes() {
  std::string box;
  // Each line is 0200 followed by a number from 1000 to 1099, giving 100 distinct codes
  // (02001000:01 through 02001099:01), enough to fill every row as the full.clt case needs.
  for (int i = 0; i < 100; ++i) box += "0200" + std::to_string(1000 + i) + ":01\n";
  return box;
}

TEST(EnterCliTest, PrintsTheRowsAsJsonWithoutOut) {
  // Full-width digits, letters and colon in the second line come out as ASCII with upper-case hex,
  // and --comment is copied into every entered row.
  const CliRun divided = Enter("02000000:12\n０３０００００１：ａｂ\n", {"--comment", "体力"});
  EXPECT_EQ(divided.status, 0) << divided.err;
  EXPECT_EQ(divided.err, "");
  EXPECT_EQ(nlohmann::json::parse(divided.out), nlohmann::json::parse(R"({"rows": [
              {"mark": " E ", "code": "02000000:12", "comment": "体力", "used": true},
              {"mark": " E ", "code": "03000001:AB", "comment": "体力", "used": true}]})"));

  // With --combined the first line is the comment and the next is a code whose tab becomes a
  // colon, with CRLF endings accepted; --row 3 starts placing at row 3, so rows 1 and 2 print as
  // unused.
  const CliRun combined = Enter("最大HP\r\n02000000\t03E7\r\n", {"--combined", "--row", "3"});
  EXPECT_EQ(combined.status, 0) << combined.err;
  EXPECT_EQ(nlohmann::json::parse(combined.out), nlohmann::json::parse(R"({"rows": [
              {"mark": "", "code": "", "comment": "", "used": false},
              {"mark": "", "code": "", "comment": "", "used": false},
              {"mark": " E ", "code": "02000000:03E7", "comment": "最大HP", "used": true}]})"));
}

TEST(EnterCliTest, SaysThatCombinedEntryIgnoresComment) {
  const std::string input = "最大HP\n02000000:12\n";
  const CliRun plain = Enter(input, {"--combined"});
  // The combined entry takes its comment from the input, so --comment only adds a warning while
  // status and output match the run without it.
  const CliRun run = Enter(input, {"--combined", "--comment", "X"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, plain.out);
  EXPECT_EQ(run.err, "enter: --comment has no effect with --combined\n");
}

TEST(EnterCliTest, SavesOutAsSaveAsDoes) {
  TempDir dir;
  // A path without an extension gets .clt; both codes share the comment line HP, and the code
  // split by a blank is stored with a colon.
  const CliRun run =
      Enter("HP\n02000000:12\n03000000 1234\n", {"--combined", (dir / "a").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(SavedRows(dir / "a.clt"),
            (std::vector<std::string>{"02000000:12|HP", "03000000:1234|HP"}));

  // --18b writes the other layout, told apart here only by its exact file size.
  const CliRun old = Enter("02000000:12\n", {"--18b", (dir / "b.clt").string()});
  EXPECT_EQ(old.status, 0) << old.err;
  EXPECT_EQ(std::filesystem::file_size(dir / "b.clt"), 8412u);
}

TEST(EnterCliTest, EntersIntoAnOpenedList) {
  TempDir dir;
  ASSERT_EQ(Enter("02000000:12\n", {(dir / "a.clt").string()}).status, 0);
  // --into loads a.clt first, so the new code follows its row and only the new row gets MP; the
  // result is saved to b.clt.
  const CliRun run = Enter("03000000:34\n", {"--into", (dir / "a.clt").string(), "--comment", "MP",
                                             (dir / "b.clt").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SavedRows(dir / "b.clt"), (std::vector<std::string>{"02000000:12|", "03000000:34|MP"}));
}

TEST(EnterCliTest, AMessageThatPlacesNothingExitsOneAndWritesNothing) {
  TempDir dir;
  ASSERT_EQ(Enter(HundredCodes(), {(dir / "full.clt").string()}).status, 0);
  struct Case {
    std::string input;
    std::vector<std::string> options;
    std::string first_line;
  };
  // In each case no row gets placed: an invalid second code spoils the whole input, empty input, a
  // lone blank line under --combined, and a list already holding 100 rows. Only the first line of
  // stderr is compared.
  const Case cases[] = {
      {"02000000:12\n02000000:1\n", {}, "入力されているコードが不正です"},
      {"", {}, "コードが入力されていません"},
      {" \n", {"--combined"}, "コードが入力されていません"},
      {"02000000:12\n", {"--into", (dir / "full.clt").string()}, "これ以上コードを入力できません"},
  };
  for (const Case& c : cases) {
    // Every case runs once to stdout and once with an output file; in neither run may anything be
    // printed or the file be created.
    for (const bool with_out : {false, true}) {
      std::vector<std::string> options = c.options;
      if (with_out) options.push_back((dir / "out.clt").string());
      const CliRun run = Enter(c.input, options);
      EXPECT_EQ(run.status, 1) << c.first_line;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first_line);
      EXPECT_FALSE(std::filesystem::exists(dir / "out.clt"));
    }
  }
}

TEST(EnterCliTest, ARefusalToLeaveBlankRowsNamesCloseUp) {
  TempDir dir;
  // Starting at row 5 leaves rows 1 to 4 blank, so the save asks about closing them up. The
  // default answer is No, so nothing is written and a hint names the flag that answers Yes.
  const CliRun refused = Enter("02000000:12\n", {"--row", "5", (dir / "a.clt").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "空白の列が混ざっています。空白の列を詰めますか？ -> No\n"
            "enter: --close-up answers Yes (closes up the blank rows)\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "a.clt"));

  const CliRun closed =
      Enter("02000000:12\n", {"--row", "5", "--close-up", (dir / "a.clt").string()});
  EXPECT_EQ(closed.status, 0);
  EXPECT_EQ(closed.err, "空白の列が混ざっています。空白の列を詰めますか？ -> Yes\n");
  EXPECT_EQ(SavedRows(dir / "a.clt"), (std::vector<std::string>{"02000000:12|"}));
}

TEST(EnterCliTest, EntriesPlacedBeforeRowsRanOutAreKept) {
  // From row 100 there is room for one code only: the first lands in the last row, the second only
  // brings the full-list message, and status stays 0 because something was placed.
  const CliRun run = Enter("02000000:12\n03000000:34\n", {"--row", "100"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "これ以上コードを入力できません\n");
  const nlohmann::json rows = nlohmann::json::parse(run.out)["rows"];
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[99]["code"], "02000000:12");
}

TEST(EnterCliTest, RejectsARowOutsideTheList) {
  // Rows run from 1 to 100, so 0 and 101 are usage errors with status 2 and nothing printed.
  for (const char* row : {"0", "101"}) {
    const CliRun run = Enter("02000000:12\n", {"--row", row});
    EXPECT_EQ(run.status, 2) << row;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace morvane::cli
