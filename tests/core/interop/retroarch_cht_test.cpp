/*
 * Tests reading and writing RetroArch .cht files, where a cheats count governs the cheatN_desc,
 * cheatN_code and cheatN_enable keys. ReadRetroArchCht returns no value for a refused file, and
 * otherwise rows that FinishPeerRows completes. WriteRetroArchCht merges runs of rows that share
 * comment and state into one cheat and counts the rows it cannot write in skipped. RetroArchCode
 * gives the code text that one row contributes.
 */
#include "interop/retroarch_cht.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "support/list_fixture.h"
#include "support/peer_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::PictureOf;

// The pictures of what a file gives with the 16-digit codes read as GameShark, or "refused".
std::vector<std::string> Read(std::string_view file) {
  const std::optional<PeerRows> rows = ReadRetroArchCht(file);
  // A refused file becomes a single picture, so it compares against the expected lists like any
  // other result.
  if (!rows) return {"refused"};
  std::vector<std::string> pictures;
  for (const CheatRow& row : FinishPeerRows(*rows, LongCodeFamily::kGameShark).rows) {
    pictures.push_back(PictureOf(row));
  }
  return pictures;
}

TEST(RetroArchCht, ReadsTheDatabaseShape) {
  const std::string hp = Utf8ToCp932("体力 最大");
  // Each code in a cheat becomes its own row carrying that cheat's description and state, so the
  // two Infinite HP codes give two D rows.
  EXPECT_EQ(Read(testing::kChtSample),
            (std::vector<std::string>{"D|82025840 03E7|Infinite HP", "D|82025842 03E7|Infinite HP",
                                      "E|320232DA 000X|Have Item #1 (set X)", "E|N/A|Master Code",
                                      "D|3300075C 00??|" + hp, "E|0123ABCD89ABCDEF|Max Money"}));
}

