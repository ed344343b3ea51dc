/*
 * Tests the code doctor by building cheat lists with ListOf from "state|code|note" rows and
 * comparing each row's verdict, flattened to one pipe-separated string. Gs, Ar and Cb encrypt
 * plain words with each device's cipher and spell them in that device's form, so the doctor must
 * decrypt them back. Picture and Pictures let a whole list be checked in one comparison. The tests
 * cover reading each family, skipped rows, CodeBreaker seeds that carry down the list, two-line
 * codes, key-change lines, every warning, the mixed-family list warning and single code-box lines.
 */
#include "codes/code_doctor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/hex.h"
#include "base/text_encoding.h"
#include "codes/codebreaker_cipher.h"
#include "codes/key_change.h"
#include "codes/tea_cipher.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;

// Upper case and zero-padded to 8 digits, so 0xFF becomes 000000FF, the spelling the verdicts
// print.
std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

// Codes as the devices' own tools publish them: plain words encrypted.
std::string Gs(std::uint32_t a, std::uint32_t b, const TeaKey& key = kGameSharkKey) {
  // The two words are joined with no separator into 16 digits, the GameShark form; Ar's single
  // space is what makes the doctor read a code as Action Replay v3.
  const CodePair code = TeaEncrypt({a, b}, key);
  return Hex8(code.a) + Hex8(code.b);
}
std::string Ar(std::uint32_t a, std::uint32_t b, const TeaKey& key = kActionReplay3Key) {
  const CodePair code = TeaEncrypt({a, b}, key);
  return Hex8(code.a) + " " + Hex8(code.b);
}
std::string Cb(std::uint32_t a, std::uint16_t b, const CodeBreakerKeys& keys) {
  // The CodeBreaker second word is 16 bits, so it prints as 4 digits after a space.
  const CodeBreakerPair code = EncryptCodeBreaker({a, b}, keys);
  return Hex8(code.a) + " " + HexUpper(code.b, 4);
}

// "family|plain|kind|address|width|value|region|likely|warnings", as check prints the fields.
std::string Picture(const CodeVerdict& v) {
  // Warnings are joined by commas in verdict order, so the expected strings also pin the order of
  // the warnings.
  std::string warnings;
  for (CodeWarning w : v.warnings)
    warnings += (warnings.empty() ? "" : ",") + std::string(WarningWord(w));
  // An absent address, width or value prints as an empty field, so a code that writes nothing
  // looks like "||||none".
  return std::string(FamilyWord(v.family)) + "|" + v.plain + "|" + std::string(KindWord(v.kind)) +
         "|" + AddressText(v) + "|" + (v.width ? std::to_string(v.width) : "") + "|" +
         ValueText(v) + "|" + std::string(RegionWord(v.region)) + "|" +
         std::string(FamilyWord(v.likely)) + "|" + warnings;
}

std::vector<std::string> Pictures(const CheatList& list) {
  std::vector<std::string> pictures;
  // Each picture is prefixed with its 1-based list row, so rows that ListVerdicts skips show up as
  // gaps in the numbering.
  for (const RowVerdict& row : ListVerdicts(list)) {
    pictures.push_back(std::to_string(row.row) + ":" + Picture(row.verdict));
  }
  return pictures;
}

TEST(CodeDoctorTest, EachFamilyIsReadAsItsDeviceReadsIt) {
  const CheatList list = ListOf({
      "E|02000000:ff|raw 8",
      "E|03001234:270f|raw 16",
      "D|02000000:12345678|raw 32",
      "E|" + Gs(0x02001234, 0xFF) + "|gs",
      "E|" + Ar(0x02201234, 0x270F) + "|ar3",
      "E|83001000 270F|cb",
      "E|0200000X:00FF|placeholder",
  });
  // Row 5's word 02201234 holds the 16-bit type 0x02000000 plus 00201234, whose bits 20-23 carry
  // address bits 24-27, giving 02001234. Row 6 takes its type from the top digit (8) and its
  // address from the rest. The 'X' in row 7 is not a hex digit, so that row matches no family and
  // every field is empty.
  EXPECT_EQ(Pictures(list), (std::vector<std::string>{
                                "1:vba|02000000:FF|write8|02000000|8|FF|ewram|vba|",
                                "2:vba|03001234:270F|write16|03001234|16|270F|iwram|vba|",
                                "3:vba|02000000:12345678|write32|02000000|32|12345678|ewram|vba|",
                                "4:gs|02001234 000000FF|write8|02001234|8|FF|ewram|gs|",
                                "5:ar3|02201234 0000270F|write16|02001234|16|270F|ewram|ar3|",
                                "6:cb|83001000 270F|write16|03001000|16|270F|iwram|cb|",
                                "7:none||unknown||||none|none|",
                            }));
}

