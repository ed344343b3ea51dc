/*
 * Tests the VBA-M cheat list: a 12-byte header of three little-endian 32-bit fields (1, the type
 * and the cheat count), then 84 bytes per cheat. ProbeVbamList classifies a header against a total
 * file size, and ReadVbamList turns the records into rows. EncodeVbamList writes the records from
 * a list and the image BuildImage made from it. PutI32, GetI32 and Header let the tests set and
 * check fields by hand.
 */
#include "interop/vbam_clt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "clt/record_builder.h"
#include "support/list_fixture.h"
#include "support/peer_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;
using testing::PictureOf;

// Byte i gets bits 8i to 8i+7, so 0x02001234 is stored as 34 12 00 02. The caller must have four
// bytes in place at at.
void PutI32(std::string& bytes, std::size_t at, std::int32_t v) {
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  }
}

std::int32_t GetI32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Each byte goes through unsigned char first, so a byte of 0x80 or more is not sign-extended
    // into the upper bits.
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return static_cast<std::int32_t>(v);
}

std::string Header(std::int32_t type, std::int32_t count, std::size_t size) {
  // Only the 12 header bytes exist, since ProbeVbamList is given the claimed file size separately.
  std::string bytes(size, '\0');
  PutI32(bytes, 0, 1);
  PutI32(bytes, 4, type);
  PutI32(bytes, 8, count);
  return bytes;
}

TEST(VbamClt, ReadsAListVbamWrote) {
  const std::string bytes = testing::VbamSampleList();
  EXPECT_EQ(ProbeVbamList(bytes, bytes.size()).kind, VbamListKind::kVbam);
  std::vector<std::string> pictures;
  for (const CheatRow& row : ReadVbamList(bytes)) pictures.push_back(PictureOf(row));
  EXPECT_EQ(pictures,
            (std::vector<std::string>{"E|02000000:ff|" + Utf8ToCp932("無限HP"),
                                      "D|0123ABCD 89ABCDEF|" + Utf8ToCp932("アイテム全部所持済み"),
                                      "E|82025840 03E7|" + Utf8ToCp932("お金")}));
}

TEST(VbamClt, TheHeaderTellsTheKindOfList) {
  struct Case {
    std::string_view name;
    std::int32_t type;
    std::int32_t count;
    std::size_t size;
    VbamListKind kind;
  };
  // A size of exactly 64 bytes per cheat reads as a Game Boy list, even with 200 cheats. With 84
  // bytes per cheat, any size from 12 + count * 84 up reads as VBA-M for up to 100 cheats, and 101
  // cheats are too many. A size one byte short, a count of zero or a type of 0 falls back to the
  // classic layout.
  const Case cases[] = {
      {"Game Boy list", 1, 3, 12 + 3 * 64, VbamListKind::kGameBoy},
      {"Game Boy list of 200 cheats", 1, 200, 12 + 200 * 64, VbamListKind::kGameBoy},
      {"too many", 1, 101, 12 + 101 * 84, VbamListKind::kTooMany},
      {"VBA-M list with bytes after it", 1, 3, 12 + 3 * 84 + 5, VbamListKind::kVbam},
      {"100 cheats in 8412 bytes", 1, 100, 8412, VbamListKind::kVbam},
      {"short VBA-M list", 1, 3, 12 + 3 * 84 - 1, VbamListKind::kClassic},
      {"no cheat", 1, 0, 8012, VbamListKind::kClassic},
      {"classic layout", 0, 3, 8012, VbamListKind::kClassic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Header(c.type, c.count, 12);
    EXPECT_EQ(ProbeVbamList(bytes, c.size).kind, c.kind);
  }
}

// What a VBA-M list cannot carry: comments past 31 bytes of UTF-8 (cut on a character
// boundary), bytes of a comment that are no code page 932 (written as U+FFFD, read back as
// "?"), free rows between entries (closed up by the record builder before it writes).
TEST(VbamClt, WritesTheType1Layout) {
  const std::string long_comment = Utf8ToCp932("アイテム全部所持済みです");  // 36 bytes in UTF-8
  const CheatList list =
      ListOf({"E|32001234 00ff|" + long_comment, "D|0123ABCD 89ABCDEF|" + Utf8ToCp932("お金")});
  // The image must build in file mode before the list can be encoded.
  const ImageBuild build = BuildImage(list, BuildMode::kFile);
  ASSERT_TRUE(build.built());
  const std::string bytes = EncodeVbamList(build.image, list);
  // Two cheats give the 12-byte header plus two 84-byte records.
  ASSERT_EQ(bytes.size(), 12u + 2 * 84);
  EXPECT_EQ(GetI32(bytes, 0), 1);
  EXPECT_EQ(GetI32(bytes, 4), 1);
  EXPECT_EQ(GetI32(bytes, 8), 2);
  const std::size_t first = 12;
  // The test fixes these fields of the first record: a 32-bit field at 0, a byte at 12, the
  // address at 16 and 20, the value at 24, the code text with its NUL at 32, and a 32-byte comment
  // at 52 that runs to the record's end.
  EXPECT_EQ(GetI32(bytes, first + 0), 512);
  EXPECT_EQ(bytes[first + 12], 1);
  // The address stands at 16 as well as at 20.
  EXPECT_EQ(GetI32(bytes, first + 16), 0x02001234);
  EXPECT_EQ(GetI32(bytes, first + 20), 0x02001234);
  EXPECT_EQ(GetI32(bytes, first + 24), 0xFF);
  EXPECT_EQ(bytes.substr(first + 32, 14), std::string("32001234 00ff\0", 14));
  // The whole comment in UTF-8, cut on a character boundary: 10 characters, 30 bytes.
  EXPECT_EQ(bytes.substr(first + 52, 32), "アイテム全部所持済み" + std::string(2, '\0'));
  // The second record begins 84 bytes after the first.
  EXPECT_EQ(GetI32(bytes, 12 + 84), 257);
  // The comment is written as UTF-8 with a trailing NUL, though the list holds it in CP932.
  EXPECT_EQ(bytes.substr(12 + 84 + 52, 7), std::string("お金\0", 7));

  std::vector<std::string> pictures;
  for (const CheatRow& row : ReadVbamList(bytes)) pictures.push_back(PictureOf(row));
  // Reading back turns comments into CP932 again and yields the shortened comment, while the code
  // text keeps its lower-case letters.
  EXPECT_EQ(pictures,
            (std::vector<std::string>{"E|32001234 00ff|" + Utf8ToCp932("アイテム全部所持済み"),
                                      "D|0123ABCD 89ABCDEF|" + Utf8ToCp932("お金")}));
}

}  // namespace
}  // namespace morvane
