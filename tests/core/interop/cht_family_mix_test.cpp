/*
 * Tests RewriteLaterLongCodesAsCodeBreaker, which keeps the long-code family of the first 16-digit
 * row. It rewrites the other family's plain 8- and 16-bit RAM stores as CodeBreaker codes and
 * returns how many rows it changed. Gs and Ar encrypt plain address/value pairs, Gs writing the
 * halves with no separator and Ar with a blank, so each row has its family's own form.
 */
#include "interop/cht_family_mix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/hex.h"
#include "codes/code_doctor.h"
#include "codes/codebreaker_cipher.h"
#include "codes/tea_cipher.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::Pictures;

std::string Gs(std::uint32_t a, std::uint32_t b) {
  const CodePair code = TeaEncrypt({a, b}, kGameSharkKey);
  return HexUpper(code.a, 8) + HexUpper(code.b, 8);
}
std::string Ar(std::uint32_t a, std::uint32_t b) {
  const CodePair code = TeaEncrypt({a, b}, kActionReplay3Key);
  return HexUpper(code.a, 8) + " " + HexUpper(code.b, 8);
}

// The family of the first 16-digit row stays; the other's plain 8- and 16-bit RAM stores
// become CodeBreaker codes, and nothing else changes.
TEST(ChtFamilyMixTest, TheLaterFamilysRamStoresBecomeCodeBreakerCodes) {
  Document doc;
  doc.list = ListOf({
      "E|02000000:01|raw",
      "E|" + Ar(0x00201234, 0x000000FF) + "|first family: stays",
      "E|" + Gs(0x02001234, 0x000000FF) + "|8 bits",
      "D|" + Gs(0x13001000, 0x0000270F) + "|16 bits",
      "E|" + Gs(0x22001000, 0x12345678) + "|32 bits: stays",
      "E|" + Gs(0x08001000, 0x00000001) + "|ROM: stays",
      "E|" + Gs(0xD2001000, 0x00000001) + "|condition: stays",
      "E|" + Ar(0x00201234, 0x000003FF) + "|repeated: stays",
  });
  const CheatList before = doc.list;
  // Ar comes first, so only the two Gs RAM stores are rewritten. The 32-bit, ROM and condition
  // rows stay, and so does the repeated Ar row.
  EXPECT_EQ(RewriteLaterLongCodesAsCodeBreaker(doc), 2);
  std::vector<std::string> expected = Pictures(before);
  expected[2] = "E|32001234 00FF|8 bits";
  expected[3] = "D|83001000 270F|16 bits";
  EXPECT_EQ(Pictures(doc.list), expected);
  ASSERT_TRUE(Undo(doc));
  // A single Undo brings back every row text from before the rewrite.
  EXPECT_TRUE(doc.list.SameTexts(before));
}

// Under a CodeBreaker seed the new codes are encrypted, so they read as meant.
TEST(ChtFamilyMixTest, CodesUnderASeedAreEncrypted) {
  Document doc;
  doc.list = ListOf({"E|" + Gs(0x02001234, 0x000000FF) + "|", "E|9123DEAD 1234|seed",
                     "E|" + Ar(0x02301000, 0x0000270F) + "|"});
  // The Gs row fixes the family. The 9123DEAD seed sits before the Ar store, so the rewritten row
  // 3 is stored encrypted, and only its verdict's plain text reads 83001000 270F.
  EXPECT_EQ(RewriteLaterLongCodesAsCodeBreaker(doc), 1);
  EXPECT_NE(doc.list.Row(3).code, "83001000 270F");
  const std::optional<CodeVerdict> verdict = RowVerdictOf(doc.list, 3);
  ASSERT_TRUE(verdict);
  EXPECT_EQ(verdict->plain, "83001000 270F");
}

}  // namespace
}  // namespace morvane
