#pragma once

#include <array>
#include <cstdint>

namespace morvane {

/// The TEA round constant.
inline constexpr std::uint32_t kTeaDelta = 0x9E3779B9u;

/// A 128-bit TEA key as four words k0..k3.
using TeaKey = std::array<std::uint32_t, 4>;

/// The key of the GameShark (v1/v2, PAR) code cipher.
inline constexpr TeaKey kGameSharkKey = {0x09F4FBBDu, 0x9681884Au, 0x352027E9u, 0xF3DEE5A7u};
/// The key of the Action Replay GBX v3 code cipher.
inline constexpr TeaKey kActionReplay3Key = {0x7AA9648Fu, 0x7FAE6994u, 0xC0EFAAD5u, 0x42712C57u};

/// Round sums: entry i is (32 - i) x delta, so entry 0 is the sum of the last round and
/// entry 31 that of the first. Built at compile time, so it is ready before any use.
inline constexpr std::array<std::uint32_t, 32> kTeaRoundSums = [] {
  std::array<std::uint32_t, 32> sums{};
  for (std::uint32_t i = 0; i < 32; ++i) sums[i] = (32u - i) * kTeaDelta;
  return sums;
}();

/// The two words a code text stands for: a is the address word, b the value word.
struct CodePair {
  std::uint32_t a = 0;
  std::uint32_t b = 0;

  bool operator==(const CodePair&) const = default;
};

/// Enciphers one block with 32 TEA rounds under `key`.
CodePair TeaEncrypt(CodePair block, const TeaKey& key);
/// Deciphers one block with 32 TEA rounds under `key`; the inverse of TeaEncrypt.
CodePair TeaDecrypt(CodePair block, const TeaKey& key);

}  // namespace morvane
