#include "codes/action_replay_decoder.h"

#include "codes/gameshark_decoder.h"

namespace morvane {

// The code types as the Action Replay v3 runs them, and as mGBA reads them
// (src/gba/cheats/parv3.c, GBACheatAddProActionReplayRaw; the bit fields are those of
// include/mgba/internal/gba/cheats.h: PAR3_COND 38000000, PAR3_WIDTH 06000000 at bit 25,
// PAR3_BASE C0000000, and the "other" lines' top bytes).

namespace {

constexpr std::uint32_t kConditionBits = 0x38000000u;
constexpr std::uint32_t kRomBase = 0x08000000u;
constexpr std::uint32_t kIoBase = 0x04000000u;

// An address field: the low 20 bits, and bits 20-23 as the top digit of the address.
std::uint32_t FieldAddress(std::uint32_t word) {
  return (word & 0xFFFFFu) | ((word << 4) & 0x0F000000u);
}

// 8, 16, 32 or (an "always false" condition) 64 bits, from bits 25-26.
int FieldWidth(std::uint32_t word) { return 8 << ((word >> 25) & 3u); }

std::uint32_t Cut(std::uint32_t value, int width) {
  return width >= 32 ? value : value & ((1u << width) - 1u);
}

CodeKind WriteKind(int width) {
  return width == 8 ? CodeKind::kWrite8 : width == 16 ? CodeKind::kWrite16 : CodeKind::kWrite32;
}

// The lines of address word 0, told by the value word's top byte.
DecodedLine DecodeSpecial(std::uint32_t op2) {
  DecodedLine line;
  const std::uint32_t top = op2 >> 24;
  switch (top) {
    case 0x00:
      line.kind = CodeKind::kEnd;
      line.tidy = op2 == 0;
      return line;
    case 0x40:  // end of a block of conditional lines
      line.kind = CodeKind::kEnd;
      line.tidy = (op2 & 0x00FFFFFFu) == 0;
      return line;
    case 0x60:  // else: the block's other branch
      line.kind = CodeKind::kIf;
      line.tidy = (op2 & 0x00FFFFFFu) == 0;
      return line;
    case 0x10:
    case 0x12:
    case 0x14:
      // A write while the device's button is held: the value is on the next line.
      line.kind = CodeKind::kIf;
      line.address = FieldAddress(op2);
      line.width = 8 << ((top >> 1) & 3u);
      line.data_lines = 1;
      return line;
    case 0x18:
    case 0x1A:
    case 0x1C:
    case 0x1E:
      // One of four ROM patches: the half-word at 08000000 + 2 x aaaaaa; the value is the
      // next line's address word.
      line.kind = CodeKind::kPatch;
      line.address = kRomBase | ((op2 & 0xFFFFFFu) << 1);
      line.width = 16;
      line.data_lines = 1;
      return line;
    case 0x80:
    case 0x82:
    case 0x84:
      // A fill: value, count and steps are on the next line.
      line.kind = CodeKind::kFill;
      line.address = FieldAddress(op2);
      line.width = 8 << ((top >> 1) & 3u);
      line.data_lines = 1;
      return line;
    default:
      // 08: slow-down, which no emulator runs; any other top byte is no type.
      return line;
  }
}

}  // namespace

DecodedLine DecodeActionReplay(CodePair plain) {
  const std::uint32_t op1 = plain.a;
  const std::uint32_t op2 = plain.b;
  DecodedLine line;
  if (op2 == kActionReplayGameIdValue) {
    line.kind = CodeKind::kMaster;
    return line;
  }
  if (op1 == 0) return DecodeSpecial(op2);
  if (op1 == kKeysLineAddress) {
    line.kind = CodeKind::kKeys;
    line.tidy = (op2 & 0xFFFF0000u) == 0;
    return line;
  }
  if (op1 >> 24 == 0xC4) {
    line.kind = CodeKind::kHook;
    line.address = kRomBase | (op1 & 0x01FFFFFFu);
    line.tidy = (op2 & 0xFFFF0000u) == 0;
    return line;
  }
  const int width = FieldWidth(op1);
  if ((op1 & kConditionBits) != 0) {
    line.kind = CodeKind::kIf;
    line.address = FieldAddress(op1);
    if (width <= 32) {
      line.width = width;
      line.value = Cut(op2, width);
      line.tidy = Cut(op2, width) == op2;
    } else {
      // 64 bits: an "always false" condition, which compares nothing and which published
      // codes hardly use, so it counts as a misreading when the family is in doubt.
      line.tidy = false;
    }
    return line;
  }
  switch (op1 >> 30) {
    case 0x3: {
      // C6 and C7 write to I/O; mGBA takes them as 8 and 16 bits wide.
      if ((op1 & 0xFE000000u) != 0xC6000000u) return line;
      const int io_width = (op1 & 0x01000000u) != 0 ? 16 : 8;
      line.kind = WriteKind(io_width);
      line.address = kIoBase | (op1 & 0x00FFFFFFu);
      line.width = io_width;
      line.value = Cut(op2, io_width);
      line.tidy = Cut(op2, io_width) == op2;
      return line;
    }
    default:
      break;
  }
  // Bit 24 belongs to no field of a write: mGBA refuses such a line, and so 64-bit widths.
  if ((op1 & 0x01000000u) != 0 || width > 32) return line;
  line.kind = WriteKind(width);
  line.address = FieldAddress(op1);
  line.width = width;
  line.value = Cut(op2, width);
  switch (op1 >> 30) {
    case 0x0:
      // For 8 and 16 bits the rest of the value word is a repeat count, not a misfit.
      if (width < 32) line.count = (op2 >> width) + 1;
      break;
    case 0x1:
      line.operation = CodeOperation::kPointer;
      break;
    default:
      line.operation = CodeOperation::kAdd;
      line.tidy = Cut(op2, width) == op2;
      break;
  }
  return line;
}

}  // namespace morvane