// Free rows and empty codes are left out; every other row counts, on or off.
TEST(CodeDoctorTest, FreeRowsAndEmptyCodesAreLeftOut) {
  // Row 2 is empty and row 3 is off with no code text, so only rows 1 and 4 get verdicts; the
  // numbering still follows list positions.
  CheatList list = ListOf({"E|02000000:01|", "", "D||comment only", "E|02000001:01|"});
  const std::vector<RowVerdict> verdicts = ListVerdicts(list);
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_EQ(verdicts[0].row, 1);
  EXPECT_EQ(verdicts[1].row, 4);
  // RowVerdictOf returns an empty optional for skipped rows and, for a row that counts, the same
  // verdict as ListVerdicts.
  EXPECT_FALSE(RowVerdictOf(list, 2));
  EXPECT_FALSE(RowVerdictOf(list, 3));
  EXPECT_EQ(Picture(*RowVerdictOf(list, 4)), Picture(verdicts[1].verdict));
}

// The CodeBreaker seed as mGBA reads it: the first type-9 line sets it, every later CodeBreaker
// line is decrypted first, a decrypted type-9 line sets a new one, and off rows count too.
TEST(CodeDoctorTest, CodeBreakerSeedsHoldToTheEndOfTheList) {
  const CodeBreakerKeys first = CodeBreakerKeysFrom({0x9123DEAD, 0x1234});
  const CodeBreakerKeys second = CodeBreakerKeysFrom({0x9ABCDEF0, 0x5678});
  const CheatList list = ListOf({
      "E|32001000 00FF|before the seed",
      "E|9123DEAD 1234|seed",
      // mGBA 0.10.1 reads this line under that seed as a slide from 022D6FA7.
      "E|8A3F21C0 1234|mGBA's reading",
      "E|" + Cb(0x00010002, 0x0002, first) + "|slide's data",
      "D|" + Cb(0x83001000, 0x270F, first) + "|off, still decrypted",
      "E|02000000:01|another family in between",
      "E|" + Cb(0x9ABCDEF0, 0x5678, first) + "|new seed",
      "E|" + Cb(0x42001000, 0x0001, second) + "|slide",
      "E|" + Cb(0x00010003, 0x0002, second) + "|slide's data",
  });
  // Row 1 comes before any seed and is read as plain text. Row 3 decrypts under the first seed to
  // a slide whose address is not writable, and row 4 is its data. Row 5 is off but is still
  // decrypted. The VBA row 6 leaves the seed in place. Row 7 decrypts to a seed line and replaces
  // the keys used for rows 8 and 9.
  EXPECT_EQ(Pictures(list), (std::vector<std::string>{
                                "1:cb|32001000 00FF|write8|02001000|8|FF|ewram|cb|",
                                "2:cb|9123DEAD 1234|seed||||none|cb|",
                                "3:cb|422D6FA7 73D9|slide|022D6FA7|16|73D9|none|cb|not-writable",
                                "4:cb|00010002 0002|data||||none|cb|",
                                "5:cb|83001000 270F|write16|03001000|16|270F|iwram|cb|",
                                "6:vba|02000000:01|write8|02000000|8|01|ewram|vba|",
                                "7:cb|9ABCDEF0 5678|seed||||none|cb|",
                                "8:cb|42001000 0001|slide|02001000|16|0001|ewram|cb|",
                                "9:cb|00010003 0002|data||||none|cb|",
                            }));
}

