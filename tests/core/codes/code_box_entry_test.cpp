#include "codes/code_box_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "model/list_messages.h"
#include "support/fake_prompter.h"

namespace morvane {

void PrintTo(const PendingEntry& entry, std::ostream* os) {
  *os << '{' << Cp932ToUtf8(entry.code) << " | " << Cp932ToUtf8(entry.comment) << '}';
}

namespace {

using testing::FakePrompter;

constexpr std::string_view kFormatMessage =
    "入力されているコードが不正です\n\n対応しているフォーマットは\n\nVBA(複合状態)\n"
    "xxxxxxxx:yy\nxxxxxxxx:yyyy\nxxxxxxxx:yyyyyyyy\n\nGameShark(PAR)\nxxxxxxxxyyyyyyyy\n\n"
    "AR GBX V3\nxxxxxxxx yyyyyyyy\n\nCodeBreaker\nxxxxxxxx yyyy";

// Entries written as UTF-8 in the tables and compared as code page 932.
std::vector<PendingEntry> Cp932(const std::vector<PendingEntry>& utf8) {
  std::vector<PendingEntry> out;
  for (const PendingEntry& e : utf8) out.push_back({Utf8ToCp932(e.code), Utf8ToCp932(e.comment)});
  return out;
}

// The code and comment of rows 1..last used row that are in use.
std::vector<PendingEntry> PlacedEntries(const Document& doc) {
  std::vector<PendingEntry> out;
  for (int r = 1; r <= doc.list.last_used_row(); ++r) {
    if (doc.list.InUse(r)) out.push_back({doc.list.Row(r).code, doc.list.Row(r).comment});
  }
  return out;
}

struct BoxCase {
  std::string box;  // UTF-8; "\x..." escapes are code page 932 bytes kept as they are
  std::vector<PendingEntry> entries;
};

std::string Box(const std::string& utf8) { return Utf8ToCp932(utf8); }

TEST(CombinedEntryTest, CutsRewritesAndAssignsComments) {
  const BoxCase cases[] = {
      // Separators inside and between address and value.
      {"02000000 12", {{"02000000:12", ""}}},
      {"02000000 1234", {{"02000000:1234", ""}}},
      {"82000000 1234", {{"82000000 1234", ""}}},
      {"00001234 0001", {{"00001234 0001", ""}}},
      {"D2000000 1234", {{"D2000000 1234", ""}}},
      {"d2000000 1234", {{"d2000000:1234", ""}}},  // bytes compared as they stand
      {"12345678 9ABCDEF0", {{"123456789ABCDEF0", ""}}},
      {"02000000 12345678", {{"02000000:12345678", ""}}},
      {"123456789ABCDEF0", {{"123456789ABCDEF0", ""}}},
      {"02000000\t1234", {{"02000000:1234", ""}}},
      {"02000000　1234", {{"02000000:1234", ""}}},
      {"02000000  1234", {{"02000000:1234", ""}}},
      {"02000000\t12345678\t9ABCDEF0", {{"02000000:12345678", "9ABCDEF0"}}},
      // Too many separators, or a one-byte value: nothing is joined.
      {"02000000   1234\n03000000:01", {{"03000000:01", "020000001234"}}},
      {"02000000\t\t1234\n03000000:01", {{"03000000:01", "020000001234"}}},
      {"02000000\t5\n03000000:01", {{"03000000:01", "020000005"}}},
      // Full-width digits, letters, colon and space.
      {"０２００００００ １２３４", {{"02000000:1234", ""}}},
      {"０２０００１２３：ａｂ", {{"02000123:ab", ""}}},
      {"０２０００１２３　ＡＢＣＤ", {{"02000123:ABCD", ""}}},
      {"０２００００００１２", {{"02000000:12", ""}}},
      // Nine full-width digits make no address: two comment words.
      {"０２０００００００ １２３４\n03000000:01", {{"03000000:01", "０２０００００００１２３４"}}},
      // Words that stay comments.
      {"02000000:12HP\n03000000:01", {{"03000000:01", "02000000:12HP"}}},
      {"0200000012\n03000000:01", {{"03000000:01", "0200000012"}}},
      {"02000000:123\n03000000:01", {{"03000000:01", "02000000:123"}}},
      // Placeholders keep their case; they are not allowed in the address.
      {"02000000:xxxx", {{"02000000:xxxx", ""}}},
      {"02000000 YYZZ", {{"02000000:YYZZ", ""}}},
      {"0200000X:12\n03000000:01", {{"03000000:01", "0200000X:12"}}},
      // Comment-first layout.
      {"Max HP\n02000000:12\n03000000:34", {{"02000000:12", "MaxHP"}, {"03000000:34", "MaxHP"}}},
      {"HP\n02000000:12\nMP\n03000000:34\n無視", {{"02000000:12", "HP"}, {"03000000:34", "MP"}}},
      {"体力\t02000000\t03E7", {{"02000000:03E7", "体力"}}},
      // Codes-first layout.
      {"02000000:12\n03000000:34\nMax HP", {{"02000000:12", "MaxHP"}, {"03000000:34", "MaxHP"}}},
      {"02000000:12\nHP\n02001000:FF\nMP", {{"02000000:12", "HP"}, {"02001000:FF", "MP"}}},
      {"02000000:12\nHP\n02001000:FF", {{"02000000:12", "HP"}, {"02001000:FF", ""}}},
      {"02000000:12 体力 最大\n\n　\n02001000:ff",
       {{"02000000:12", "体力最大"}, {"02001000:ff", ""}}},
      {"02000000 12 34", {{"02000000:12", "34"}}},
      {"02000000:12\r\nHP\r\n", {{"02000000:12", "HP"}}},
      // Only a space after eight hex digits belongs to the word.
      {"0200000 1234\n03000000:01", {{"03000000:01", "02000001234"}}},
      // The second byte of a character is never taken for part of a full-width space,
      // and half-width katakana stand alone before a space.
      {"ａ@HP\n02000000:12", {{"02000000:12", "ａ@HP"}}},
      {"ｱ ｲ\n02000000:12", {{"02000000:12", "ｱｲ"}}},
      // Only comments: nothing to place.
      {"HP MP\n体力", {}},
  };
  for (const BoxCase& c : cases) {
    Document doc;
    FakePrompter prompter;
    const CodeEntryResult result =
        EnterCodeBox(doc, Box(c.box), "unused", EntryMode::kCombined, prompter);
    EXPECT_EQ(result.outcome, CodeEntryOutcome::kPlaced) << c.box;
    EXPECT_EQ(result.placed, static_cast<int>(c.entries.size())) << c.box;
    EXPECT_EQ(PlacedEntries(doc), Cp932(c.entries)) << c.box;
    EXPECT_TRUE(prompter.Messages().empty()) << c.box;
  }
}

TEST(CombinedEntryTest, SaysSoWhenTheBoxHoldsNoWord) {
  for (const std::string box : {"", "\n", " \t\r\n　\n"}) {
    Document doc;
    FakePrompter prompter;
    EXPECT_EQ(EnterCodeBox(doc, Box(box), "", EntryMode::kCombined, prompter).outcome,
              CodeEntryOutcome::kRefused);
    EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"コードが入力されていません"});
  }
}

