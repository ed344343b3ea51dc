#include "interop/vbam_operations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/hex.h"
#include "clt/record_builder.h"
#include "codes/code_ciphers.h"
#include "codes/codebreaker_cipher.h"
#include "codes/key_change.h"
#include "codes/tea_cipher.h"
#include "interop/vbam_clt.h"
#include "support/list_fixture.h"
#include "support/peer_fixture.h"

namespace morvane {
namespace {

// What VBA-M's engine reads of one record: the operation number, the address and the value,
// and the raw address where an operation reads it (the data lines of group writes, additions,
// slides and ROM patches; the line count of a GameShark E code).
struct Expected {
  std::int32_t size;
  std::uint32_t address;
  std::uint32_t value;
  std::optional<std::uint32_t> raw = std::nullopt;
};

// A code as lines in the table's notation: "raw" and "cb" lines as typed (no seed before
// them); "gs" and "ar" lines as their plain words "AAAAAAAA:VVVVVVVV", typed under the
// devices' own keys; "gsk" under the GameShark keys DEADFACE 00001234 sets, "cbk" under the
// CodeBreaker seed 91234567 89AB.
struct Case {
  std::string name;
  std::vector<std::string> lines;
  std::vector<Expected> records;
};

constexpr CodeBreakerPair kSeed{0x91234567u, 0x89ABu};

std::string Typed(std::string_view line) {
  const std::string_view family = line.substr(0, line.find(' '));
  const std::string_view words = line.substr(family.size() + 1);
  if (family == "gs") return VbaToGs(words);
  if (family == "ar") return VbaToAr3(words);
  if (family == "gsk") {
    const CodePair plain{HexValue(words.substr(0, 8)), HexValue(words.substr(9))};
    const CodePair typed = TeaEncrypt(plain, GameSharkKeysAfter(0x1234));
    return HexUpper(typed.a, 8) + HexUpper(typed.b, 8);
  }
  if (family == "cbk") {
    const CodeBreakerPair plain{HexValue(words.substr(0, 8)),
                                static_cast<std::uint16_t>(HexValue(words.substr(9)))};
    const CodeBreakerPair typed = EncryptCodeBreaker(plain, CodeBreakerKeysFrom(kSeed));
    return HexUpper(typed.a, 8) + " " + HexUpper(typed.b, 4);
  }
  return std::string(words);
}

// VBA-M's code kind of a line: a raw code carries its operation there.
std::int32_t CodeOf(std::string_view line, std::int32_t size) {
  if (line.starts_with("raw")) return size;
  if (line.starts_with("gs")) return kVbamGameShark;
  if (line.starts_with("ar")) return kVbamActionReplay3;
  return kVbamCodeBreaker;
}

// The Action Replay v3 address word of type `type` aiming at `address`: the type in bits 25
// to 31 (its bit 7 in bit 24), the memory area in bits 20 to 23, the offset in bits 0 to 17.
std::string ArLine(std::uint32_t type, std::uint32_t address, std::uint32_t value) {
  const std::uint32_t word = ((type & 0x7Fu) << 25) | ((type & 0x80u) << 17) |
                             ((address >> 4) & 0x00F00000u) | (address & 0x3FFFFu);
  return "ar " + HexUpper(word, 8) + ":" + HexUpper(value, 8);
}

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      // VBA raw
      {"raw 8-bit", {"raw 02000000:12"}, {{0, 0x02000000, 0x12}}},
      {"raw 16-bit into ROM", {"raw 08000384:1234"}, {{114, 0x08000384, 0x1234}}},
      {"raw 32-bit into ROM", {"raw 08000384:12345678"}, {{115, 0x08000384, 0x12345678}}},
      // GameShark v1/v2
      {"GS 0 write 8", {"gs 02001234:000000AB"}, {{0, 0x02001234, 0xAB}}},
      {"GS 1 write 16", {"gs 12001234:0000ABCD"}, {{1, 0x02001234, 0xABCD}}},
      {"GS 2 write 32", {"gs 22001234:12345678"}, {{2, 0x02001234, 0x12345678}}},
      {"GS 3 group write",
       {"gs 30000004:000000FF", "gs 02000010:02000020", "gs 02000030:02000040"},
       {{103, 0x00000004, 0xFF},
        {0, 0x02000010, 0x02000020, 0x02000010},
        {0, 0x02000030, 0x02000040, 0x02000030}}},
      {"GS 3 add 8", {"gs 30100005:02001000"}, {{42, 0x02001000, 5}}},
      {"GS 3 subtract 8", {"gs 30200005:02001000"}, {{42, 0x02001000, 0xFFFFFFFB}}},
      {"GS 3 add 16", {"gs 30301234:02001000"}, {{42, 0x02001000, 0x1234}}},
      {"GS 3 subtract 16", {"gs 30401234:02001000"}, {{42, 0x02001000, 0xFFFFEDCC}}},
      {"GS 3 add from the data line",
       {"gs 30500000:02001000", "gs 00000010:00000000"},
       {{104, 0x00500000, 0x02001000}, {0, 0x10, 0, 0x10}}},
      {"GS 3 subtract the data line",
       {"gs 30600000:02001000", "gs 00000010:00000000"},
       {{105, 0x00600000, 0x02001000}, {0, 0x10, 0, 0x10}}},
      {"GS 6 ROM patch", {"gs 60000192:00001234"}, {{3, 0x00000324, 0x1234}}},
      {"GS 8 button 8", {"gs 82101234:000000AB"}, {{4, 0x02001234, 0xAB}}},
      {"GS 8 button 16", {"gs 82201234:0000ABCD"}, {{5, 0x02001234, 0xABCD}}},
      {"GS 8 button 32 (the device writes 0)", {"gs 82401234:12345678"}, {{6, 0x02001234, 0}}},
      {"GS 8 slow-down", {"gs 80F00000:00000005"}, {{31, 0, 5}}},
      {"GS D0 if =", {"gs D2001234:00001234"}, {{8, 0x02001234, 0x1234}}},
      {"GS D1 if not =", {"gs D2001234:00101234"}, {{10, 0x02001234, 0x1234}}},
      {"GS D2 if at most", {"gs D2001234:00201234"}, {{106, 0x02001234, 0x1234}}},
      {"GS D3 if at least", {"gs D2001234:00301234"}, {{107, 0x02001234, 0x1234}}},
      {"GS E0 lines if =", {"gs E0021234:02001000"}, {{108, 0x02001000, 0x1234, 0xE0021234}}},
      {"GS E1 lines if not =", {"gs E0021234:12001000"}, {{109, 0x02001000, 0x1234, 0xE0021234}}},
      {"GS E2 lines if at most", {"gs E0021234:22001000"}, {{110, 0x02001000, 0x1234, 0xE0021234}}},
      {"GS E3 lines if at least",
       {"gs E0021234:32001000"},
       {{111, 0x02001000, 0x1234, 0xE0021234}}},
      {"GS F master", {"gs F80001A4:00001234"}, {{112, 0x080001A4, 0x1234}}},
      {"GS DEADFACE, then a line under the new keys",
       {"gs DEADFACE:00001234", "gsk 12001234:0000ABCD"},
       {{-1, 0xDEADFACE, 0x1234}, {1, 0x02001234, 0xABCD}}},
      {"GS game id", {"gs 12345678:001DC0DE"}, {{-1, 0x02345678, 0x001DC0DE}}},
      // Action Replay v3: the lines of address word 0
      {"AR slide 8",
       {"ar 00000000:80201234", "ar 00000063:01020004"},
       {{16, 0, 0x02001234}, {23, 0x63, 0x01020004, 0x63}}},
      {"AR slide 16",
       {"ar 00000000:82201234", "ar 00000063:01020004"},
       {{17, 0, 0x02001234}, {23, 0x63, 0x01020004, 0x63}}},
      {"AR slide 32",
       {"ar 00000000:84201234", "ar 00000063:01020004"},
       {{18, 0, 0x02001234}, {23, 0x63, 0x01020004, 0x63}}},
      {"AR button 8",
       {"ar 00000000:10201234", "ar 000000AB:00000000"},
       {{12, 0, 0x02001234}, {23, 0xAB, 0}}},
      {"AR button 16",
       {"ar 00000000:12201234", "ar 0000ABCD:00000000"},
       {{13, 0, 0x02001234}, {23, 0xABCD, 0}}},
      {"AR button 32",
       {"ar 00000000:14201234", "ar 00001234:00000000"},
       {{14, 0, 0x02001234}, {23, 0x1234, 0}}},
      {"AR slow-down", {"ar 00000000:08000005"}, {{31, 0, 5}}},
      {"AR ROM patch 1",
       {"ar 00000000:18000192", "ar 00001234:00000000"},
       {{15, 0, 0x192}, {23, 0x1234, 0, 0x1234}}},
      {"AR ROM patch 2",
       {"ar 00000000:1A000192", "ar 00001234:00000000"},
       {{100, 0, 0x192}, {23, 0x1234, 0, 0x1234}}},
      {"AR ROM patch 3",
       {"ar 00000000:1C000192", "ar 00001234:00000000"},
       {{101, 0, 0x192}, {23, 0x1234, 0, 0x1234}}},
      {"AR ROM patch 4",
       {"ar 00000000:1E000192", "ar 00001234:00000000"},
       {{102, 0, 0x192}, {23, 0x1234, 0, 0x1234}}},
      {"AR end", {"ar 00000000:40000000"}, {{77, 0, 0}}},
      {"AR master C4", {"ar C4000180:00000000"}, {{112, 0x08000180, 0}}},
      {"AR master C5", {"ar C5000180:00000000"}, {{112, 0x09000180, 0}}},
      {"AR game id", {"ar 12345678:001DC0DE"}, {{-1, 0x02345678, 0x001DC0DE}}},
      {"AR DEADFACE", {"ar DEADFACE:00001234"}, {{-1, 0xDEADFACE, 0x1234}}},
      // CodeBreaker
      {"CB 0 game id", {"cb 0000ABCD 0008"}, {{-1, 0x0000ABCD, 0x0008}}},
      {"CB 1 hook", {"cb 1000019A 0007"}, {{112, 0x0800019A, 0x0007}}},
      {"CB 2 or", {"cb 22001235 0F00"}, {{33, 0x02001234, 0x0F00}}},
      {"CB 3 write 8", {"cb 32001235 00AB"}, {{0, 0x02001235, 0xAB}}},
      {"CB 4 slide",
       {"cb 42001234 0001", "cb 00010003 0002"},
       {{9, 0x02001234, 1}, {-1, 0x00010003, 2}}},
      {"CB 5 super",
       {"cb 52001234 0002", "cb 11223344 5566"},
       {{36, 0x02001234, 2}, {-1, 0x11223344, 0x5566}}},
      {"CB 6 and", {"cb 62001234 00FF"}, {{11, 0x02001234, 0xFF}}},
      {"CB 7 if =", {"cb 72001234 0001"}, {{8, 0x02001234, 1}}},
      {"CB 8 write 16", {"cb 82001235 1234"}, {{1, 0x02001234, 0x1234}}},
      {"CB A if not =", {"cb A2001234 0001"}, {{10, 0x02001234, 1}}},
      {"CB B if greater", {"cb B2001234 0001"}, {{35, 0x02001234, 1}}},
      {"CB C if less", {"cb C2001234 0001"}, {{34, 0x02001234, 1}}},
      {"CB D buttons", {"cb D0000020 0001"}, {{7, 0x20, 1}}},
      {"CB E add, negative", {"cb E2001234 FFFF"}, {{32, 0x02001234, 0xFFFFFFFF}}},
      {"CB E add 32 bits", {"cb E2001235 0010"}, {{32, 0x02001235, 0x10}}},
      {"CB F if and", {"cb F2001234 0001"}, {{50, 0x02001234, 1}}},
      {"CB seed, then a line under it",
       {"cb 91234567 89AB", "cbk 82001234 1234"},
       {{-1, 0x01234567, 0x89AB}, {1, 0x02001234, 0x1234}}},
  };

