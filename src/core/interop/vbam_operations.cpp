#include "interop/vbam_operations.h"

#include <array>
#include <string_view>

#include "base/hex.h"
#include "codes/code_doctor.h"

namespace morvane {

namespace {

// VBA-M's operation numbers, by what the operation does.
enum Operation : std::int32_t {
  kWrite8 = 0,
  kWrite16 = 1,
  kWrite32 = 2,
  kRomPatch = 3,
  kButtonWrite8 = 4,
  kButtonWrite16 = 5,
  kButtonWrite32 = 6,
  kIfKeys = 7,
  kIfEqual16 = 8,
  kCbSlide = 9,
  kIfNotEqual16 = 10,
  kAnd16 = 11,
  kArButtonWrite8 = 12,  // 13 and 14: 16 and 32 bits
  kArRomPatch1 = 15,
  kArSlide8 = 16,  // 17 and 18: 16 and 32 bits
  kArFill8 = 23,
  kArFill16 = 24,
  kSlowDown = 31,
  kCbAdd = 32,
  kCbOr = 33,
  kCbIfLess = 34,
  kCbIfGreater = 35,
  kCbSuper = 36,
  kAdd32 = 42,
  kIfAnd16 = 50,
  kArEnd = 77,
  kArRomPatch2 = 100,  // 101 and 102: patches 3 and 4
  kGroupWrite = 103,
  kAddFromData = 104,
  kSubtractFromData = 105,
  kIfAtMost16 = 106,
  kIfAtLeast16 = 107,
  kLinesIfEqual16 = 108,  // 109 to 111: not equal, at most, at least
  kMaster = 112,
  kRawWrite16 = 114,
  kRawWrite32 = 115,
};

constexpr std::uint32_t kLow28 = 0x0FFFFFFFu;
constexpr std::uint32_t kRomBase = 0x08000000u;

VbamOperation Skipped(std::int32_t code, std::uint32_t a, std::uint32_t b) {
  return {code, kVbamNoOperation, a, a, b};
}

// "AAAAAAAA:VV", ":VVVV" or ":VVVVVVVV": 8-bit writes never reach the ROM; VBA-M's own 16-
// and 32-bit raw operations patch it from 08000000 on and write memory below.
VbamOperation RawOperation(std::string_view plain) {
  const std::uint32_t address = HexValue(plain.substr(0, 8));
  const std::string_view digits = plain.substr(9);
  const std::int32_t size = digits.size() == 2   ? kWrite8
                            : digits.size() == 4 ? kRawWrite16
                                                 : kRawWrite32;
  return {size, size, address, address, HexValue(digits)};
}

VbamOperation GameSharkOperation(std::uint32_t a, std::uint32_t b) {
  constexpr std::int32_t code = kVbamGameShark;
  if (b == 0x001DC0DEu) return {code, kVbamNoOperation, a, a & kLow28, b};
  switch (a >> 28) {
    case 0x0:
    case 0x1:
    case 0x2:
      return {code, static_cast<std::int32_t>(a >> 28), a, a & kLow28, b};
    case 0x3: {
      // The add and subtract forms aim at the value word's address; the immediate is
      // stored as the amount to add.
      const std::uint32_t target = b & kLow28;
      switch ((a >> 16) & 0xFFu) {
        case 0x00:
          return {code, kGroupWrite, a, a & kLow28, b};
        case 0x10:
          return {code, kAdd32, a, target, a & 0xFFu};
        case 0x20:
          return {code, kAdd32, a, target, 0u - (a & 0xFFu)};
        case 0x30:
          return {code, kAdd32, a, target, a & 0xFFFFu};
        case 0x40:
          return {code, kAdd32, a, target, 0u - (a & 0xFFFFu)};
        case 0x50:
          return {code, kAddFromData, a, a & kLow28, b};
        case 0x60:
          return {code, kSubtractFromData, a, a & kLow28, b};
        default:
          return Skipped(code, a, b);
      }
    }
    case 0x6: {
      // The address counts half-words; VBA-M keeps the doubled word as the raw address too.
      const std::uint32_t doubled = a << 1;
      if ((b >> 24) != 0) return Skipped(code, doubled, b);
      return {code, kRomPatch, doubled, doubled & kLow28, b & 0xFFFFu};
    }
    case 0x8:
      switch ((a >> 20) & 0xFu) {
        case 0x1:
          return {code, kButtonWrite8, a, a & 0x0F0FFFFFu, b};
        case 0x2:
          return {code, kButtonWrite16, a, a & 0x0F0FFFFFu, b};
        case 0x4:
          // The device itself writes 0 with this type, and so does VBA-M.
          return {code, kButtonWrite32, a, a & 0x0F0FFFFFu, 0};
        case 0xF:
          return {code, kSlowDown, a, 0, b & 0xFFFFu};
        default:
          return Skipped(code, a, b);
      }
    case 0xD: {
      static constexpr std::int32_t kByKind[] = {kIfEqual16, kIfNotEqual16, kIfAtMost16,
                                                 kIfAtLeast16};
      const std::uint32_t kind = (b >> 20) & 0xFu;
      if (a == 0xDEADFACEu || kind > 3) return Skipped(code, a, b);
      return {code, kByKind[kind], a, a & kLow28, b & 0xFFFFu};
    }
    case 0xE: {
      // E0ccvvvv zaaaaaaa: the number of lines stays in the raw address's bits 16 to 23.
      const std::uint32_t kind = b >> 28;
      if (kind > 3) return Skipped(code, a, b);
      return {code, kLinesIfEqual16 + static_cast<std::int32_t>(kind), a, b & kLow28, a & 0xFFFFu};
    }
    case 0xF:
      return {code, kMaster, a, a & kLow28, b};
    default:
      return Skipped(code, a, b);
  }
}

// The Action Replay v3 type of an address word: its bits 25 to 31, with bit 31 again as 0x80.
std::uint32_t ArType(std::uint32_t word) { return ((word >> 25) & 0x7Fu) | ((word >> 17) & 0x80u); }

// The memory address an Action Replay v3 word names: the area from bits 20 to 23, the offset
// from bits 0 to 17.
std::uint32_t ArAddress(std::uint32_t word) {
  return (word & 0x00F00000u) << 4 | (word & 0x3FFFFu);
}

// The operation of each Action Replay v3 type whose address word names memory. Most come in
// threes, for 8, 16 and 32 bits at three types in a row. Types not listed are no operation.
std::int32_t ArOperationOfType(std::uint32_t type) {
  struct ByWidth {
    std::uint8_t type;  // of the 8-bit operation; 16 and 32 bits follow
    std::array<std::uint8_t, 3> operations;
  };
  static constexpr ByWidth kByWidth[] = {
      {0x00, {kArFill8, kArFill16, kWrite32}},  // writes
      {0x04, {19, 8, 20}},                      // if =, next line
      {0x08, {21, 10, 22}},                     // if not =, next line
      {0x0C, {63, 64, 65}},                     // if signed <, next line
      {0x10, {66, 67, 68}},                     // if signed >, next line
      {0x14, {43, 44, 45}},                     // if unsigned <, next line
      {0x18, {46, 47, 48}},                     // if unsigned >, next line
      {0x1C, {49, 50, 51}},                     // if and, next line
      {0x20, {37, 38, 39}},                     // pointer writes
      {0x24, {25, 26, 27}},                     // if =, next two lines
      {0x28, {28, 29, 30}},                     // if not =, next two lines
      {0x2C, {69, 70, 71}},                     // if signed <, next two lines
      {0x30, {72, 73, 74}},                     // if signed >, next two lines
      {0x34, {52, 53, 54}},                     // if unsigned <, next two lines
      {0x38, {55, 56, 57}},                     // if unsigned >, next two lines
      {0x3C, {58, 59, 60}},                     // if and, next two lines
      {0x40, {40, 41, 42}},                     // additions
      {0x44, {78, 79, 80}},                     // if =, all following lines
      {0x48, {81, 82, 83}},                     // if not =, all following lines
      {0x4C, {84, 85, 86}},                     // if signed <, all following lines
      {0x50, {87, 88, 89}},                     // if signed >, all following lines
      {0x54, {90, 91, 92}},                     // if unsigned <, all following lines
      {0x58, {93, 94, 95}},                     // if unsigned >, all following lines
      {0x5C, {96, 97, 98}},                     // if and, all following lines
  };

  for (const ByWidth& group : kByWidth) {
    if (type >= group.type && type < group.type + 3u) return group.operations[type - group.type];
  }
  switch (type) {
    case 0x07:  // skip the next line, the next two lines, all following lines
      return 61;
    case 0x27:
      return 62;
    case 0x47:
      return 99;
    case 0x63:  // I/O writes of 16 and 32 bits
      return 75;
    case 0xE3:
      return 76;
    default:
      return kVbamNoOperation;
  }
}

// The special lines of address word 0, by the value word's type: slow-down, button writes,
// ROM patches, the end of the code list and slides. Each but the first and the end takes the
// next line as its data.
VbamOperation ArSpecialOperation(std::uint32_t b) {
  constexpr std::int32_t code = kVbamActionReplay3;
  const std::uint32_t type = (b >> 25) & 0x7Fu;
  const std::uint32_t low24 = b & 0x00FFFFFFu;
  switch (type) {
    case 0x04:
      return {code, kSlowDown, 0, 0, low24};
    case 0x08:
    case 0x09:
    case 0x0A:
      return {code, kArButtonWrite8 + static_cast<std::int32_t>(type - 0x08), 0, 0, ArAddress(b)};
    case 0x0C:
      return {code, kArRomPatch1, 0, 0, low24};
    case 0x0D:
    case 0x0E:
    case 0x0F:
      return {code, kArRomPatch2 + static_cast<std::int32_t>(type - 0x0D), 0, 0, low24};
    case 0x20:
      return {code, kArEnd, 0, 0, ArAddress(b)};
    case 0x40:
    case 0x41:
    case 0x42:
      return {code, kArSlide8 + static_cast<std::int32_t>(type - 0x40), 0, 0, ArAddress(b)};
    default:
      return Skipped(code, 0, b);
  }
}

VbamOperation ActionReplayOperation(std::uint32_t a, std::uint32_t b) {
  constexpr std::int32_t code = kVbamActionReplay3;
  if (b == 0x001DC0DEu) return {code, kVbamNoOperation, a, a & kLow28, b};
  if (((a >> 24) & 0xFEu) == 0xC4u) return {code, kMaster, a, (a & 0x01FFFFFFu) | kRomBase, b};
  const std::uint32_t type = ArType(a);
  if (type == 0x00) {
    if (a == 0) return ArSpecialOperation(b);
    return {code, kArFill8, a, ArAddress(a), b};
  }
  const std::int32_t size = ArOperationOfType(type);
  if (size == kVbamNoOperation) return Skipped(code, a, b);
  return {code, size, a, ArAddress(a), b};
}

VbamOperation CodeBreakerOperation(std::uint32_t a, std::uint32_t b, bool data) {
  constexpr std::int32_t code = kVbamCodeBreaker;
  // The lines a slide or a super code takes: their words are read as they stand.
  if (data) return Skipped(code, a, b);
  const std::uint32_t low28 = a & kLow28;
  const std::uint32_t even = a & 0x0FFFFFFEu;
  auto op = [&](std::int32_t size, std::uint32_t address, std::uint32_t value) {
    return VbamOperation{code, size, address, address, value};
  };
  switch (a >> 28) {
    case 0x0:  // the game's identification
    case 0x9:  // the encryption seed
      return op(kVbamNoOperation, low28, b);
    case 0x1:
      return op(kMaster, (a & 0x01FFFFFFu) | kRomBase, b);
    case 0x2:
      return op(kCbOr, even, b);
    case 0x3:
      return op(kWrite8, low28, b);
    case 0x4:
      return op(kCbSlide, even, b);
    case 0x5:
      return op(kCbSuper, even, b);
    case 0x6:
      return op(kAnd16, even, b);
    case 0x7:
      return op(kIfEqual16, even, b);
    case 0x8:
      return op(kWrite16, even, b);
    case 0xA:
      return op(kIfNotEqual16, even, b);
    case 0xB:
      return op(kCbIfGreater, even, b);
    case 0xC:
      return op(kCbIfLess, even, b);
    case 0xD:
      // Only the button kinds 0, 1 and 2 (bits 4 to 7) exist; VBA-M drops any other.
      if ((a & 0xF0u) >= 0x30u) return Skipped(code, a, b);
      return op(kIfKeys, a & 0xF0u, b);
    case 0xE:
      // Bit 0 of the address chooses 32 bits; the 16-bit amount counts with its sign.
      return op(kCbAdd, low28, (b & 0x8000u) != 0 ? b | 0xFFFF0000u : b);
    default:  // 0xF
      return op(kIfAnd16, even, b);
  }
}

}  // namespace

VbamOperation VbamOperationOf(const CodeVerdict& verdict) {
  const std::string_view plain = verdict.plain;
  switch (verdict.family) {
    case CodeFamily::kVbaRaw:
      return RawOperation(plain);
    case CodeFamily::kGameShark:
      return GameSharkOperation(HexValue(plain.substr(0, 8)), HexValue(plain.substr(9, 8)));
    case CodeFamily::kActionReplay3:
      return ActionReplayOperation(HexValue(plain.substr(0, 8)), HexValue(plain.substr(9, 8)));
    case CodeFamily::kCodeBreaker:
      return CodeBreakerOperation(HexValue(plain.substr(0, 8)), HexValue(plain.substr(9, 4)),
                                  verdict.kind == CodeKind::kData);
    case CodeFamily::kNone:
      break;
  }
  return {};
}

std::vector<VbamOperation> VbamOperationsOf(const CheatList& list, int count) {
  std::vector<VbamOperation> operations;
  DoctorState state;
  for (int r = 1; r <= count; ++r)
    operations.push_back(VbamOperationOf(ReadCode(list.Row(r).code, state)));
  return operations;
}

}  // namespace morvane
