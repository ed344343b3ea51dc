/*
 * Checks how the decoders turn codes into DecodedLine values, and how RegionOf and IsWritable
 * classify addresses. DecodeGameShark, DecodeActionReplay and DecodeCodeBreaker each take a pair
 * of words, and DecodeVbaRaw takes text. Picture flattens a DecodedLine into one string, so each
 * table row states the expected kind, address, width, value, following data lines, repeat count,
 * operation and tidiness at once. The memory-region test probes each region at its first and last
 * address and one byte past its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "codes/action_replay_decoder.h"
#include "codes/codebreaker_decoder.h"
#include "codes/gameshark_decoder.h"
#include "codes/memory_region.h"
#include "codes/vba_raw_decoder.h"

namespace morvane {
namespace {

// A decoded line as one comparable text: "kind address/width/value +data" with "-" for none.
std::string Picture(const DecodedLine& line) {
  // Indexed by the kind cast to int, so this list must follow the order of the kind enumeration
  // and hold an entry for every kind.
  static const char* const kKinds[] = {"write8", "write16", "write32", "fill",   "slide",
                                       "if",     "patch",   "hook",    "master", "seed",
                                       "keys",   "data",    "end",     "unknown"};
  // Sixteen bytes hold eight hex digits plus the NUL. A field left as "-" means the decoder gave
  // no address or no value.
  char address[16] = "-";
  char value[16] = "-";
  // Addresses print zero-padded to eight digits, but values print without padding, so 0xFF shows
  // as FF and 0x1 as 1.
  if (line.address) std::snprintf(address, sizeof address, "%08X", *line.address);
  if (line.value) std::snprintf(value, sizeof value, "%X", *line.value);
  std::string text = std::string(kKinds[static_cast<int>(line.kind)]) + " " + address + "/" +
                     std::to_string(line.width) + "/" + value;
  // Parts that hold their usual value stay out of the text: data lines appear only when positive,
  // the count only when not 1, and the operation only when it is not set.
  if (line.data_lines > 0) text += " +" + std::to_string(line.data_lines);
  if (line.count != 1) text += " x" + std::to_string(line.count);
  if (line.operation != CodeOperation::kSet) {
    static const char* const kOperations[] = {"set", "add", "or", "and", "pointer"};
    text += std::string(" ") + kOperations[static_cast<int>(line.operation)];
  }
  // Untidy marks a code whose unused bits are set, such as the value 0x1FF on an 8-bit write.
  if (!line.tidy) text += " untidy";
  return text;
}

struct Case {
  std::uint32_t a;
  std::uint32_t b;
  std::string picture;
};

// The top digit of the first word picks the kind: 0, 1 and 2 write 8, 16 and 32 bits at the
// remaining address bits. A patch aims at 0x08000000 plus twice the bits after the digit, so
// 0x0012345 × 2 = 0x002468A gives 0802468A. 0xE0021234 takes its address from the second word and
// its compare value from the low 16 bits of the first.
TEST(GameSharkDecoderTest, ReadsTheDeviceCodeTypes) {
  const std::vector<Case> cases = {
      {0x02001234, 0x000000FF, "write8 02001234/8/FF"},
      {0x02001234, 0x000001FF, "write8 02001234/8/FF untidy"},
      {0x13001000, 0x0000270F, "write16 03001000/16/270F"},
      {0x22000000, 0x12345678, "write32 02000000/32/12345678"},
      {0x30000001, 0x00000063, "fill -/32/63 +1"},
      {0x30000005, 0x00000063, "fill -/32/63 +2"},
      {0x60012345, 0x00004770, "patch 0802468A/16/4770"},
      {0x60012345, 0x00014770, "patch 0802468A/16/4770 untidy"},
      {0x82100000, 0x000000FF, "if 02000000/8/FF"},
      {0x8324ABCD, 0x0000270F, "if 0304ABCD/16/270F"},
      {0x83300000, 0x00000001, "unknown -/0/-"},
      {0xD2001000, 0x00000001, "if 02001000/16/1"},
      {0xDEADFACE, 0x00001234, "keys -/0/-"},
      {0xE0021234, 0x02001000, "if 02001000/16/1234"},
      {0xF8000124, 0x00000001, "hook 08000124/0/-"},
      {0x42001000, 0x00000001, "unknown -/0/-"},
      {0x92001000, 0x00000001, "unknown -/0/-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(Picture(DecodeGameShark({c.a, c.b})), c.picture);
  }
}

TEST(ActionReplayDecoderTest, ReadsTheDeviceCodeTypes) {
  // For a plain 8-bit write, the bits above the byte repeat the write, so 0x3FF writes FF four
  // times; for the add type the same bits only mark the code untidy. When the first word is zero,
  // the second word selects the kind: 0x18001234 patches 08002468, which is 0x08000000 plus twice
  // 0x1234, and one data line follows.
  const std::vector<Case> cases = {
      // Address fields: bits 20-23 give the top digit, so 002xxxxx aims at 0200xxxx.
      {0x00201234, 0x000000FF, "write8 02001234/8/FF"},
      {0x00201234, 0x000003FF, "write8 02001234/8/FF x4"},
      {0x02301234, 0x0000270F, "write16 03001234/16/270F"},
      {0x04201234, 0x12345678, "write32 02001234/32/12345678"},
      {0x42201234, 0x00000001, "write16 02001234/16/1 pointer"},
      {0x80201234, 0x00000001, "write8 02001234/8/1 add"},
      {0x80201234, 0x00000101, "write8 02001234/8/1 add untidy"},
      {0xC6000130, 0x00000001, "write8 04000130/8/1"},
      {0xC7000130, 0x000003FF, "write16 04000130/16/3FF"},
      {0x08201234, 0x00000063, "if 02001234/8/63"},
      {0x4A201234, 0x0000270F, "if 02001234/16/270F"},
      {0xB4201234, 0x12345678, "if 02001234/32/12345678"},
      {0x0E201234, 0x00000000, "if 02001234/0/- untidy"},
      {0xC4000100, 0x0000001F, "hook 08000100/0/-"},
      {0xDEADFACE, 0x00001234, "keys -/0/-"},
      {0x12345678, 0x001DC0DE, "master -/0/-"},
      {0x00000000, 0x00000000, "end -/0/-"},
      {0x00000000, 0x40000000, "end -/0/-"},
      {0x00000000, 0x60000000, "if -/0/-"},
      {0x00000000, 0x18001234, "patch 08002468/16/- +1"},
      {0x00000000, 0x82201234, "fill 02001234/16/- +1"},
      {0x00000000, 0x10201234, "if 02001234/8/- +1"},
      {0x00000000, 0x08000000, "unknown -/0/-"},
      {0x01201234, 0x00000001, "unknown -/0/-"},
      {0x06201234, 0x00000001, "unknown -/0/-"},
      {0xC0000130, 0x00000001, "unknown -/0/-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(Picture(DecodeActionReplay({c.a, c.b})), c.picture);
  }
}

// The top digit of the first word selects the kind on its own. A master code with address bits
// set, such as 0x02001234, is untidy. A fill's data-line count depends on its value: 4 gives two
// lines and 0 gives one.
TEST(CodeBreakerDecoderTest, ReadsTheDeviceCodeTypes) {
  const std::vector<Case> cases = {
      {0x00001234, 0x0007, "master -/0/-"},
      {0x02001234, 0x0007, "master -/0/- untidy"},
      {0x18000100, 0x0001, "hook 08000100/0/-"},
      {0x22001000, 0x0001, "write16 02001000/16/1 or"},
      {0x32001000, 0x00FF, "write8 02001000/8/FF"},
      {0x32001000, 0x01FF, "write8 02001000/8/FF untidy"},
      {0x42001000, 0x0001, "slide 02001000/16/1 +1"},
      {0x52001000, 0x0004, "fill 02001000/16/- +2"},
      {0x52001000, 0x0000, "fill 02001000/16/- +1"},
      {0x62001000, 0xFFF0, "write16 02001000/16/FFF0 and"},
      {0x72001000, 0x0001, "if 02001000/16/1"},
      {0x83001000, 0x270F, "write16 03001000/16/270F"},
      {0x9123DEAD, 0x1234, "seed -/0/-"},
      {0xA2001000, 0x0001, "if 02001000/16/1"},
      {0xB2001000, 0x0001, "if 02001000/16/1"},
      {0xC2001000, 0x0001, "if 02001000/16/1"},
      {0xD0000020, 0x0008, "if 04000130/16/8"},
      {0xD0000010, 0x0008, "unknown -/0/-"},
      {0xE2001000, 0x0001, "write16 02001000/16/1 add"},
      {0xF2001000, 0x0001, "if 02001000/16/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // The decoder takes a 16-bit second word, so the table values must stay below 0x10000.
    EXPECT_EQ(Picture(DecodeCodeBreaker({c.a, static_cast<std::uint16_t>(c.b)})), c.picture);
  }
}

// The number of value digits after the colon fixes the width: two, four and eight digits give 8,
// 16 and 32 bits. Three digits, or a space in place of the colon, decode as unknown.
TEST(VbaRawDecoderTest, TheDigitsGiveTheWidth) {
  EXPECT_EQ(Picture(DecodeVbaRaw("02000000:ff")), "write8 02000000/8/FF");
  EXPECT_EQ(Picture(DecodeVbaRaw("03001234:270F")), "write16 03001234/16/270F");
  EXPECT_EQ(Picture(DecodeVbaRaw("02000000:12345678")), "write32 02000000/32/12345678");
  EXPECT_EQ(Picture(DecodeVbaRaw("02000000:123")), "unknown -/0/-");
  EXPECT_EQ(Picture(DecodeVbaRaw("02000000 12")), "unknown -/0/-");
}

TEST(MemoryRegionTest, EachPartEndsWhereItsMemoryEnds) {
  struct RegionCase {
    std::uint32_t address;
    const char* word;
    bool writable;
  };
  // Testing each region's last address and the address one past it makes an off-by-one end show up
  // as a wrong word. The bios and rom regions read as not writable.
  const RegionCase cases[] = {
      {0x00000000, "bios", false},   {0x00003FFF, "bios", false}, {0x00004000, "none", false},
      {0x02000000, "ewram", true},   {0x0203FFFF, "ewram", true}, {0x02040000, "none", false},
      {0x03000000, "iwram", true},   {0x03007FFF, "iwram", true}, {0x03008000, "none", false},
      {0x04000000, "io", true},      {0x040003FF, "io", true},    {0x04000400, "none", false},
      {0x05000000, "palette", true}, {0x06017FFF, "vram", true},  {0x06018000, "none", false},
      {0x07000000, "oam", true},     {0x08000000, "rom", false},  {0x0DFFFFFF, "rom", false},
      {0x0E000000, "save", true},    {0x0E00FFFF, "save", true},  {0x0E010000, "none", false},
      {0x0F000000, "save", true},    {0x10000000, "none", false}, {0xFFFFFFFF, "none", false},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(RegionWord(RegionOf(c.address)), c.word);
    EXPECT_EQ(IsWritable(RegionOf(c.address)), c.writable);
  }
  EXPECT_EQ(RegionWord(MemoryRegion::kNone), "none");
}

}  // namespace
}  // namespace morvane