  // Action Replay v3 lines whose address word names memory, by type: writes, conditions on
  // the next line, the next two lines and all following lines (=, not =, signed <, signed >,
  // unsigned <, unsigned >, and; 8, 16 and 32 bits each), the skips, pointer writes, adds
  // and I/O writes.
  struct ArType {
    std::uint32_t type;
    std::int32_t size;
  };
  const ArType ar_types[] = {
      {0x00, 23}, {0x01, 24}, {0x02, 2},                                       // writes
      {0x04, 19}, {0x05, 8},  {0x06, 20}, {0x08, 21}, {0x09, 10}, {0x0A, 22},  // next
      {0x0C, 63}, {0x0D, 64}, {0x0E, 65}, {0x10, 66}, {0x11, 67}, {0x12, 68},  // line
      {0x14, 43}, {0x15, 44}, {0x16, 45}, {0x18, 46}, {0x19, 47}, {0x1A, 48},  //
      {0x1C, 49}, {0x1D, 50}, {0x1E, 51},                                      //
      {0x24, 25}, {0x25, 26}, {0x26, 27}, {0x28, 28}, {0x29, 29}, {0x2A, 30},  // next
      {0x2C, 69}, {0x2D, 70}, {0x2E, 71}, {0x30, 72}, {0x31, 73}, {0x32, 74},  // two
      {0x34, 52}, {0x35, 53}, {0x36, 54}, {0x38, 55}, {0x39, 56}, {0x3A, 57},  // lines
      {0x3C, 58}, {0x3D, 59}, {0x3E, 60},                                      //
      {0x44, 78}, {0x45, 79}, {0x46, 80}, {0x48, 81}, {0x49, 82}, {0x4A, 83},  // all
      {0x4C, 84}, {0x4D, 85}, {0x4E, 86}, {0x50, 87}, {0x51, 88}, {0x52, 89},  // lines
      {0x54, 90}, {0x55, 91}, {0x56, 92}, {0x58, 93}, {0x59, 94}, {0x5A, 95},  //
      {0x5C, 96}, {0x5D, 97}, {0x5E, 98},                                      //
      {0x07, 61}, {0x27, 62}, {0x47, 99},                                      // skips
      {0x20, 37}, {0x21, 38}, {0x22, 39}, {0x40, 40}, {0x41, 41}, {0x42, 42},  //
  };
  for (const ArType& t : ar_types) {
    cases.push_back({"AR type " + HexUpper(t.type, 2),
                     {ArLine(t.type, 0x02001234, 0x63)},
                     {{t.size, 0x02001234, 0x63}}});
  }
  cases.push_back({"AR I/O 16", {ArLine(0x63, 0x04, 0x1234)}, {{75, 0x04, 0x1234}}});
  cases.push_back({"AR I/O 32", {ArLine(0xE3, 0x04, 0x1234)}, {{76, 0x04, 0x1234}}});
  return cases;
}