// Data lines are the next lines of the same family; a line of another family ends the wait.
TEST(CodeDoctorTest, TwoLineCodesNameTheirDataLines) {
  // The AR patch waits for data, but the VBA line after it ends that wait, so the next AR line
  // reads as a plain write. The GS fill of 3 addresses takes one data line holding addresses 2 and
  // 3. The fill with bits 16-27 set takes no data line, so the line after it is a write.
  const CheatList list = ListOf({
      "E|" + Ar(0x00000000, 0x82201234) + "|AR fill",
      "E|" + Ar(0x00001234, 0x00010004) + "|its data",
      "E|" + Ar(0x00000000, 0x18001234) + "|AR patch",
      "E|02000000:01|not its data",
      "E|" + Ar(0x00201234, 0x000000FF) + "|a write again",
      "E|" + Gs(0x30000003, 0x00000063) + "|GS fill of 3 addresses",
      "E|" + Gs(0x02001000, 0x02001004) + "|addresses 2 and 3",
      "E|" + Gs(0x02001000, 0x00000001) + "|a write",
      "E|" + Gs(0x30120005, 0x00000063) + "|a misreading (bits 16-27 set) takes no data",
      "E|" + Gs(0x02001000, 0x00000001) + "|a write",
  });
  std::vector<std::string> kinds;
  for (const RowVerdict& row : ListVerdicts(list)) {
    kinds.push_back(std::string(KindWord(row.verdict.kind)));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"fill", "data", "patch", "write8", "write8", "fill",
                                             "data", "write8", "fill", "write8"}));
}

// DEADFACE lines are named as keys, and the lines after them read with the new keys.
TEST(CodeDoctorTest, KeyLinesChangeTheKeysOfTheLinesAfterThem) {
  // Each DEADFACE line's second word gives the keys that encrypt the line after it, so row 2 reads
  // correctly only if the doctor switches keys after row 1.
  const TeaKey gs_keys = GameSharkKeysAfter(0x1234);
  const TeaKey ar_keys = ActionReplayKeysAfter(0x0102);
  const CheatList list = ListOf({
      "E|" + Gs(0xDEADFACE, 0x00001234) + "|",
      "E|" + Gs(0x02001234, 0x000000FF, gs_keys) + "|",
      "E|" + Ar(0xDEADFACE, 0x00000102) + "|",
      "E|" + Ar(0x00201234, 0x000000FF, ar_keys) + "|",
  });
  EXPECT_EQ(Pictures(list), (std::vector<std::string>{
                                "1:gs|DEADFACE 00001234|keys||||none|gs|",
                                "2:gs|02001234 000000FF|write8|02001234|8|FF|ewram|gs|",
                                "3:ar3|DEADFACE 00000102|keys||||none|ar3|",
                                "4:ar3|00201234 000000FF|write8|02001234|8|FF|ewram|ar3|",
                            }));
}