TEST(CombinedEntryTest, RecordsTheUndoStepEvenWhenNoWordIsACode) {
  Document doc;
  doc.list.PlaceEntry(1, {" E ", "02000000:01", "typed"});  // a change not yet recorded
  FakePrompter prompter;
  EXPECT_EQ(EnterCodeBox(doc, "HP", "", EntryMode::kCombined, prompter).placed, 0);
  EXPECT_EQ(doc.history.depth(), 2);
}

std::string NumberedCodes(int first, int count) {
  std::string box;
  for (int i = first; i < first + count; ++i) box += "0200" + std::to_string(1000 + i) + ":01\n";
  return box;
}

TEST(CombinedEntryTest, GathersAtMostOneHundredCodes) {
  // Codes-first: the run holding the 100th code keeps the comment after it; a run that
  // starts beyond the 100th code takes its comment with it.
  const std::string box =
      NumberedCodes(0, 98) + "A\n" + NumberedCodes(98, 3) + "B\n" + NumberedCodes(101, 1) + "C\n";
  const BoxReading reading = ReadCombinedBox(box);
  ASSERT_EQ(reading.entries.size(), 100u);
  EXPECT_EQ(reading.entries[97].comment, "A");
  EXPECT_EQ(reading.entries[98].comment, "B");
  EXPECT_EQ(reading.entries[99], (PendingEntry{"02001099:01", "B"}));

  const BoxReading comment_first = ReadCombinedBox("HP\n" + NumberedCodes(0, 150));
  ASSERT_EQ(comment_first.entries.size(), 100u);
  EXPECT_EQ(comment_first.entries[99], (PendingEntry{"02001099:01", "HP"}));
}

struct DividedCase {
  std::string box;
  std::string comment;
  std::vector<PendingEntry> entries;  // empty: refused with `message`
  std::string message;
};

