/*
 * Tests reading and writing mGBA .cheats files, where # lines start a named set and ! lines set
 * that set's state and code family. Read passes ReadMgbaCheats' rows through FinishPeerRows, using
 * answer for any 16-digit code the file leaves open, and pictures each row as state|code|comment.
 * NeedsLongCodeFamily tells whether such an answer is needed.
 */
#include "interop/mgba_cheats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "codes/code_ciphers.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::PictureOf;

std::vector<std::string> Read(std::string_view file, LongCodeFamily answer) {
  std::vector<std::string> pictures;
  for (const CheatRow& row : FinishPeerRows(ReadMgbaCheats(file), answer).rows) {
    pictures.push_back(PictureOf(row));
  }
  return pictures;
}

TEST(MgbaCheats, ReadsSetsDirectivesAndStates) {
  const std::string name = Utf8ToCp932("お金 MAX");
  const std::string file =
      "02000000:01\n"
      "\n"
      "!disabled\n"
      "!GSAv1\n"
      "# お金 MAX\r\n"
      "0123ABCD 89ABCDEF\n"
      "82025840 03E7\n"
      "# next set keeps the family\n"
      "fedcba98 76543210\n"
      "!PARv3\n"
      "!reset\n"
      "!disabled\n"
      "!mystery\n"
      "#  reset keeps GS\n"
      "00000000 11111111\n"
      "!PARv3 raw\n"
      "# raw\n"
      "02000000 00000001 N/A\n";
  // A code before any set is enabled with no comment. A set's comment loses its CR and leading
  // blanks and is converted to CP932. !disabled marks only the next set D, and !GSAv1 keeps
  // GameShark codes unbroken for later sets too. A !PARv3 followed by !reset, like the unknown
  // !mystery, leaves the family GameShark. !PARv3 raw turns a raw code into Action Replay v3,
  // while N/A stays as text.
  EXPECT_EQ(Read(file, LongCodeFamily::kActionReplay3),
            (std::vector<std::string>{
                "E|02000000:01|", "D|0123ABCD89ABCDEF|" + name, "D|82025840 03E7|" + name,
                "E|fedcba9876543210|next set keeps the family", "D|0000000011111111|reset keeps GS",
                "E|" + VbaToAr3("02000000:00000001") + "|raw", "E|N/A|raw"}));
  // Every 16-digit code in the file falls under a directive, so the kActionReplay3 answer above
  // was never used.
  EXPECT_FALSE(NeedsLongCodeFamily(ReadMgbaCheats(file)));
}

TEST(MgbaCheats, WithoutDirectiveTheFamilyIsAsked) {
  // A 12-digit CodeBreaker code needs no family.
  const PeerRows rows = ReadMgbaCheats("# a\n82025840 03E7\n");
  EXPECT_FALSE(NeedsLongCodeFamily(rows));
  const std::string file = "# a\n0123ABCD 89ABCDEF\n";
  EXPECT_TRUE(NeedsLongCodeFamily(ReadMgbaCheats(file)));
  EXPECT_EQ(Read(file, LongCodeFamily::kActionReplay3),
            (std::vector<std::string>{"E|0123ABCD 89ABCDEF|a"}));
}

TEST(MgbaCheats, WritesSetsWithTheirDirectives) {
  const CheatList list =
      ListOf({"E|82025840 03e7|HP", "E|0123abcd89ABCDEF|HP", "E|0123ABCD 89ABCDEF|HP",
              "E|02000000:ff|HP", "D|0123ABCD 89ABCDEF|a\nb", "E|03000000:01|"});
  // A new set with !reset and a family directive begins where the family or comment changes, so
  // two HP sets appear. The unbroken 16-digit GameShark code is written as two blank-separated
  // halves, and raw codes join the current set. The comment's newline becomes a blank. The last,
  // enabled set gets only a comment line, because !disabled applies to a single set.
  const PeerFile file = WriteMgbaCheats(list);
  EXPECT_EQ(file.skipped, 0u);
  EXPECT_EQ(file.bytes,
            "!reset\n!GSAv1\n# HP\n82025840 03e7\n0123ABCD 89ABCDEF\n"
            "!reset\n!PARv3\n# HP\n0123ABCD 89ABCDEF\n02000000:ff\n"
            "!disabled\n!reset\n!PARv3\n# a b\n0123ABCD 89ABCDEF\n"
            "# \n03000000:01\n");
}

// What a .cheats file cannot carry: blanks at the start of a comment, comments past 30
// bytes, the case of 16-digit codes, free rows between entries; sets split where GameShark and
// Action Replay v3 codes meet.
TEST(MgbaCheats, RoundTripKeepsTheList) {
  const std::string comment = Utf8ToCp932("ゼニー 99999");
  const CheatList list =
      ListOf({"E|82025840 03E7|" + comment, "E|0123ABCD89ABCDEF|" + comment,
              "D|0123ABCD 89ABCDEF|" + comment, "D|02000000:ff|x", "E|03000000:0102|"});
  // Reading back answers GameShark, yet the Action Replay code keeps its blank because the written
  // directive names its family.
  EXPECT_EQ(Read(WriteMgbaCheats(list).bytes, LongCodeFamily::kGameShark), testing::Pictures(list));
}

}  // namespace
}  // namespace morvane
