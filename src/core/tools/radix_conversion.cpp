#include "tools/radix_conversion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ascii.h"

namespace morvane {
namespace {

bool IsDigitOf(char c, Radix radix) {
  switch (radix) {
    case Radix::kBinary:
      return c == '0' || c == '1';
    case Radix::kDecimal:
      return c >= '0' && c <= '9';
    case Radix::kHexadecimal:
      break;
  }
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int BaseOf(Radix radix) {
  switch (radix) {
    case Radix::kBinary:
      return 2;
    case Radix::kDecimal:
      return 10;
    case Radix::kHexadecimal:
      break;
  }
  return 16;
}

// A non-negative integer of any size: base 2^32 digits, the least significant first, no
// zero digit at the top (zero is the empty vector). The radix window converts numbers a user
// types or pastes, a few thousand digits at most, so the schoolbook methods are quick enough.
using Limbs = std::vector<std::uint32_t>;

// The most digits of `base` whose value always fits in 32 bits, and base to that power.
struct Chunk {
  int digits;
  std::uint32_t scale;
};

Chunk ChunkOf(int base) {
  int digits = 0;
  std::uint64_t scale = 1;
  while (scale * static_cast<std::uint64_t>(base) <= UINT32_MAX) {
    scale *= static_cast<std::uint64_t>(base);
    ++digits;
  }
  return {digits, static_cast<std::uint32_t>(scale)};
}

// number = number * mul + add.
void MultiplyAdd(Limbs& number, std::uint32_t mul, std::uint32_t add) {
  std::uint64_t carry = add;
  for (std::uint32_t& limb : number) {
    const std::uint64_t value = static_cast<std::uint64_t>(limb) * mul + carry;
    limb = static_cast<std::uint32_t>(value);
    carry = value >> 32;
  }
  if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

// number = number / divisor; returns the remainder.
std::uint32_t DivideSmall(Limbs& number, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
    const std::uint64_t value = (remainder << 32) | *limb;
    *limb = static_cast<std::uint32_t>(value / divisor);
    remainder = value % divisor;
  }
  while (!number.empty() && number.back() == 0) number.pop_back();
  return static_cast<std::uint32_t>(remainder);
}

std::uint32_t DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  return static_cast<std::uint32_t>(ToUpperAscii(c) - 'A' + 10);
}

Limbs Parse(std::string_view digits, int base) {
  const Chunk chunk = ChunkOf(base);
  Limbs number;
  // The first chunk takes the odd digits so that every later one is whole.
  std::size_t at = 0;
  std::size_t take = digits.size() % static_cast<std::size_t>(chunk.digits);
  if (take == 0) take = static_cast<std::size_t>(chunk.digits);
  while (at < digits.size()) {
    std::uint32_t value = 0;
    std::uint32_t scale = 1;
    for (std::size_t i = 0; i < take; ++i) {
      value = value * static_cast<std::uint32_t>(base) + DigitValue(digits[at + i]);
      scale *= static_cast<std::uint32_t>(base);
    }
    MultiplyAdd(number, scale, value);
    while (!number.empty() && number.back() == 0) number.pop_back();
    at += take;
    take = static_cast<std::size_t>(chunk.digits);
  }
  return number;
}

std::string Format(Limbs number, int base) {
  if (number.empty()) return "0";
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const Chunk chunk = ChunkOf(base);
  std::string reversed;
  while (!number.empty()) {
    std::uint32_t part = DivideSmall(number, chunk.scale);
    // Every chunk but the most significant one keeps its leading zeros.
    for (int i = 0; i < chunk.digits && (part != 0 || !number.empty()); ++i) {
      reversed.push_back(kDigits[part % static_cast<std::uint32_t>(base)]);
      part /= static_cast<std::uint32_t>(base);
    }
  }
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::string FilterRadixDigits(std::string_view text, Radix radix) {
  // A byte below 0x80 is a whole ASCII character in UTF-8, and every byte of a longer
  // character is 0x80 or above, so no part of one can pass as a digit.
  std::string digits;
  for (char c : text) {
    if (IsDigitOf(c, radix)) digits.push_back(ToUpperAscii(c));
  }
  return digits;
}

std::string ConvertRadix(std::string_view digits, Radix from, Radix to) {
  for (char c : digits) {
    if (!IsDigitOf(c, from)) return {};
  }
  if (digits.empty()) return {};
  return Format(Parse(digits, BaseOf(from)), BaseOf(to));
}

std::optional<RadixFields> RadixFieldsFrom(std::string_view text, Radix source) {
  std::string digits = FilterRadixDigits(text, source);
  if (digits.empty()) return std::nullopt;
  RadixFields fields;
  fields.binary = source == Radix::kBinary ? digits : ConvertRadix(digits, source, Radix::kBinary);
  fields.decimal =
      source == Radix::kDecimal ? digits : ConvertRadix(digits, source, Radix::kDecimal);
  fields.hexadecimal =
      source == Radix::kHexadecimal ? digits : ConvertRadix(digits, source, Radix::kHexadecimal);
  return fields;
}

}  // namespace morvane
