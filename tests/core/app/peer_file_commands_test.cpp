/*
 * Tests the lists of other programs (the Vbam .clt layout, PeerFormat::kRetroArchCht and the mGBA
 * .cheats text) through the same open, save, Save As and export commands the native list uses.
 * Reading turns a peer file into grid rows, with CP932 comments in the document. The test cases
 * cover what a file may hold beyond the grid: too many rows, 16-digit codes that need a question,
 * and formats that are refused outright. Writing keeps the layout the document came from or the
 * one the Save As filter chose, so a later Save writes the same format again. Export refuses
 * placeholder codes and reports rows it could not express.
 */
#include "app/peer_file_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_commands.h"
#include "app/save_commands.h"
#include "base/text_encoding.h"
#include "clt/clt_loader.h"
#include "clt/record_builder.h"
#include "interop/vbam_clt.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/peer_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FakePrompter;
using testing::Pictures;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Reads a little-endian 32-bit signed integer at byte offset `at`, byte i going to bits 8*i: bytes
// 01 00 00 00 give 1. The caller must keep at + 4 within the string.
std::int32_t GetI32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast to unsigned char first keeps a byte of 0x80 or more from sign-extending into the
    // higher bits.
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(v);
}

// The fake prompter shows a choice as "choose: " plus the question, with the proposed choice after
// it in brackets, as the " [1]" in the test shows.
const std::string kLongCodeAsk = "choose: " + std::string(kLongCodeQuestion);

// The user opens the list VBA-M wrote, edits it and saves it: it stays a VBA-M list with the
// Japanese comments whole, and opens again as edited.
TEST(PeerFileCommandsTest, AVbamListIsSavedBackInItsLayout) {
  TempDir dir;
  const fs::path path = dir / "golden sun.clt";
  WriteBytes(path, testing::VbamSampleList());
  Session session;
  FakePrompter prompter;
  prompter.files = {path};
  ASSERT_TRUE(OpenFile(session, prompter));
  EXPECT_EQ(Pictures(session.doc.list),
            (std::vector<std::string>{
                "E|02000000:ff|" + Utf8ToCp932(testing::kVbamSampleComments[0]),
                "D|0123ABCD 89ABCDEF|" + Utf8ToCp932(testing::kVbamSampleComments[1]),
                "E|82025840 03E7|" + Utf8ToCp932(testing::kVbamSampleComments[2])}));
  // Opening puts the path at the top of the recent entries.
  EXPECT_EQ(session.recent.entries[0], path.string());

  session.doc.list.Row(3).comment = Utf8ToCp932("お金を最大にする（ショップ用）");
  ASSERT_TRUE(SaveFile(session, prompter));
  const std::string saved = ReadBytes(path);
  // A 12-byte head plus one 84-byte record for each of the three rows.
  ASSERT_EQ(saved.size(), 12u + 3 * 84);
  EXPECT_EQ(GetI32(saved, 4), 1);
  // 15 characters in UTF-8 are 45 bytes: cut to the 10 that fit in 31.
  EXPECT_EQ(saved.substr(12 + 2 * 84 + 52, 32), "お金を最大にする（シ" + std::string(2, '\0'));

  prompter.files = {path};
  ASSERT_TRUE(OpenFile(session, prompter));
  // The document holds comments in CP932 while the saved bytes are UTF-8, so the cut text comes
  // back converted.
  EXPECT_EQ(session.doc.list.Row(3).comment, Utf8ToCp932("お金を最大にする（シ"));
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(PeerFileCommandsTest, VbamListsTheGridCannotHoldAreRefused) {
  struct Case {
    std::string_view name;
    std::string bytes;
    std::string message;
  };
  std::string game_boy(12 + 2 * 64, '\0');
  game_boy.replace(0, 12, std::string("\1\0\0\0\1\0\0\0\2\0\0\0", 12));
  std::vector<testing::VbamRecord> many(120, testing::VbamRecord{-1, 1, "02000000:01", ""});
  // Each refusal must leave the document's name and its empty list as they were.
  const Case cases[] = {
      {"Game Boy list", game_boy, std::string(kGameBoyListMessage)},
      {"120 cheats", testing::VbamListBytes(many), TooManyCheatsMessage(120).Japanese()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteBytes(dir / "list.clt", c.bytes);
    Session session;
    session.doc.file_name = "before.clt";
    FakePrompter prompter;
    prompter.files = {dir / "list.clt"};
    EXPECT_FALSE(OpenFile(session, prompter));
    EXPECT_EQ(prompter.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(session.doc.file_name, "before.clt");
    EXPECT_EQ(session.doc.list.code_count(), 0);
  }
}

// The question of the 16-digit codes proposes what the file name says; Cancel opens nothing.
TEST(PeerFileCommandsTest, SixteenDigitCodesAreAskedOncePerFile) {
  TempDir dir;
  const fs::path path = dir / "Mother 3 (Japan) (Action Replay).cht";
  WriteBytes(path, std::string(testing::kChtSample));
  Session session;
  session.doc.file_name = "before.clt";
  FakePrompter prompter;
  // A nullopt choice cancels the question, and the open is then abandoned.
  prompter.choices = {std::nullopt};
  EXPECT_FALSE(OpenDroppedFiles(session, prompter, {path}));
  // The question appears once for the whole file, however many long codes it holds.
  EXPECT_EQ(prompter.shown, std::vector<std::string>{kLongCodeAsk + " [1]"});
  EXPECT_EQ(session.doc.list.code_count(), 0);
  EXPECT_EQ(session.doc.file_name, "before.clt");

  prompter.shown.clear();
  prompter.choices = {1};
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {path}));
  EXPECT_EQ(prompter.shown, std::vector<std::string>{kLongCodeAsk + " [1]"});
  // With choice 1, row 6 keeps the 16-digit code with its space.
  EXPECT_EQ(session.doc.list.Row(6).code, "0123ABCD 89ABCDEF");
  EXPECT_EQ(session.doc.file_name, path.string());
  // A freshly opened list counts as unmodified.
  EXPECT_FALSE(IsModified(session.doc));
}

TEST(PeerFileCommandsTest, RowsPastTheHundredthAreToldOfOnce) {
  TempDir dir;
  // A "!disabled" line, then a "# many" comment line, then 130 codes.
  std::string file = "!disabled\n# many\n";
  for (int i = 0; i < 130; ++i) file += "82025840 03E7\n";
  WriteBytes(dir / "many.CHEATS", file);
  Session session;
  FakePrompter prompter;
  ASSERT_TRUE(OpenCommandLineFile(session, prompter, (dir / "many.CHEATS").string()));
  // 130 codes minus the 100 that fit leaves 30, reported in a single message.
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{RowsCutMessage(30).Japanese()});
  EXPECT_EQ(session.doc.list.code_count(), 100);
  // The last kept row, row 100, is disabled and carries the comment many.
  EXPECT_EQ(testing::PictureOf(session.doc.list.Row(100)), "D|82025840 03E7|many");
}