TEST(RetroArchCht, ReadsKeysAsRetroArchDoes) {
  struct Case {
    std::string_view name;
    std::string_view file;
    std::vector<std::string> rows;
  };
  // A missing cheats key, or a count of zero, refuses the file. Keys may come in any order, with
  // or without blanks around =. A repeated key keeps its first value, and a cheat without an
  // enable key reads as disabled. Cheats numbered at or past the count are ignored, and a cheat
  // with no code adds no row. # outside quotes starts a comment. A closing quote ends the value,
  // so "  a " keeps its blanks, while an unclosed quote takes the rest of the line. Descriptions
  // are cut to 30 bytes, and a count too large for any integer still lets cheat5 through.
  const Case cases[] = {
      {"no cheats key", "cheat0_code = \"02000000:01\"\n", {"refused"}},
      {"no cheat", "cheats = 0\ncheat0_code = \"02000000:01\"\n", {"refused"}},
      {"cheats key anywhere, blanks around = optional",
       "cheat0_code=02000000:01\ncheat0_enable=true\ncheats=1\n",
       {"E|02000000:01|"}},
      {"first occurrence wins",
       "cheats = 1\ncheat0_code = \"02000000:01\"\ncheat0_code = \"03000000:01\"\n",
       {"D|02000000:01|"}},
      {"cheats past the count are ignored",
       "cheats = 1\ncheat1_code = \"03000000:01\"\ncheat0_code = \"02000000:01\"\n",
       {"D|02000000:01|"}},
      {"a cheat without code gives no row",
       "cheats = 2\ncheat0_desc = \"x\"\ncheat1_code = \"02000000:01\"\n",
       {"D|02000000:01|"}},
      {"# outside quotes is a comment",
       "cheats = 1 # one\n# cheat0_code = \"03000000:01\"\ncheat0_code = 02000000:01#x\n",
       {"D|02000000:01|"}},
      {"unclosed quote runs to the line's end",
       "cheats = 1\ncheat0_desc = \"  a \"b\" \ncheat0_desc2 = \"\ncheat0_code = \"02000000:01\n",
       {"D|02000000:01|  a "}},
      {"description cut as comments are",
       "cheats = 1\ncheat0_desc = \"0123456789012345678901234567890123\"\n"
       "cheat0_code = \"02000000:01\"\n",
       {"D|02000000:01|012345678901234567890123456789"}},
      {"a claimed billion cheats",
       "cheats = 999999999999999999999\ncheat5_code = \"02000000:01\"\n",
       {"D|02000000:01|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.file), c.rows);
  }
}

TEST(RetroArchCht, SixteenDigitCodesWaitForTheirFamily) {
  // Any 16-digit code needs a family, placeholders included, while 12-digit and raw codes need
  // none.
  EXPECT_TRUE(NeedsLongCodeFamily(*ReadRetroArchCht(testing::kChtSample)));
  EXPECT_TRUE(
      NeedsLongCodeFamily(*ReadRetroArchCht("cheats = 1\ncheat0_code = \"0200000X+0000000Y\"\n")));
  EXPECT_FALSE(NeedsLongCodeFamily(
      *ReadRetroArchCht("cheats = 1\ncheat0_code = \"82025840+03E7 02000000:01\"\n")));
}

TEST(RetroArchCht, WritesOneCheatPerRunOfCommentAndState) {
  const CheatList list = ListOf({"E|82025840 03e7|HP", "E|82025842 03E7|HP",
                                 "E|0123ABCD89ABCDEF|HP", "D|0123ABCD 89ABCDEF|say \"hi\"",
                                 "E|02001234:ff|", "E|03001234:BEEF|", "E|02001234:12345678|",
                                 "E|08001234:ABCD|", "E|04000000:01|", "D|02000000:01|a\r\nb"});
  // The first three rows share comment and state, so their codes join with + into cheat0, the
  // GameShark code split into two 8-digit halves. The D row starts cheat1, and its double quotes
  // become single ones. The enabled raw RAM writes with no comment make cheat2, the writes at
  // 08001234 and 04000000 are skipped, and the last row becomes cheat3, which makes the count 4.
  const PeerFile file = WriteRetroArchCht(list);
  EXPECT_EQ(file.skipped, 2u);
  // CR and LF each become a blank, which turns a\r\nb into "a  b". Raw values are padded and
  // upper-cased as CodeBreaker codes, so 02001234:ff gives 32001234+00FF.
  EXPECT_EQ(file.bytes,
            "cheats = 4\n"
            "\ncheat0_desc = \"HP\"\n"
            "cheat0_code = \"82025840+03E7+82025842+03E7+0123ABCD+89ABCDEF\"\n"
            "cheat0_enable = true\n"
            "\ncheat1_desc = \"say 'hi'\"\n"
            "cheat1_code = \"0123ABCD+89ABCDEF\"\n"
            "cheat1_enable = false\n"
            "\ncheat2_desc = \"\"\n"
            "cheat2_code = \"32001234+00FF+83001234+BEEF+82001234+5678+82001236+1234\"\n"
            "cheat2_enable = true\n"
            "\ncheat3_desc = \"a  b\"\n"
            "cheat3_code = \"32000000+0001\"\n"
            "cheat3_enable = false\n");
}

// A raw write to work or internal RAM becomes CodeBreaker codes: a 32-bit one two 16-bit
// writes, low half first, as long as both halves stay in RAM.
TEST(RetroArchCht, RawRamWritesBecomeCodeBreakerCodes) {
  struct Case {
    const char* code;
    std::optional<std::string> written;
  };
  // The leading 0 of the address becomes 3 for one byte and 8 for two bytes. A 32-bit write is
  // split into its low half at the address and its high half two bytes on. At 03FFFFFC the high
  // half lands on 03FFFFFE and still fits. At 03FFFFFE it would fall out of RAM, so nothing is
  // written, and 01FFFFFE and 04000000 start outside RAM.
  const Case cases[] = {
      {"02000000:ab", "32000000+00AB"},
      {"03007ffe:beef", "83007FFE+BEEF"},
      {"02001234:89abcdef", "82001234+CDEF+82001236+89AB"},
      {"03FFFFFC:12345678", "83FFFFFC+5678+83FFFFFE+1234"},
      {"03FFFFFE:12345678", std::nullopt},
      {"01FFFFFE:12345678", std::nullopt},
      {"04000000:12345678", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(RetroArchCode(c.code), c.written);
  }
}

TEST(RetroArchCht, NothingToWriteGivesNoFile) {
  // With every row skipped the output is empty, not a file of cheats = 0, which the reader would
  // refuse.
  const PeerFile file = WriteRetroArchCht(ListOf({"E|04000000:12345678|", "E|08000000:0001|"}));
  EXPECT_TRUE(file.bytes.empty());
  EXPECT_EQ(file.skipped, 2u);
}

// What a .cht file cannot carry: the raw form (written as CodeBreaker codes, or not at all),
// the case of hexadecimal letters, the Action Replay v3 / GameShark distinction (asked again),
// free rows between entries, and comments past 30 bytes.
TEST(RetroArchCht, RoundTripKeepsWhatTheFormatCarries) {
  const std::string comment = Utf8ToCp932("無敵「ON」");
  const CheatList list = ListOf({"E|82025840 03E7|" + comment, "E|82025842 0001|" + comment,
                                 "D|0123ABCD89ABCDEF|", "E|02001234:ff|x"});
  const std::optional<PeerRows> rows = ReadRetroArchCht(WriteRetroArchCht(list).bytes);
  ASSERT_TRUE(rows);
  std::vector<std::string> pictures;
  for (const CheatRow& row : FinishPeerRows(*rows, LongCodeFamily::kGameShark).rows) {
    pictures.push_back(PictureOf(row));
  }
  // Reading back answers GameShark for the D row's 16-digit code. The raw write returns only as
  // the CodeBreaker code it was written as, and the hex letters come back upper-cased.
  EXPECT_EQ(pictures,
            (std::vector<std::string>{"E|82025840 03E7|" + comment, "E|82025842 0001|" + comment,
                                      "D|0123ABCD89ABCDEF|", "E|32001234 00FF|x"}));
}

}  // namespace
}  // namespace morvane
