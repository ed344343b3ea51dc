#include "codes/codebreaker_cipher.h"

#include <cstddef>
#include <utility>

namespace morvane {

// The CodeBreaker encryption as mGBA reads it (src/gba/cheats/codebreaker.c: _cbReseed,
// _cbRand, _cbSwapIndex and _cbDecrypt). Its facts: the linear congruential generator
// x * 41C64E6D + 3039 rolled three times a number; the permutation table of the 48 bits of a
// line, built from the identity by 0x50 swaps of two generated indexes after seeding the
// generator with the seed line's low value byte xor 1111; the two words mixed in last made
// after seeding it with 4EFAD1C3 and rolling it as often as the seed's second digit says;
// the two mixed in first after seeding it with the value's high byte xor F254 and rolling it
// that many times; and the order of a decryption: bit swaps from the last table entry down,
// first words, a byte mix under the seed line's address word, last words.

namespace {

class Generator {
 public:
  explicit Generator(std::uint32_t state) : state_(state) {}

  void Reset(std::uint32_t state) { state_ = state; }

  // Three rolls make one number: 2 bits from the first, 15 from the second, 15 from the
  // third.
  std::uint32_t Next() {
    const std::uint32_t first = Roll(state_);
    const std::uint32_t second = Roll(first);
    const std::uint32_t third = Roll(second);
    state_ = third;
    return ((first << 14) & 0xC0000000u) | ((second >> 1) & 0x3FFF8000u) |
           ((third >> 16) & 0x7FFFu);
  }

  // A table index: the number's remainder by the table's size, worked out by the shifting
  // division the device's program uses, quirks included.
  std::size_t NextIndex(std::uint32_t size) {
    std::uint32_t rest = Next();
    if (rest == size) rest = 0;
    if (rest < size) return rest;
    std::uint32_t divisor = size;
    std::uint32_t bit = 1;
    while (divisor < 0x10000000u && divisor < rest) {
      divisor <<= 4;
      bit <<= 4;
    }
    while (divisor < 0x80000000u && divisor < rest) {
      divisor <<= 1;
      bit <<= 1;
    }
    std::uint32_t taken = 0;
    while (true) {
      taken = 0;
      if (rest >= divisor) rest -= divisor;
      for (unsigned step = 1; step <= 3; ++step) {
        if (rest >= divisor >> step) {
          rest -= divisor >> step;
          taken |= RotateRight(bit, step);
        }
      }
      if (rest == 0 || (bit >> 4) == 0) break;
      bit >>= 4;
      divisor >>= 4;
    }
    taken &= 0xE0000000u;
    if (taken == 0 || (bit & 7u) == 0) return rest;
    for (unsigned step = 3; step >= 1; --step) {
      if ((taken & RotateRight(bit, step)) != 0) rest += divisor >> step;
    }
    return rest;
  }

 private:
  static std::uint32_t Roll(std::uint32_t x) { return x * 0x41C64E6Du + 0x3039u; }
  static std::uint32_t RotateRight(std::uint32_t x, unsigned n) {
    return (x >> n) | (x << (32u - n));
  }

  std::uint32_t state_;
};

using Bytes = std::array<std::uint8_t, 6>;

Bytes ToBytes(CodeBreakerPair line) {
  return {static_cast<std::uint8_t>(line.a >> 24), static_cast<std::uint8_t>(line.a >> 16),
          static_cast<std::uint8_t>(line.a >> 8),  static_cast<std::uint8_t>(line.a),
          static_cast<std::uint8_t>(line.b >> 8),  static_cast<std::uint8_t>(line.b)};
}

CodeBreakerPair FromBytes(const Bytes& bytes) {
  return {static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
              static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3],
          static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5])};
}

