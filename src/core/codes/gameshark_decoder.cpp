#include "codes/gameshark_decoder.h"

namespace morvane {

// The code types as the GameShark Advance runs them, and as mGBA reads them
// (src/gba/cheats/gameshark.c, GBACheatAddGameSharkRaw; the type numbers are those of
// include/mgba/internal/gba/cheats.h, enum GBAGameSharkType).

namespace {

constexpr std::uint32_t kAddressMask = 0x0FFFFFFFu;
constexpr std::uint32_t kRomBase = 0x08000000u;

DecodedLine Write(CodeKind kind, std::uint32_t address, int width, std::uint32_t value,
                  std::uint32_t unused_bits) {
  DecodedLine line;
  line.kind = kind;
  line.address = address;
  line.width = width;
  line.value = width == 32 ? value : value & ((1u << width) - 1u);
  line.tidy = (value & unused_bits) == 0;
  return line;
}

}  // namespace

DecodedLine DecodeGameShark(CodePair plain) {
  const std::uint32_t op1 = plain.a;
  const std::uint32_t op2 = plain.b;
  DecodedLine line;
  switch (op1 >> 28) {
    case 0x0:
      return Write(CodeKind::kWrite8, op1 & kAddressMask, 8, op2, 0xFFFFFF00u);
    case 0x1:
      return Write(CodeKind::kWrite16, op1 & kAddressMask, 16, op2, 0xFFFF0000u);
    case 0x2:
      return Write(CodeKind::kWrite32, op1 & kAddressMask, 32, op2, 0);
    case 0x3: {
      // 3000cccc vvvvvvvv: vvvvvvvv goes to cccc addresses, two on each following line;
      // mGBA takes the value word as the first address, so the lines carry cccc - 1.
      line.kind = CodeKind::kFill;
      line.width = 32;
      line.value = op2;
      const std::uint32_t count = op1 & 0xFFFFu;
      line.data_lines = count <= 1 ? 1 : static_cast<int>(count / 2);
      line.tidy = (op1 & 0x0FFF0000u) == 0;
      return line;
    }
    case 0x6:
      // 6aaaaaaa z000vvvv: the ROM half-word at 08000000 + 2 x aaaaaa.
      return Write(CodeKind::kPatch, kRomBase | ((op1 & 0xFFFFFFu) << 1), 16, op2, 0xCFFF0000u);
    case 0x8: {
      // 8t1aaaaa 000000vv and 8t2aaaaa 0000vvvv: a write of 8 or 16 bits to 0t0aaaaa while
      // the device's button is held, which mGBA does not run.
      const std::uint32_t size = (op1 >> 20) & 0xFu;
      const std::uint32_t address = (op1 & 0x0F000000u) | (op1 & 0xFFFFFu);
      if (size != 1 && size != 2) return line;
      line = Write(CodeKind::kIf, address, size == 1 ? 8 : 16, op2,
                   size == 1 ? 0xFFFFFF00u : 0xFFFF0000u);
      return line;
    }
    case 0xD:
      if (op1 == kKeysLineAddress) {
        line.kind = CodeKind::kKeys;
        line.tidy = (op2 & 0xFFFF0000u) == 0;
        return line;
      }
      return Write(CodeKind::kIf, op1 & kAddressMask, 16, op2, 0xFFFF0000u);
    case 0xE: {
      // E0zzvvvv aaaaaaaa: the next zz lines run while the half-word at aaaaaaa is vvvv.
      line.kind = CodeKind::kIf;
      line.address = op2 & kAddressMask;
      line.width = 16;
      line.value = op1 & 0xFFFFu;
      line.tidy = (op1 & 0x0F000000u) == 0 && (op2 & 0xF0000000u) == 0;
      return line;
    }
    case 0xF:
      line.kind = CodeKind::kHook;
      line.address = kRomBase | (op1 & 0x01FFFFFFu);
      line.tidy = (op2 & 0xFFFF0000u) == 0;
      return line;
    default:
      return line;
  }
}

}  // namespace morvane
