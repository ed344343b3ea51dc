/*
 * Tests how a peer cheat value is split into codes and how those rows become list rows.
 * SplitPeerCodes cuts a value at + and blanks, pairs the parts by length and flags 16-digit codes
 * whose family is still open. PeerRows collects rows, and FinishPeerRows gives each open code the
 * form of the chosen family and caps how many rows it returns.
 */
#include "interop/peer_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "codes/code_ciphers.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

// "long:" marks a 16-digit code waiting for its family.
std::vector<std::string> Texts(std::string_view value) {
  std::vector<std::string> texts;
  for (const PeerCode& code : SplitPeerCodes(value)) {
    // The long: prefix lets the expected lists show which codes still wait for a family.
    texts.push_back((code.long_code ? "long:" : "") + code.text);
  }
  return texts;
}

TEST(PeerCodes, PartsPairByTheirLengths) {
  struct Case {
    std::string_view name;
    std::string_view value;
    std::vector<std::string> codes;
  };
  // An 8-digit part pairs with a following 4-digit part into a 12-digit code, or with a following
  // 8-digit part into an open 16-digit code that keeps its letter case. A lone 12-digit part is
  // split 8 + 4. X and ? count as digits. A part that fits no pair, such as one of 9 digits,
  // stands alone without shifting the parts after it. Blanks and + alone give no code.
  const Case cases[] = {
      {"CodeBreaker lines joined by +",
       "82025840+03E7+320232da+00FF",
       {"82025840 03E7", "320232da 00FF"}},
      {"one part of 12", "82025840 03E7 820258420001", {"82025840 03E7", "82025842 0001"}},
      {"16-digit pairs and single",
       "0123ABCD+89ABcdef 0123ABCD89ABCDEF",
       {"long:0123ABCD89ABcdef", "long:0123ABCD89ABCDEF"}},
      {"raw code", "02000000:ff+03000000:0102", {"02000000:ff", "03000000:0102"}},
      {"placeholders pair like digits",
       "320232DA+000X+3300075C+00??",
       {"320232DA 000X", "3300075C 00??"}},
      {"16-digit placeholder", "0200000X+0000000Y", {"long:0200000X0000000Y"}},
      {"no code", "N/A", {"N/A"}},
      {"typos stand alone", "820258400+03E7+12345678", {"820258400", "03E7", "12345678"}},
      {"an 8-digit part before a raw code", "82025840+02000000:01", {"82025840", "02000000:01"}},
      {"blanks only", "  + ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Texts(c.value), c.codes);
  }
}

TEST(PeerCodes, TheFamilyGivesA16DigitCodeItsForm) {
  PeerRows rows;
  for (std::string_view value : {"0123ABCD+89ABCDEF", "0200000X+0000000Y"}) {
    // Both rows are enabled with comment x and carry no family of their own, so the family passed
    // to FinishPeerRows decides their form.
    rows.Add(PeerRow{true, SplitPeerCodes(value).front(), "x", std::nullopt});
  }
  struct Case {
    LongCodeFamily family;
    std::vector<std::string> pictures;
  };
  // GameShark writes the 16 digits unbroken and Action Replay v3 puts a blank between the halves.
  // kRawToGameShark reads the digits as a raw address:value pair and encrypts them.
  const Case cases[] = {
      {LongCodeFamily::kGameShark, {"E|0123ABCD89ABCDEF|x", "E|0200000X0000000Y|x"}},
      {LongCodeFamily::kActionReplay3, {"E|0123ABCD 89ABCDEF|x", "E|0200000X 0000000Y|x"}},
      // Raw codes are encrypted; a placeholder cannot be and stays as the file wrote it.
      {LongCodeFamily::kRawToGameShark,
       {"E|" + VbaToGs("0123ABCD:89ABCDEF") + "|x", "E|0200000X+0000000Y|x"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pictures;
    for (const CheatRow& row : FinishPeerRows(rows, c.family).rows) {
      pictures.push_back(testing::PictureOf(row));
    }
    EXPECT_EQ(pictures, c.pictures);
  }
}

TEST(PeerCodes, TheFileNameProposesAFamily) {
  // The family comes from a tag such as (GameShark) or (Action Replay) in the name, even after a
  // directory. A CodeBreaker tag proposes none.
  EXPECT_EQ(ProposedLongCodeFamily("Golden Sun (USA) (GameShark).cht"), LongCodeFamily::kGameShark);
  EXPECT_EQ(ProposedLongCodeFamily("/x/Mother 3 (Japan) (Action Replay).cht"),
            LongCodeFamily::kActionReplay3);
  EXPECT_EQ(ProposedLongCodeFamily("Mother 3 (Japan) (CodeBreaker).cht"), std::nullopt);
}

TEST(PeerCodes, RowsPastTheHundredthAreCounted) {
  PeerRows rows;
  for (int i = 0; i < 130; ++i) {
    rows.Add(PeerRow{false, SplitPeerCodes("02000000:01").front(), "", std::nullopt});
  }
  const PeerImport import = FinishPeerRows(rows, LongCodeFamily::kGameShark);
  // 100 of the 130 rows are returned and the other 30 are counted in cut, while the PeerRows
  // itself still counts all 130.
  EXPECT_EQ(import.rows.size(), 100u);
  EXPECT_EQ(import.cut, 30u);
  EXPECT_EQ(rows.size(), 130u);
}

// Only the rows the grid takes are kept, however many the file gives; the count of the rest
// and the question about 16-digit codes still see every one.
TEST(PeerCodes, RowsPastTheHundredthAreCountedNotKept) {
  // The last row is a 16-digit code, given a family on one pass and left open on the other.
  for (const bool last_untold : {false, true}) {
    PeerRows rows;
    for (int i = 0; i < 100000; ++i) {
      rows.Add(PeerRow{true, SplitPeerCodes("02000000:01").front(), "", std::nullopt});
    }
    rows.Add(PeerRow{true, SplitPeerCodes("0123ABCD+89ABCDEF").front(), "",
                     last_untold ? std::nullopt : std::optional(LongCodeFamily::kGameShark)});
    EXPECT_EQ(rows.kept().size(), 100u);
    // Only about 100 entries are held, so memory does not grow with the 100000 rows added.
    EXPECT_LE(rows.kept().capacity(), 128u);
    EXPECT_EQ(rows.size(), 100001u);
    // The 100001st row is past the kept ones, yet it alone decides whether a family must be asked.
    EXPECT_EQ(NeedsLongCodeFamily(rows), last_untold);
    // 100001 rows less the 100 kept leave 99901 cut.
    EXPECT_EQ(FinishPeerRows(rows, LongCodeFamily::kGameShark).cut, 99901u);
  }
}

}  // namespace
}  // namespace morvane