TEST(DividedEntryTest, TakesOneCodePerLineWithTheCommentBoxText) {
  const std::string kanji = "体";
  const DividedCase cases[] = {
      {"02000000:12\n\n０３０００００１：ａｂ",
       "HP",
       {{"02000000:12", "HP"}, {"03000001:AB", "HP"}},
       ""},
      {"02000000 12345678\r\n0123456789abcdef\r\n82000000 12ab",
       "",
       {{"02000000 12345678", ""}, {"0123456789ABCDEF", ""}, {"82000000 12AB", ""}},
       ""},
      {"\t02000000:12　\n", "  ＨＰ ", {{"02000000:12", "  ＨＰ "}}, ""},
      {std::string("02000000:12"),
       std::string(31, 'c'),
       {{"02000000:12", std::string(30, 'c')}},
       ""},
      {"02000000:12", std::string(29, 'c') + kanji, {{"02000000:12", std::string(29, 'c')}}, ""},
      // Any invalid line refuses the whole box.
      {"02000000:12\n02000000:1\n03000000:34", "", {}, std::string(kFormatMessage)},
      {"02000000 12", "", {}, std::string(kFormatMessage)},
      {"02000000:XXXX", "", {}, std::string(kFormatMessage)},
      {"02000000:12HP", "", {}, std::string(kFormatMessage)},
      {"0200000G:12", "", {}, std::string(kFormatMessage)},
      {"", "", {}, "コードが入力されていません"},
      {"\n \n\t\n　\n", "", {}, "コードが入力されていません"},
  };
  for (const DividedCase& c : cases) {
    Document doc;
    FakePrompter prompter;
    const CodeEntryResult result =
        EnterCodeBox(doc, Box(c.box), Box(c.comment), EntryMode::kDivided, prompter);
    EXPECT_EQ(PlacedEntries(doc), Cp932(c.entries)) << c.box;
    if (c.entries.empty()) {
      EXPECT_EQ(result.outcome, CodeEntryOutcome::kRefused) << c.box;
      EXPECT_EQ(prompter.Messages(), std::vector<std::string>{c.message}) << c.box;
      EXPECT_EQ(doc.history.depth(), 1) << c.box;
    } else {
      EXPECT_EQ(result.outcome, CodeEntryOutcome::kPlaced) << c.box;
      EXPECT_EQ(result.placed, static_cast<int>(c.entries.size())) << c.box;
      EXPECT_TRUE(prompter.Messages().empty()) << c.box;
    }
  }
}

TEST(DividedEntryTest, ReadsEveryLineInOrderAndStopsAfterTheHundredthCode) {
  // Lines beyond the 255th are read like any other.
  const BoxReading far = ReadDividedBox(std::string(300, '\n') + "02000000:12\n", "");
  EXPECT_EQ(far.entries, (std::vector<PendingEntry>{{"02000000:12", ""}}));
  // The line after the 100th code is not examined, so its fault goes unnoticed.
  const BoxReading hundred = ReadDividedBox(NumberedCodes(0, 100) + "bad line\n", "");
  EXPECT_FALSE(hundred.refusal);
  EXPECT_EQ(hundred.entries.size(), 100u);
  EXPECT_TRUE(ReadDividedBox(NumberedCodes(0, 99) + "bad line\n", "").refusal);
}

// A list with the given rows in use.
Document DocumentWithRows(std::initializer_list<int> used) {
  Document doc;
  for (int r : used) {
    doc.list.PlaceEntry(r, {" D ", "old", "kept"});
  }
  doc.history.Seed(doc.list);
  return doc;
}

TEST(PlacementTest, FillsFreeRowsFromTheSelectionAndSkipsRowsInUse) {
  Document doc = DocumentWithRows({2, 4, 9});
  doc.cursor.top = 2;  // row 1 is free but lies above the selection
  FakePrompter prompter;
  const CodeEntryResult result = EnterCodeBox(doc, "02000000:01\n02000000:02\n02000000:03", "c",
                                              EntryMode::kDivided, prompter);
  EXPECT_EQ(result.placed, 3);
  EXPECT_TRUE(doc.list.Row(1).IsBlank());
  EXPECT_EQ(doc.list.Row(3), (CheatRow{" E ", "02000000:01", "c"}));
  EXPECT_EQ(doc.list.Row(4), (CheatRow{" D ", "old", "kept"}));
  EXPECT_EQ(doc.list.Row(5).code, "02000000:02");
  EXPECT_EQ(doc.list.Row(6).code, "02000000:03");
  EXPECT_EQ(doc.list.code_count(), 6);
  EXPECT_EQ(doc.list.last_used_row(), 9);  // every entry went into a gap
  EXPECT_EQ(doc.history.depth(), 2);

  doc.cursor.top = 9;
  EXPECT_EQ(EnterCodeBox(doc, "02000000:04", "", EntryMode::kCombined, prompter).placed, 1);
  EXPECT_EQ(doc.list.Row(10).code, "02000000:04");
  EXPECT_EQ(doc.list.last_used_row(), 10);
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

TEST(PlacementTest, StopsWhenRowsRunOutAndKeepsWhatWasPlaced) {
  Document doc = DocumentWithRows({99});
  doc.cursor.top = 99;
  FakePrompter prompter;
  const CodeEntryResult result =
      EnterCodeBox(doc, "02000000:01\n02000000:02\n02000000:03", "", EntryMode::kDivided, prompter);
  EXPECT_EQ(result.outcome, CodeEntryOutcome::kOutOfRows);
  EXPECT_EQ(result.placed, 1);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"これ以上コードを入力できません"});
  EXPECT_EQ(doc.list.Row(100).code, "02000000:01");
  EXPECT_EQ(doc.list.code_count(), 2);
  EXPECT_EQ(doc.list.last_used_row(), 100);
  EXPECT_EQ(doc.history.depth(), 2);

  // With no free row at all nothing is placed, and the message still says so.
  FakePrompter again;
  const CodeEntryResult none = EnterCodeBox(doc, "02000000:05", "", EntryMode::kCombined, again);
  EXPECT_EQ(none.outcome, CodeEntryOutcome::kOutOfRows);
  EXPECT_EQ(none.placed, 0);
  EXPECT_EQ(again.Messages().size(), 1u);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