// Bit i of the 48 counts from the first byte's lowest bit.
void SwapBits(Bytes& bytes, std::size_t i, std::size_t j) {
  const unsigned bit_i = (static_cast<unsigned>(bytes[i >> 3]) >> (i & 7)) & 1u;
  const unsigned bit_j = (static_cast<unsigned>(bytes[j >> 3]) >> (j & 7)) & 1u;
  if (bit_i == bit_j) return;
  bytes[i >> 3] ^= static_cast<std::uint8_t>(1u << (i & 7));
  bytes[j >> 3] ^= static_cast<std::uint8_t>(1u << (j & 7));
}

CodeBreakerPair Xor(CodeBreakerPair line, std::uint32_t a, std::uint32_t b) {
  return {line.a ^ a, static_cast<std::uint16_t>(line.b ^ b)};
}

}  // namespace

CodeBreakerKeys CodeBreakerKeysFrom(CodeBreakerPair seed) {
  CodeBreakerKeys keys;
  const std::uint32_t size = static_cast<std::uint32_t>(keys.table.size());
  for (std::size_t i = 0; i < keys.table.size(); ++i) keys.table[i] = static_cast<std::uint8_t>(i);
  Generator generator((seed.b & 0xFFu) ^ 0x1111u);
  for (int swap = 0; swap < 0x50; ++swap) {
    const std::size_t x = generator.NextIndex(size);
    const std::size_t y = generator.NextIndex(size);
    std::swap(keys.table[x], keys.table[y]);
  }
  generator.Reset(0x4EFAD1C3u);
  for (std::uint32_t i = 0; i < ((seed.a >> 24) & 0xFu); ++i) generator.Reset(generator.Next());
  keys.seeds[2] = generator.Next();
  keys.seeds[3] = generator.Next();
  const std::uint32_t high = static_cast<std::uint32_t>(seed.b >> 8);
  generator.Reset(high ^ 0xF254u);
  for (std::uint32_t i = 0; i < high; ++i) generator.Reset(generator.Next());
  keys.seeds[0] = generator.Next();
  keys.seeds[1] = generator.Next();
  keys.master = seed.a;
  return keys;
}

CodeBreakerPair DecryptCodeBreaker(CodeBreakerPair line, const CodeBreakerKeys& keys) {
  Bytes bytes = ToBytes(line);
  for (std::size_t i = keys.table.size(); i-- > 0;) SwapBits(bytes, i, keys.table[i]);
  line = Xor(FromBytes(bytes), keys.seeds[0], keys.seeds[1]);

  bytes = ToBytes(line);
  const auto low = static_cast<std::uint8_t>(keys.master);
  const auto high = static_cast<std::uint8_t>(keys.master >> 8);
  for (std::size_t i = 0; i < 5; ++i)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ high ^ bytes[i + 1]);
  bytes[5] ^= high;
  for (std::size_t i = 5; i > 0; --i)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ low ^ bytes[i - 1]);
  bytes[0] ^= low;
  return Xor(FromBytes(bytes), keys.seeds[2], keys.seeds[3]);
}

CodeBreakerPair EncryptCodeBreaker(CodeBreakerPair line, const CodeBreakerKeys& keys) {
  line = Xor(line, keys.seeds[2], keys.seeds[3]);
  Bytes bytes = ToBytes(line);
  const auto low = static_cast<std::uint8_t>(keys.master);
  const auto high = static_cast<std::uint8_t>(keys.master >> 8);
  // Each mixing pass read bytes it had not changed yet, so undoing it runs the other way.
  bytes[0] ^= low;
  for (std::size_t i = 1; i < 6; ++i)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ low ^ bytes[i - 1]);
  bytes[5] ^= high;
  for (std::size_t i = 5; i-- > 0;)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ high ^ bytes[i + 1]);
  line = Xor(FromBytes(bytes), keys.seeds[0], keys.seeds[1]);

  bytes = ToBytes(line);
  for (std::size_t i = 0; i < keys.table.size(); ++i) SwapBits(bytes, i, keys.table[i]);
  return FromBytes(bytes);
}

}  // namespace morvane
