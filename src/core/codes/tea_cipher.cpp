/*
 * Runs 32 TEA rounds over one pair of code words in either direction. Each round's sum is read
 * from the precomputed table rather than accumulated.
 */
#include "codes/tea_cipher.h"

namespace morvane {

CodePair TeaEncrypt(CodePair block, const TeaKey& key) {
  std::uint32_t a = block.a;
  std::uint32_t b = block.b;
  // Round r (1..32) uses r x delta, which the table holds at index 32 - r.
  for (int r = 1; r <= 32; ++r) {
    const std::uint32_t sum = kTeaRoundSums[static_cast<std::size_t>(32 - r)];
    a += ((b << 4) + key[0]) ^ (b + sum) ^ ((b >> 5) + key[1]);
    b += ((a << 4) + key[2]) ^ (a + sum) ^ ((a >> 5) + key[3]);
  }
  return {a, b};
}

CodePair TeaDecrypt(CodePair block, const TeaKey& key) {
  std::uint32_t a = block.a;
  std::uint32_t b = block.b;
  // Rounds run last to first, and each half-step undoes its counterpart in TeaEncrypt. b is undone
  // first because its update read the a that had already been updated.
  for (int r = 32; r >= 1; --r) {
    const std::uint32_t sum = kTeaRoundSums[static_cast<std::size_t>(32 - r)];
    b -= ((a << 4) + key[2]) ^ (a + sum) ^ ((a >> 5) + key[3]);
    a -= ((b << 4) + key[0]) ^ (b + sum) ^ ((b >> 5) + key[1]);
  }
  return {a, b};
}

}  // namespace morvane