// Each code type, typed as a device's lines: the records Morvane writes for VBA-M carry the
// operation and the words VBA-M's own cheat functions give those lines, and read back to the
// same rows; the records VBA-M itself writes for them read back to the same rows too.
TEST(VbamOperations, EveryCodeTypeGetsVbamsOperation) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lines.size(), c.records.size());
    std::vector<std::string> pictures;
    std::vector<CheatRow> rows;
    std::vector<testing::VbamRecord> vbam_written;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const std::string typed = Typed(c.lines[i]);
      pictures.push_back("E|" + typed + "|");
      rows.push_back({std::string(kMarkEnabled), typed, ""});
      const Expected& e = c.records[i];
      std::string kept = typed;  // VBA-M keeps an AR v3 code without its blank
      if (kept.size() == 17 && kept[8] == ' ') kept.erase(8, 1);
      vbam_written.push_back({CodeOf(c.lines[i], e.size), 1, kept, "", e.size,
                              e.raw.value_or(e.address), e.address, e.value});
    }
    CheatList list;
    testing::FillRows(list, rows);
    const ImageBuild build = BuildImage(list, BuildMode::kFile);
    ASSERT_TRUE(build.built());
    const std::string bytes = EncodeVbamList(build.image, list);

    const std::vector<VbamRecordFields> records = ReadVbamRecords(bytes);
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(c.lines[i]);
      const VbamOperation& got = records[i].operation;
      const Expected& e = c.records[i];
      EXPECT_EQ(got.code, CodeOf(c.lines[i], e.size));
      EXPECT_EQ(got.size, e.size);
      EXPECT_EQ(got.address, e.address) << HexUpper(got.address, 8);
      EXPECT_EQ(got.value, e.value) << HexUpper(got.value, 8);
      if (e.raw) {
        EXPECT_EQ(got.rawaddress, *e.raw) << HexUpper(got.rawaddress, 8);
      }
      EXPECT_EQ(records[i].old_value, 0u);
    }

    std::vector<std::string> back;
    for (const CheatRow& row : ReadVbamList(bytes)) back.push_back(testing::PictureOf(row));
    EXPECT_EQ(back, pictures);
    back.clear();
    for (const CheatRow& row : ReadVbamList(testing::VbamListBytes(vbam_written))) {
      back.push_back(testing::PictureOf(row));
    }
    EXPECT_EQ(back, pictures);
  }
}

}  // namespace
}  // namespace morvane