TEST(PlacementTest, FillsAllHundredRowsFromAnEmptyList) {
  Document doc;
  FakePrompter prompter;
  const CodeEntryResult result =
      EnterCodeBox(doc, "HP\n" + NumberedCodes(0, 120), "", EntryMode::kCombined, prompter);
  EXPECT_EQ(result.outcome, CodeEntryOutcome::kPlaced);
  EXPECT_EQ(result.placed, 100);
  EXPECT_EQ(doc.list.code_count(), 100);
  EXPECT_EQ(doc.list.Row(100), (CheatRow{" E ", "02001099:01", "HP"}));
  EXPECT_TRUE(prompter.Messages().empty());
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

// The codes that went into no row are counted, whether rows ran out or the box held more
// than the 100 codes it is read for.
TEST(PlacementTest, CountsTheCodesThatWereNotEntered) {
  struct Case {
    const char* name;
    std::initializer_list<int> used;
    int top;
    std::string box;
    EntryMode mode;
    int placed;
    int not_entered;
  };
  const Case cases[] = {
      {"all fit", {}, 1, NumberedCodes(0, 3), EntryMode::kDivided, 3, 0},
      {"rows run out", {99}, 99, NumberedCodes(0, 3), EntryMode::kDivided, 1, 2},
      {"no free row", {100}, 100, NumberedCodes(0, 2), EntryMode::kCombined, 0, 2},
      // Blank lines after the 100th code are no codes.
      {"divided, past the 100th",
       {},
       1,
       NumberedCodes(0, 105) + "\n\n",
       EntryMode::kDivided,
       100,
       5},
      {"combined, past the 100th",
       {},
       1,
       "HP\n" + NumberedCodes(0, 120),
       EntryMode::kCombined,
       100,
       20},
      {"combined, runs past the 100th",
       {},
       1,
       NumberedCodes(0, 98) + "A\n" + NumberedCodes(98, 3) + "B\n" + NumberedCodes(101, 4) + "C\n",
       EntryMode::kCombined,
       100,
       5},
      {"both", {50}, 50, NumberedCodes(0, 110), EntryMode::kDivided, 50, 60},
  };
  for (const Case& c : cases) {
    Document doc = DocumentWithRows(c.used);
    doc.cursor.top = c.top;
    FakePrompter prompter;
    const CodeEntryResult result = EnterCodeBox(doc, c.box, "", c.mode, prompter);
    EXPECT_EQ(result.placed, c.placed) << c.name;
    EXPECT_EQ(result.not_entered, c.not_entered) << c.name;
  }
  EXPECT_EQ(NotEnteredNotice(5).Japanese(), "空き行がないため、5個のコードを入力できませんでした");
}

// Divided mode names the first line that is no code form (blank lines counted), as typed.
TEST(DividedEntryTest, NamesTheFirstLineThatIsNoCode) {
  struct Case {
    std::string box;
    std::optional<BoxLine> bad;
  };
  const Case cases[] = {
      {"02000000:12\n\n\t02000000:1\u3000\n03000000:3\n", BoxLine{3, "02000000:1"}},
      {"02000000:12HP", BoxLine{1, "02000000:12HP"}},
      {"02000000:12\r\n体力\r\n", BoxLine{2, Box("体力")}},
      {"02000000:12\n03000000:34", std::nullopt},
      {"\n\n", std::nullopt},  // no code at all: a refusal of its own
  };
  for (const Case& c : cases) {
    Document doc;
    FakePrompter prompter;
    const CodeEntryResult result = EnterCodeBox(doc, Box(c.box), "", EntryMode::kDivided, prompter);
    EXPECT_EQ(result.first_bad_line, c.bad) << c.box;
  }
  EXPECT_EQ(BadLineNotice(BoxLine{3, Box("体力")}).Japanese(),
            "3行目が対応していない形式です: 体力");
}

}  // namespace
}  // namespace morvane