TEST(PeerFileCommandsTest, ExportRefusesPlaceholdersAndTellsWhatItLeftOut) {
  TempDir dir;
  Session session;
  FakePrompter prompter;
  testing::FillRows(session.doc.list, {testing::RowFromPicture("E|320232DA 000X|item"),
                                       testing::RowFromPicture("E|04000000:12345678|x")});
  // The X in row 1's value makes the whole export fail and names row 1.
  EXPECT_FALSE(ExportPeerFile(session, prompter, dir / "a.cht", PeerFormat::kRetroArchCht));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{InvalidRowsMessage({1}).Japanese()});

  prompter.shown.clear();
  // With row 1 fixed, row 2 still cannot be written, so it is skipped and counted as one.
  session.doc.list.Row(1).code = "320232DA 0001";
  ASSERT_TRUE(ExportPeerFile(session, prompter, dir / "a.cht", PeerFormat::kRetroArchCht));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{RowsSkippedMessage(1).Japanese()});
  // The address and value are joined by "+" in the written code.
  EXPECT_EQ(ReadBytes(dir / "a.cht"),
            "cheats = 1\n\ncheat0_desc = \"item\"\ncheat0_code = \"320232DA+0001\"\n"
            "cheat0_enable = true\n");

  prompter.shown.clear();
  session.doc.list.Row(1).code = "08000000:0001";
  // Neither row can be written now, so the export fails and creates no file.
  EXPECT_FALSE(ExportPeerFile(session, prompter, dir / "b.cht", PeerFormat::kRetroArchCht));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{std::string(kNothingToWriteMessage)});
  EXPECT_FALSE(fs::exists(dir / "b.cht"));
}

// Save As writes what its filter in use asks for, and a later Save writes the same again.
TEST(PeerFileCommandsTest, SaveAsFollowsTheFilterInUse) {
  struct Case {
    SaveAsFilter filter;
    std::string chosen;
    std::string written;
  };
  // A filter adds its ending when the name has none. kAllFiles keeps .cheats and .txt as chosen
  // but adds .clt to an ending it does not know.
  const Case cases[] = {
      {SaveAsFilter::kVbam, "list", "list.clt"},
      {SaveAsFilter::kRetroArchCht, "list", "list.cht"},
      {SaveAsFilter::kMgbaCheats, "list.CHEATS", "list.CHEATS"},
      {SaveAsFilter::kAllFiles, "list.cheats", "list.cheats"},
      {SaveAsFilter::kAllFiles, "list.txt", "list.txt"},  // a text list, as its ending says
      {SaveAsFilter::kAllFiles, "list.doc", "list.doc.clt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    TempDir dir;
    Session session;
    testing::FillRows(session.doc.list, {testing::RowFromPicture("E|82025840 03E7|HP")});
    FakePrompter prompter;
    prompter.files = {dir / c.chosen};
    // The prompter reports the chosen filter as the enum value's index.
    prompter.chosen_filters = {static_cast<std::size_t>(c.filter)};
    ASSERT_TRUE(SaveFileAs(session, prompter));
    EXPECT_EQ(session.doc.file_name, (dir / c.written).string());
    const std::string first = ReadBytes(dir / c.written);
    session.doc.list.Row(1).comment = "MP";
    ASSERT_TRUE(SaveFile(session, prompter));
    const std::string second = ReadBytes(dir / c.written);
    // HP and MP have the same length, so the second file is the same size but differs and holds
    // MP. That shows Save used the same format again.
    EXPECT_EQ(second.size(), first.size());
    EXPECT_NE(second, first);
    EXPECT_NE(second.find("MP"), std::string::npos);
  }
}

}  // namespace
}  // namespace morvane