TEST(CodeDoctorTest, EveryWarningHasItsCase) {
  struct Case {
    std::string code;
    std::string picture;
  };
  const std::string gs_code = Gs(0x02001234, 0x000000FF);
  const std::string ar_code = Ar(0x00201234, 0x000000FF);
  // Codes marked "ar3", "gs" or "plain" only pin the family, the likely family and the first
  // warning. Any later warnings depend on what the reading under the wrong key happens to produce.
  const std::vector<Case> cases = {
      // An Action Replay v3 code stored in the GameShark form, and the other way round.
      {ar_code.substr(0, 8) + ar_code.substr(9), "ar3"},
      {gs_code.substr(0, 8) + " " + gs_code.substr(8), "gs"},
      // A CodeBreaker OR code that the combined entry stored as a VBA raw code.
      {"22001000:0001",
       "vba|22001000:0001|write16|22001000|16|0001|none|cb|probably-cb,not-writable"},
      // Plain codes published in an encrypted form.
      {"02001234 000000FF", "plain"},
      {"02001000 1234", "cb|02001000 1234|master||||none|vba|probably-plain,master-code"},
      {"8A3F21C0 1234", "cb|8A3F21C0 1234|write16|0A3F21C0|16|1234|rom|cb|cb-no-seed,not-writable"},
      {"D0000010 0001", "cb|D0000010 0001|unknown||||none|cb|cb-no-seed,unknown-type"},
      {"08000000:12", "vba|08000000:12|write8|08000000|8|12|rom|vba|not-writable"},
      {"00001234 000A", "cb|00001234 000A|master||||none|cb|master-code"},
      {"18000100 0001", "cb|18000100 0001|hook|08000100|||rom|cb|master-code"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each case is row 1 of its own one-row list, so no seed or keys from an earlier case carry
    // over; this is why the CodeBreaker cases warn cb-no-seed.
    const CodeVerdict verdict = *RowVerdictOf(ListOf({"E|" + c.code + "|"}), 1);
    if (c.picture == "ar3") {
      EXPECT_EQ(verdict.family, CodeFamily::kGameShark);
      EXPECT_EQ(verdict.likely, CodeFamily::kActionReplay3);
      ASSERT_FALSE(verdict.warnings.empty());
      EXPECT_EQ(verdict.warnings[0], CodeWarning::kProbablyAr3);
    } else if (c.picture == "gs") {
      EXPECT_EQ(verdict.family, CodeFamily::kActionReplay3);
      EXPECT_EQ(verdict.likely, CodeFamily::kGameShark);
      ASSERT_FALSE(verdict.warnings.empty());
      EXPECT_EQ(verdict.warnings[0], CodeWarning::kProbablyGs);
    } else if (c.picture == "plain") {
      EXPECT_EQ(verdict.likely, CodeFamily::kVbaRaw);
      ASSERT_FALSE(verdict.warnings.empty());
      EXPECT_EQ(verdict.warnings[0], CodeWarning::kProbablyPlain);
    } else {
      EXPECT_EQ(Picture(verdict), c.picture);
    }
  }
}

TEST(CodeDoctorTest, MixedFamiliesCountOnlyRowsThatAreOn) {
  const std::string gs = "E|" + Gs(0x02001234, 0xFF) + "|";
  const std::string ar = Ar(0x00201234, 0xFF) + "|";
  // One GameShark row and one Action Replay row, both on, give the single mixed-families warning.
  EXPECT_EQ(ListWarningsOf(ListOf({gs, "E|" + ar})),
            std::vector<ListWarning>{ListWarning::kMixedFamilies});
  EXPECT_EQ(ListWarningWord(ListWarning::kMixedFamilies), "mixed-families");
  // With the AR row off, the list warning goes away, yet MixesLongCodeFamilies with false still
  // reports the mix. A VBA raw row next to GameShark rows is not a mix.
  EXPECT_TRUE(ListWarningsOf(ListOf({gs, "D|" + ar})).empty());
  EXPECT_TRUE(MixesLongCodeFamilies(ListOf({gs, "D|" + ar}), false));
  EXPECT_TRUE(ListWarningsOf(ListOf({gs, gs, "E|02000000:01|"})).empty());
}

TEST(CodeDoctorTest, ACodeBoxLineIsReadAsTheListsFirstCode) {
  // The full-width characters are given in code page 932 and padded with spaces and a tab; they
  // are normalized and trimmed before reading. A line read alone has no seed, so the CodeBreaker
  // line warns cb-no-seed.
  EXPECT_EQ(Picture(CodeBoxLineVerdict(Utf8ToCp932("  ０２０００００１：ａｂ\t"))),
            "vba|02000001:AB|write8|02000001|8|AB|ewram|vba|");
  EXPECT_EQ(Picture(CodeBoxLineVerdict("8A3F21C0 1234")),
            "cb|8A3F21C0 1234|write16|0A3F21C0|16|1234|rom|cb|cb-no-seed,not-writable");
  EXPECT_EQ(CodeBoxLineVerdict("HP max").family, CodeFamily::kNone);
}

}  // namespace
}  // namespace morvane
