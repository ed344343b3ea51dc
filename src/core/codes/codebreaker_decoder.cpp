#include "codes/codebreaker_decoder.h"

namespace morvane {

// The code types as the CodeBreaker runs them, and as mGBA reads them
// (src/gba/cheats/codebreaker.c, GBACheatAddCodeBreaker; the type numbers are those of
// include/mgba/internal/gba/cheats.h, enum GBACodeBreakerType).

namespace {

constexpr std::uint32_t kAddressMask = 0x0FFFFFFFu;
constexpr std::uint32_t kKeyInput = 0x04000130u;

DecodedLine Sixteen(CodeKind kind, CodeOperation operation, CodeBreakerPair plain) {
  DecodedLine line;
  line.kind = kind;
  line.operation = operation;
  line.address = plain.a & kAddressMask;
  line.width = 16;
  line.value = plain.b;
  return line;
}

}  // namespace

DecodedLine DecodeCodeBreaker(CodeBreakerPair plain) {
  DecodedLine line;
  switch (plain.a >> 28) {
    case 0x0:
      // 0000xxxx yyyy: the game's identification, which mGBA passes over.
      line.kind = CodeKind::kMaster;
      line.tidy = (plain.a & 0x0FFF0000u) == 0;
      return line;
    case 0x1:
      line.kind = CodeKind::kHook;
      line.address = 0x08000000u | (plain.a & 0x01FFFFFFu);
      return line;
    case 0x2:
      return Sixteen(CodeKind::kWrite16, CodeOperation::kOr, plain);
    case 0x3:
      line = Sixteen(CodeKind::kWrite8, CodeOperation::kSet, plain);
      line.width = 8;
      line.value = plain.b & 0xFFu;
      line.tidy = (plain.b & 0xFF00u) == 0;
      return line;
    case 0x4:
      // The next line holds the value step, the count and the address step.
      line = Sixteen(CodeKind::kSlide, CodeOperation::kSet, plain);
      line.data_lines = 1;
      return line;
    case 0x5: {
      // 5aaaaaaa cccc: cccc half-words follow, three a line (mGBA 0.10 does not run it).
      line = Sixteen(CodeKind::kFill, CodeOperation::kSet, plain);
      line.value.reset();
      line.data_lines = plain.b == 0 ? 1 : (plain.b + 2) / 3;
      return line;
    }
    case 0x6:
      return Sixteen(CodeKind::kWrite16, CodeOperation::kAnd, plain);
    case 0x7:
    case 0xA:
    case 0xB:
    case 0xC:
    case 0xF:
      return Sixteen(CodeKind::kIf, CodeOperation::kSet, plain);
    case 0x8:
      return Sixteen(CodeKind::kWrite16, CodeOperation::kSet, plain);
    case 0x9:
      line.kind = CodeKind::kSeed;
      return line;
    case 0xD:
      // Only D0000020 is known: the next line runs while the buttons yyyy are held.
      if ((plain.a & kAddressMask) != 0x20u) return line;
      line = Sixteen(CodeKind::kIf, CodeOperation::kSet, plain);
      line.address = kKeyInput;
      return line;
    default:
      return Sixteen(CodeKind::kWrite16, CodeOperation::kAdd, plain);
  }
}

}  // namespace morvane
