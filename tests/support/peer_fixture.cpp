/*
 * Builds VBA-M cheat list bytes by hand: a 12-byte header of three little-endian words, then one
 * 84-byte record per cheat. It also holds sample VBA-M and RetroArch files for the loader tests.
 */
#include "support/peer_fixture.h"

#include "base/text_encoding.h"

namespace morvane::testing {

namespace {

void PutI32(std::string& bytes, std::size_t at, std::int32_t v) {
  for (std::size_t i = 0; i < 4; ++i) {
    // Writes low byte first whatever the host order: 0x01020304 is stored as 04 03 02 01.
    bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  }
}

}  // namespace

std::string VbamListBytes(const std::vector<VbamRecord>& records) {
  // Zero filling leaves every unwritten field and the tail of each text NUL. Two records take 12 +
  // 2 × 84 = 180 bytes.
  std::string bytes(12 + 84 * records.size(), '\0');
  PutI32(bytes, 0, 1);
  PutI32(bytes, 4, 1);
  PutI32(bytes, 8, static_cast<std::int32_t>(records.size()));
  for (std::size_t n = 0; n < records.size(); ++n) {
    const std::size_t at = 12 + n * 84;
    PutI32(bytes, at, records[n].kind);
    PutI32(bytes, at + 4, records[n].size);
    bytes[at + 12] = records[n].enabled;
    PutI32(bytes, at + 16, static_cast<std::int32_t>(records[n].rawaddress));
    PutI32(bytes, at + 20, static_cast<std::int32_t>(records[n].address));
    PutI32(bytes, at + 24, static_cast<std::int32_t>(records[n].value));
    // The code field covers offsets 32 to 51 of the record and the comment 52 to 83. A code must
    // therefore fit in 20 bytes and a comment in 32 to stay inside their fields.
    bytes.replace(at + 32, records[n].code.size(), records[n].code);
    bytes.replace(at + 52, records[n].comment.size(), records[n].comment);
  }
  return bytes;
}

std::string VbamSampleList() {
  return VbamListBytes({
      {-1, 1, "02000000:ff", "無限HP"},
      // Ten three-byte characters and the first byte of an eleventh: 31 bytes.
      {257, 0, "0123ABCD89ABCDEF", "アイテム全部所持済み\xE3"},
      {512, 2, "82025840 03E7", Utf8ToCp932("お金")},
  });
}

const std::string_view kChtSample =
    "cheats = 5\r\n"
    "\r\n"
    "cheat0_desc = \"Infinite HP\"\r\n"
    "cheat0_code = \"82025840+03E7+82025842+03E7\"\r\n"
    "cheat0_enable = false\r\n"
    "\r\n"
    "cheat1_desc = \"Have Item #1 (set X)\"\r\n"
    "cheat1_code = \"320232DA+000X\"\r\n"
    "cheat1_enable = true\r\n"
    "\r\n"
    "cheat2_desc = \"Master Code\"\r\n"
    "cheat2_code = \"N/A\"\r\n"
    "cheat2_enable = 1\r\n"
    "\r\n"
    "cheat3_desc = \"体力 最大\"\r\n"
    "cheat3_code = \"3300075C+00??\"\r\n"
    "\r\n"
    "cheat4_desc = \"Max Money\"\r\n"
    "cheat4_code = \"0123ABCD+89ABCDEF\"\r\n"
    "cheat4_enable = true\r\n";

}  // namespace morvane::testing
