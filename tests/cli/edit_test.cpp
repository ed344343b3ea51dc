/*
 * Checks the edit subcommand end to end. Each test saves a .clt through the program's own Save As,
 * runs commands over it from -e options or from standard input, and compares the JSON of the
 * resulting editor state or the file that was saved. Rows in the JSON are zero-based, while
 * command arguments such as those of select are one-based row numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/save_commands.h"
#include "app/session.h"
#include "base/text_encoding.h"
#include "cli/cli_run.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/saved_rows.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

namespace fs = std::filesystem;
using morvane::testing::SavedRows;
using morvane::testing::TempDir;
using testing::CliRun;

// A .clt file holding the pictured rows (all entries), written by the program's Save As.
fs::path MakeList(const TempDir& dir, std::initializer_list<std::string_view> pictures) {
  // The fake prompter answers the Save As dialog with `path`, so SaveFileAs writes there without
  // asking anyone.
  const fs::path path = dir / "in.clt";
  Session session;
  session.doc.list = morvane::testing::ListOf(pictures);
  morvane::testing::FakePrompter prompter;
  prompter.files = {path};
  EXPECT_TRUE(SaveFileAs(session, prompter));
  return path;
}

const std::initializer_list<std::string_view> kFourRows = {
    "E|02000000:01|HP", "E|02000001:02|MP", "D|02000002:03|HP max", "E|02000003:04|gold"};

// Each command becomes its own -e option, in order, and `more` follows them, holding the output
// path and options.
CliRun Edit(const fs::path& in, const std::vector<std::string>& commands,
            std::vector<std::string> more = {}, const std::string& input = "") {
  std::vector<std::string> arguments = {"edit", in.string()};
  for (const std::string& command : commands) {
    arguments.push_back("-e");
    arguments.push_back(command);
  }
  arguments.insert(arguments.end(), more.begin(), more.end());
  return testing::RunCliWith(arguments, input);
}

nlohmann::json Parsed(const CliRun& run) {
  // The status is checked first, so a failing run shows its standard error before the parse.
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(EditCliTest, SelectCutPastePrintsTheWholeResult) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  // Rows 2 and 3 (MP, HP max) are cut, leaving them free, and are pasted from row 6, so they land
  // on rows 6 and 7 and the last used row becomes 7, while the code count stays at 4.
  const CliRun run = Edit(in, {"select 2 3", "cut", "select 6", "paste"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Parsed(run), nlohmann::json::parse(R"({
      "rows": [
        {"mark": " E ", "code": "02000000:01", "comment": "HP", "used": true},
        {"mark": "", "code": "", "comment": "", "used": false},
        {"mark": "", "code": "", "comment": "", "used": false},
        {"mark": " E ", "code": "02000003:04", "comment": "gold", "used": true},
        {"mark": "", "code": "", "comment": "", "used": false},
        {"mark": " E ", "code": "02000001:02", "comment": "MP", "used": true},
        {"mark": " D ", "code": "02000002:03", "comment": "HP max", "used": true}],
      "code_count": 4, "last_used_row": 7, "top_row": 6, "bottom_row": 6, "current_row": 6,
      "messages": [], "clipboard": null})"));
  // The keys come in the documented order.
  std::vector<std::string> keys;
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(run.out);
  for (const auto& item : ordered.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"rows", "code_count", "last_used_row", "top_row",
                                            "bottom_row", "current_row", "messages", "clipboard"}));
}

TEST(EditCliTest, SearchMovesTheCurrentRowAndSaysWhenItIsDone) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  const CliRun found = Edit(in, {"search HP"});
  EXPECT_EQ(Parsed(found)["current_row"], 3);  // below the selection's top row, no wrap
  EXPECT_EQ(Parsed(found)["messages"], nlohmann::json::array());

  // The second search finds no HP after row 3 and reports that the search is done, without
  // wrapping; after scope code the third search also finds nothing from row 3, so the message
  // comes twice, both in the JSON and on standard error.
  const CliRun done = Edit(in, {"search HP", "search HP", "scope code", "search HP"});
  const nlohmann::json j = Parsed(done);
  EXPECT_EQ(j["current_row"], 3);
  EXPECT_EQ(j["messages"], (nlohmann::json{"検索が終了しました", "検索が終了しました"}));
  EXPECT_EQ(done.err, "検索が終了しました\n検索が終了しました\n");

  // An empty TEXT is no usage error: Search says the box is empty.
  const CliRun empty = Edit(in, {"search \"\""});
  EXPECT_EQ(Parsed(empty)["messages"], (nlohmann::json{"検索する文字列が入力されていません"}));
}

TEST(EditCliTest, PasteSaysWhenTheRowsRunOutAndKeepsWhatItPlaced) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  // Pasting the four copied codes from row 99 fits only two before the last row, row 100, so those
  // two stay, the count becomes six, and the rest is refused with a message.
  const CliRun run = Edit(in, {"copy-all", "select 99", "paste"});
  const nlohmann::json j = Parsed(run);
  EXPECT_EQ(j["messages"], (nlohmann::json{"これ以上コードを入力できません"}));
  EXPECT_EQ(run.err, "これ以上コードを入力できません\n");
  EXPECT_EQ(j["code_count"], 6);
  EXPECT_EQ(j["rows"][99]["code"], "02000001:02");
}

TEST(EditCliTest, ReplaceAllTakesUtf8TextsIntoTheList) {
  TempDir dir;
  // The .clt holds the comment in CP932 while the command gives UTF-8; the quoted replacement may
  // contain a blank, and the JSON shows the comment in UTF-8.
  const std::string first = "E|02000000:01|" + Utf8ToCp932("体力");
  const fs::path in = MakeList(dir, {first, "E|02000001:02|MP"});
  const nlohmann::json j = Parsed(Edit(in, {"replace-all 体力 \"最大 体力\""}));
  EXPECT_EQ(j["rows"][0]["comment"], "最大 体力");
  EXPECT_EQ(j["rows"][1]["comment"], "MP");
}

TEST(EditCliTest, ABytewiseReplaceThatSplitsACharacterShowsReplacementCharacters) {
  TempDir dir;
  // 体 is 0x91 0xCC and ﾌ the single byte 0xCC: replacing it leaves 0x91 before a blank.
  const std::string row = "E|02000000:01|" + Utf8ToCp932("体力");
  const fs::path in = MakeList(dir, {row});
  const nlohmann::json j = Parsed(Edit(in, {"replace-all ﾌ \" \""}));
  // The lone lead byte left behind cannot be decoded, so it appears as U+FFFD (EF BF BD in UTF-8)
  // before the blank.
  EXPECT_EQ(j["rows"][0]["comment"], "\xEF\xBF\xBD 力");
}

TEST(EditCliTest, CopyTextFillsTheClipboardWithTheCheckedColumns) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  // By default each selected row gives its mark, code and comment joined by blanks, the rows are
  // joined by CRLF, and the marks lose their surrounding blanks.
  EXPECT_EQ(Parsed(Edit(in, {"select 2 3", "copy-text"}))["clipboard"],
            "E 02000001:02 MP\r\nD 02000002:03 HP max");
  // A copy-text with no field checked leaves the clipboard holding the earlier copy.
  EXPECT_EQ(Parsed(Edit(in, {"select 2 3", "fields code,comment", "copy-text", "select 4",
                             "fields none", "copy-text"}))["clipboard"],
            "02000001:02 MP\r\n02000002:03 HP max");
}

TEST(EditCliTest, UndoAndRedoStepThroughTheCommands) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  // Each run starts again from the saved file, so the three runs are separate histories.
  const nlohmann::json deleted = Parsed(Edit(in, {"select 1 2", "delete"}));
  const nlohmann::json undone = Parsed(Edit(in, {"select 1 2", "delete", "undo"}));
  const nlohmann::json redone = Parsed(Edit(in, {"select 1 2", "delete", "undo", "redo"}));
  // No -e options and empty input run no command, which gives the list as it was opened.
  const nlohmann::json opened = Parsed(Edit(in, {}, {}, ""));
  EXPECT_EQ(deleted["code_count"], 2);
  EXPECT_EQ(undone["rows"], opened["rows"]);
  EXPECT_EQ(redone["rows"], deleted["rows"]);
  // Undo reaches back only to the list as opened.
  EXPECT_EQ(Parsed(Edit(in, {"undo", "undo"}))["rows"], opened["rows"]);
}

TEST(EditCliTest, SavesOutAsConvertDoesAndPrintsJsonOnlyWhenAsked) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  const std::vector<std::string> three = {"02000000:01|HP", "02000001:02|MP", "02000002:03|HP max"};
  // An output path without an extension gets .clt, and with an output and no --json nothing is
  // printed.
  const CliRun saved = Edit(in, {"select 4", "delete"}, {(dir / "a").string()});
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  EXPECT_EQ(SavedRows(dir / "a.clt"), three);

  const CliRun both = Edit(in, {"select 4", "delete"}, {(dir / "b.clt").string(), "--json"});
  EXPECT_EQ(Parsed(both)["code_count"], 3);
  EXPECT_EQ(SavedRows(dir / "b.clt"), three);

  // A free row between entries: saving refuses it unless --close-up answers Yes.
  const CliRun refused = Edit(in, {"select 1", "delete"}, {(dir / "c.clt").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_FALSE(fs::exists(dir / "c.clt"));
  // With --close-up the free first row is closed up, so the three remaining codes are saved from
  // the top; with --18b the file comes out at 8412 bytes.
  const CliRun closed =
      Edit(in, {"select 1", "delete"}, {(dir / "c.clt").string(), "--close-up", "--18b"});
  EXPECT_EQ(closed.status, 0) << closed.err;
  EXPECT_EQ(fs::file_size(dir / "c.clt"), 8412u);
  EXPECT_EQ(SavedRows(dir / "c.clt"),
            (std::vector<std::string>{"02000001:02|MP", "02000002:03|HP max", "02000003:04|gold"}));
}

TEST(EditCliTest, RunsEveryDashECommandInOrderElseTheInputLines) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  // Commands run in order, so the last select decides the top row.
  EXPECT_EQ(Parsed(Edit(in, {"select 2", "select 3 4"}))["top_row"], 3);
  EXPECT_EQ(Parsed(Edit(in, {"select 3 4", "select 2"}))["top_row"], 2);
  // With -e given, standard input is not read.
  EXPECT_EQ(Parsed(Edit(in, {"select 2"}, {}, "select 4\n"))["current_row"], 2);

  // Input lines may end in CRLF and blank lines are skipped; select 3 followed by cut frees row 3
  // (HP max), which leaves three codes.
  const nlohmann::json lines = Parsed(Edit(in, {}, {}, "select 3\r\n\n  \ncut\nselect 1\n"));
  EXPECT_EQ(lines["current_row"], 1);
  EXPECT_EQ(lines["rows"][2]["used"], false);
  EXPECT_EQ(lines["code_count"], 3);
}

TEST(EditCliTest, UsageErrorsRunNothingPrintNothingAndWriteNoOut) {
  TempDir dir;
  const fs::path in = MakeList(dir, kFourRows);
  for (const char* command :
       {"frobnicate", "Copy", "select", "select 1 2 3", "select 0", "select 101", "select x",
        "select 5 3", "copy now", "search", "replace a", "replace-all a b c", "scope Code", "scope",
        "fields all", "fields mark,", "fields none,code", "search \"open", "search\xE3\x80\x80x"}) {
    const fs::path out = dir / "out.clt";
    // Even with valid commands before it, a bad command leaves no standard output and no file, and
    // standard error holds a single usage line.
    const CliRun run = Edit(in, {"select 2", "delete", command}, {out.string(), "--json"});
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_EQ(run.err.rfind("usage: morvane-cli edit ... (see --help): ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(out)) << command;
  }
  // The same from standard input.
  const CliRun run = Edit(in, {}, {(dir / "out.clt").string()}, "select 2\nselect 0\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(fs::exists(dir / "out.clt"));
}

}  // namespace
}  // namespace morvane::cli
