/*
 * Tests the commands that rewrite a Document's cheat list. CodeInFamily re-spells a code's digits
 * in another family's form, or returns nothing when the digits don't fit that form.
 * StoreInLikelyFamily rewrites the chosen rows that carry warnings. StoreCodeBreakerDecrypted
 * stores seeded CodeBreaker rows decrypted and frees the seed rows. Each command test checks the
 * texts afterwards and the verdicts they now give, then checks that one Undo restores the list.
 */
#include "codes/doctor_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

TEST(DoctorCommandsTest, CodeInFamilyKeepsTheDigits) {
  struct Case {
    const char* code;
    CodeFamily family;
    std::optional<std::string> result;
  };
  // Only the separator changes and the digits keep their case, so "0123abcd" stays lower case. An
  // 8+4 code has too few digits for the 16-digit GameShark form, and a 2-digit value cannot fill
  // the 4-digit CodeBreaker word, so those cases give nullopt.
  const Case cases[] = {
      {"0123abcd89ABCDEF", CodeFamily::kActionReplay3, "0123abcd 89ABCDEF"},
      {"0123ABCD 89ABCDEF", CodeFamily::kGameShark, "0123ABCD89ABCDEF"},
      {"0123ABCD 89ABCDEF", CodeFamily::kVbaRaw, "0123ABCD:89ABCDEF"},
      {"0123ABCD:89ABCDEF", CodeFamily::kGameShark, "0123ABCD89ABCDEF"},
      {"22001000:0001", CodeFamily::kCodeBreaker, "22001000 0001"},
      {"02001000 1234", CodeFamily::kVbaRaw, "02001000:1234"},
      {"02001000 1234", CodeFamily::kGameShark, std::nullopt},
      {"02001000:12", CodeFamily::kCodeBreaker, std::nullopt},
      {"02001000:12", CodeFamily::kNone, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CodeInFamily(c.code, c.family), c.result);
  }
}

TEST(DoctorCommandsTest, StoreInLikelyFamilyChangesTheChosenWarnedRowsInOneStep) {
  const CodePair ar = TeaEncrypt({0x00201234, 0xFF}, kActionReplay3Key);
  const CodePair gs = TeaEncrypt({0x02001234, 0xFF}, kGameSharkKey);
  const std::string ar_as_gs = Hex8(ar.a) + Hex8(ar.b);
  const std::string gs_as_ar = Hex8(gs.a) + " " + Hex8(gs.b);
  Document doc;
  doc.list = ListOf({"E|" + ar_as_gs + "|a", "E|" + gs_as_ar + "|b", "E|22001000:0001|c",
                     "D|02001000 1234|d", "E|02000000:01|e"});
  const CheatList before = doc.list;

  // Row 1 has a warning but is not chosen, and row 5 is chosen but has none, so only rows 2, 3 and
  // 4 change, which makes 3; the off row 4 is changed too.
  EXPECT_EQ(StoreInLikelyFamily(doc, {2, 3, 4, 5}), 3);
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{
                                    "E|" + ar_as_gs + "|a", "E|" + Hex8(gs.a) + Hex8(gs.b) + "|b",
                                    "E|22001000 0001|c", "D|02001000:1234|d", "E|02000000:01|e"}));
  for (const RowVerdict& row : ListVerdicts(doc.list)) {
    if (row.row != 1) {
      EXPECT_TRUE(row.verdict.warnings.empty()) << row.row;
    }
  }
  // All three changes form one undo step, so a single Undo brings back the exact texts.
  ASSERT_TRUE(Undo(doc));
  EXPECT_TRUE(doc.list.SameTexts(before));
}

// The CodeBreaker rows a seed encrypts are stored decrypted and the seed rows freed, so the
// list reads the same without any seed.
TEST(DoctorCommandsTest, StoreCodeBreakerDecryptedDropsTheSeeds) {
  const CodeBreakerKeys first = CodeBreakerKeysFrom({0x9123DEAD, 0x1234});
  const CodeBreakerKeys second = CodeBreakerKeysFrom({0x9ABCDEF0, 0x5678});
  const auto cb = [](std::uint32_t a, std::uint16_t b, const CodeBreakerKeys& keys) {
    const CodeBreakerPair code = EncryptCodeBreaker({a, b}, keys);
    return Hex8(code.a) + " " + HexUpper(code.b, 4);
  };
  Document doc;
  doc.list = ListOf({"E|32001000 00ff|plain", "E|9123DEAD 1234|seed",
                     "D|" + cb(0x83001000, 0x270F, first) + "|x", "E|02000000:01|raw",
                     "E|" + cb(0x9ABCDEF0, 0x5678, first) + "|seed 2",
                     "E|" + cb(0x42001000, 0x0001, second) + "|slide",
                     "E|" + cb(0x00010003, 0x0002, second) + "|slide"});
  const CheatList before = doc.list;

  // The two seed rows are freed (printed as "") and the three rows they encrypt are stored
  // decrypted, which makes 5. Row 1 comes before any seed and keeps its lower-case "00ff"
  // untouched. The off row 3 is decrypted as well.
  EXPECT_EQ(StoreCodeBreakerDecrypted(doc), 5);
  EXPECT_EQ(Pictures(doc.list),
            (std::vector<std::string>{"E|32001000 00ff|plain", "", "D|83001000 270F|x",
                                      "E|02000000:01|raw", "", "E|42001000 0001|slide",
                                      "E|00010003 0002|slide"}));
  std::vector<std::string> kinds;
  for (const RowVerdict& row : ListVerdicts(doc.list)) {
    kinds.push_back(std::string(KindWord(row.verdict.kind)));
  }
  // Only 5 verdicts remain because freed rows are skipped, and the last row still reads as the
  // slide's data line without any seed.
  EXPECT_EQ(kinds, (std::vector<std::string>{"write8", "write16", "write8", "slide", "data"}));
  ASSERT_TRUE(Undo(doc));
  EXPECT_TRUE(doc.list.SameTexts(before));
}

}  // namespace
}  // namespace morvane
