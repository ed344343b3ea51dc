#pragma once

#include <array>
#include <cstdint>

namespace morvane {

/// The two words of a CodeBreaker line "XXXXXXXX YYYY": a is the address word, b the value.
struct CodeBreakerPair {
  std::uint32_t a = 0;
  std::uint16_t b = 0;

  bool operator==(const CodeBreakerPair&) const = default;
};

/// The encryption a CodeBreaker seed line (type 9, "9XXXXXXX YYYY") sets for the lines after
/// it: a permutation of the line's 48 bits, four words to mix in and the seed line's own
/// address word.
struct CodeBreakerKeys {
  std::array<std::uint8_t, 48> table{};
  std::array<std::uint32_t, 4> seeds{};
  std::uint32_t master = 0;

  bool operator==(const CodeBreakerKeys&) const = default;
};

/// The keys set by the seed line whose (plain) words are `seed`.
CodeBreakerKeys CodeBreakerKeysFrom(CodeBreakerPair seed);

/// Decrypts one CodeBreaker line under `keys`, as the device does before reading it.
CodeBreakerPair DecryptCodeBreaker(CodeBreakerPair line, const CodeBreakerKeys& keys);
/// Encrypts a plain line under `keys`; the inverse of DecryptCodeBreaker.
CodeBreakerPair EncryptCodeBreaker(CodeBreakerPair line, const CodeBreakerKeys& keys);

}  // namespace morvane
