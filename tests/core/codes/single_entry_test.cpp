/*
 * Tests EnterSingleCheat, which checks one typed address and data value for a chosen code format
 * and radix. It either places the formed code in the document's list or shows exactly one message
 * through the prompter. A table drives the validation and formatting cases, each on a fresh
 * document. Further tests seed a list and its history with DocumentWithRows, then check which row
 * gets the entry, how the comment is cut to thirty bytes, and which undo steps are recorded around
 * a pending edit. A refused entry leaves both the list and the history untouched.
 */
#include "codes/single_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text_encoding.h"
#include "support/fake_prompter.h"

namespace morvane {
namespace {

using testing::FakePrompter;

// Short aliases keep each table row on one line: kBin, kDec and kHex pick how the data digits are
// read, and kVba, kGs and kCb pick the code format.
constexpr DataRadix kBin = DataRadix::kBinary;
constexpr DataRadix kDec = DataRadix::kDecimal;
constexpr DataRadix kHex = DataRadix::kHexadecimal;
constexpr CheatType kVba = CheatType::kVba;
constexpr CheatType kGs = CheatType::kGs;
constexpr CheatType kCb = CheatType::kCb;

// One table case. When the entry is placed, result is the code expected in row 1. When it is
// refused, result is the only message the prompter may have received.
struct SingleCase {
  CheatType type;
  DataRadix radix;
  std::string address;
  std::string data;
  std::string result;  // the code placed, or the message shown
};

// Worked VBA examples. Hex "ABCDEF" with data "FF" gives "00abcdef:ff": the text is lower-cased,
// the address is padded to eight digits, and the data is padded to 2, 4 or 8 digits, so "123"
// becomes "0123". Decimal 300 is 0x12c, three hex digits, so it pads to "012c". Leading zeros are
// dropped before the value is sized, so forty zeros then 5 still fit.
TEST(EnterSingleCheatTest, ChecksInOrderAndFormsTheCode) {
  // Thirty-two binary ones are 0xffffffff, the largest value that fits; a leading 1 with 32 zeros
  // is one bit too many.
  const std::string ones32(32, '1');
  const SingleCase cases[] = {
      // VBA, hexadecimal.
      {kVba, kHex, "2000000", "ff", "02000000:ff"},
      {kVba, kHex, "ABCDEF", "FF", "00abcdef:ff"},
      {kVba, kHex, "2000000", "12345", "02000000:00012345"},
      {kVba, kHex, "2000000", "0000FFFF", "02000000:0000ffff"},
      {kVba, kHex, "2000000", "123", "02000000:0123"},
      {kVba, kHex, "2000000", "123456789", "データ長が長すぎます"},
      {kVba, kHex, "2000000", "12g", "データの文字が不正です"},
      // VBA, decimal and binary: the value without leading zeros, padded to 2, 4 or 8.
      {kVba, kDec, "2000000", "300", "02000000:012c"},
      {kVba, kDec, "2000000", "0010", "02000000:0a"},
      {kVba, kDec, "2000000", "0", "02000000:00"},
      {kVba, kDec, "2000000", "65536", "02000000:00010000"},
      {kVba, kDec, "2000000", "4294967295", "02000000:ffffffff"},
      {kVba, kDec, "2000000", "4294967296", "データ長が長すぎます"},
      {kVba, kDec, "2000000", "99999999999999999999999999", "データ長が長すぎます"},
      {kVba, kDec, "2000000", std::string(40, '0') + "5", "02000000:05"},
      {kVba, kDec, "2000000", "12a", "データの文字が不正です"},
      {kVba, kBin, "2000000", "101", "02000000:05"},
      {kVba, kBin, "2000000", "000", "02000000:00"},
      {kVba, kBin, "2000000", ones32, "02000000:ffffffff"},
      {kVba, kBin, "2000000", "1" + std::string(32, '0'), "データ長が長すぎます"},
      {kVba, kBin, "2000000", std::string(100, '0') + ones32, "02000000:ffffffff"},
      {kVba, kBin, "2000000", "102", "データの文字が不正です"},
      // VBA, order of the checks.
      {kVba, kHex, "", "", "アドレスが入力されていません"},
      {kVba, kHex, "123456789", "", "アドレス長が長すぎます"},
      {kVba, kHex, "2000000g", "", "アドレスの文字が不正です"},
      {kVba, kHex, "2000000", "", "データが入力されていません"},
      // An invalid character is reported before the value is found too large.
      {kVba, kDec, "2000000", "99999999999x", "データの文字が不正です"},
      // GameShark: lengths first, then characters; the radix is not used.
      {kGs, kBin, "0200000a", "0000ffff", "0200000A0000FFFF"},
      {kGs, kHex, "", "0000ffff", "アドレス長が短すぎます"},
      {kGs, kHex, "1234567", "0000ffff", "アドレス長が短すぎます"},
      {kGs, kHex, "123456789", "0000ffff", "アドレス長が長すぎます"},
      {kGs, kHex, "0200000g", "123", "データ長が短すぎます"},
      {kGs, kHex, "0200000g", "123456789", "データ長が長すぎます"},
      {kGs, kHex, "0200000g", "12345678", "アドレスの文字が不正です"},
      {kGs, kHex, "02000000", "1234567g", "データの文字が不正です"},
      // CodeBreaker: four data digits, a space between.
      {kCb, kHex, "82000000", "1234", "82000000 1234"},
      {kCb, kHex, "8200000a", "abcd", "8200000A ABCD"},
      {kCb, kHex, "82000000", "12345", "データ長が長すぎます"},
      {kCb, kHex, "82000000", "123", "データ長が短すぎます"},
      {kCb, kHex, "8200zzzz", "1234", "アドレスの文字が不正です"},
      {kCb, kHex, "82000000", "12g4", "データの文字が不正です"},
  };
  // Each case gets a fresh Document and FakePrompter, so rows and messages from one case cannot
  // leak into the next.
  for (const SingleCase& c : cases) {
    Document doc;
    FakePrompter prompter;
    // The comment is fixed to "HP", so a placed code can be compared as a whole row; only address,
    // data, radix and type vary.
    const SingleCheatInput input{c.address, c.data, "HP", c.radix, c.type};
    const SingleEntryResult result = EnterSingleCheat(doc, input, prompter);
    // Address and data tag each failed expectation so the failing table row can be found.
    const std::string what = c.address + " / " + c.data;
    // A placed code must come with no message, land in row 1 of the empty list marked " E ", and
    // become the only used row.
    if (result.placed) {
      EXPECT_TRUE(prompter.Messages().empty()) << what;
      EXPECT_EQ(doc.list.Row(1), (CheatRow{" E ", c.result, "HP"})) << what;
      EXPECT_EQ(doc.list.code_count(), 1) << what;
      EXPECT_EQ(doc.list.last_used_row(), 1) << what;
    } else {
      // A refusal shows exactly the expected message, leaves the list equal to an empty CheatList
      // with no code counted, and keeps the history at its single starting depth.
      EXPECT_EQ(prompter.Messages(), std::vector<std::string>{c.result}) << what;
      EXPECT_TRUE(doc.list.SameTexts(CheatList{})) << what;
      EXPECT_EQ(doc.list.code_count(), 0) << what;
      EXPECT_EQ(doc.history.depth(), 1) << what;
    }
  }
}

// A list with the given rows in use, each holding a code named after its row.
Document DocumentWithRows(std::initializer_list<int> used) {
  Document doc;
  for (int r : used) {
    // Codes end in r % 10, so rows 3, 4 and 8 hold 02000003:01, 02000004:01 and 02000008:01, each
    // with an empty comment.
    doc.list.PlaceEntry(r, {" E ", "0200000" + std::to_string(r % 10) + ":01", ""});
  }
  // Seeding makes the filled list the history's starting point, so the placed rows are not an undo
  // step and depth starts at 1.
  doc.history.Seed(doc.list);
  return doc;
}

// A valid VBA hex entry, address 2000000 and data ff, so only the comment varies between calls.
SingleCheatInput Input(std::string comment = "") {
  return {"2000000", "ff", std::move(comment), kHex, kVba};
}

// Rows 3, 4 and 8 are used and the selection is at row 3. The search goes down from row 3, skips
// rows 3 and 4, and takes row 5. With the selection moved to row 9, which is free, row 9 itself is
// taken.
TEST(EnterSingleCheatTest, PlacesInTheFirstFreeRowAtOrAfterTheSelection) {
  Document doc = DocumentWithRows({3, 4, 8});
  doc.cursor.top = 3;
  FakePrompter prompter;
  const SingleEntryResult into_gap = EnterSingleCheat(doc, Input(), prompter);
  EXPECT_TRUE(into_gap.placed);
  EXPECT_EQ(into_gap.row, 5);
  EXPECT_EQ(doc.list.Row(5).code, "02000000:ff");
  EXPECT_EQ(doc.list.code_count(), 4);
  EXPECT_EQ(doc.list.last_used_row(), 8);  // row 5 lies below the last used row

  doc.cursor.top = 9;
  EXPECT_EQ(EnterSingleCheat(doc, Input(), prompter).row, 9);
  EXPECT_EQ(doc.list.last_used_row(), 9);
  EXPECT_TRUE(prompter.Messages().empty());
  // Every test here expects an empty InvariantViolation after the list changes, so both placements
  // must keep it empty.
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

// The search never wraps to rows above the selection. With rows 97..100 used and the selection at
// 97, no row at or after it is free, so the entry is refused.
TEST(EnterSingleCheatTest, RefusesWhenNoRowIsFreeFromTheSelectionOn) {
  Document doc = DocumentWithRows({97, 98, 99, 100});
  doc.cursor.top = 97;  // rows 1..96 are free but lie above
  const CheatList before = doc.list;
  FakePrompter prompter;
  EXPECT_FALSE(EnterSingleCheat(doc, Input(), prompter).placed);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"これ以上チートを入力できません"});
  EXPECT_TRUE(doc.list.SameTexts(before));
  EXPECT_EQ(doc.list.code_count(), 4);
  // Depth 1 means the refusal recorded no undo step at all.
  EXPECT_EQ(doc.history.depth(), 1);
}

// The stored comment is at most 30 bytes. A 31-byte ASCII comment loses its last byte. Twenty-nine
// ASCII bytes plus a two-byte code page 932 character would make 31, so the whole character is
// dropped and 29 bytes remain; a lead byte is never left without its trail byte.
TEST(EnterSingleCheatTest, CutsTheCommentAtThirtyBytesWithoutSplittingACharacter) {
  const std::string kanji = Utf8ToCp932("体");
  const std::pair<std::string, std::string> cases[] = {
      {std::string(31, 'c'), std::string(30, 'c')},
      {std::string(29, 'c') + kanji, std::string(29, 'c')},
      {Utf8ToCp932("最大ＨＰ"), Utf8ToCp932("最大ＨＰ")},  // kept as typed
  };
  // Each case starts from an empty document, so the entry always lands in row 1.
  for (const auto& [comment, stored] : cases) {
    Document doc;
    FakePrompter prompter;
    ASSERT_TRUE(EnterSingleCheat(doc, Input(comment), prompter).placed);
    EXPECT_EQ(doc.list.Row(1).comment, stored);
  }
}

// Row 1's comment is changed directly, outside any command, so it is pending. EnterSingleCheat
// records it as its own step before placing, then records the entry, so two undos take them back
// one at a time.
TEST(EnterSingleCheatTest, RecordsAStepBeforeAndAfterTheEntry) {
  Document doc = DocumentWithRows({1});
  doc.list.Row(1).comment = "typed";  // an in-place edit not yet recorded
  doc.cursor.top = 1;
  FakePrompter prompter;
  // Row 1 is used and selected, so the first free row at or after it is row 2.
  ASSERT_EQ(EnterSingleCheat(doc, Input(), prompter).row, 2);

  ASSERT_TRUE(Undo(doc));  // takes back the entry only
  EXPECT_TRUE(doc.list.Row(2).IsBlank());
  EXPECT_EQ(doc.list.Row(1).comment, "typed");
  EXPECT_EQ(doc.list.code_count(), 1);
  ASSERT_TRUE(Undo(doc));  // then the edit
  EXPECT_EQ(doc.list.Row(1).comment, "");
}

}  // namespace
}  // namespace morvane
