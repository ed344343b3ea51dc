/*
 * Converts codes between the VBA form and the GameShark and Action Replay v3 forms. ReadCodePair
 * parses the text into two words, and Convert runs the TEA cipher under the family's fixed key. It
 * then prints both words as 8 upper-case hex digits, joined by the family's separator.
 */
#include "codes/code_ciphers.h"

#include <array>

#include "base/ascii.h"
#include "base/hex.h"

namespace morvane {

namespace {

std::string Hex8(std::uint32_t word) { return HexUpper(word, 8); }

// Runs the reader, the cipher and the writer of one operation.
std::string Convert(std::string_view code, const TeaKey& key, bool encrypt, std::string_view join) {
  // A text that ReadCodePair rejects yields the empty string, which callers take as bad input.
  std::optional<CodePair> pair = ReadCodePair(code);
  if (!pair) return {};
  CodePair out = encrypt ? TeaEncrypt(*pair, key) : TeaDecrypt(*pair, key);
  return Hex8(out.a) + std::string(join) + Hex8(out.b);
}

}  // namespace

std::optional<CodePair> ReadCodePair(std::string_view text) {
  std::string upper;
  upper.reserve(text.size() + 1);
  for (char c : text) upper.push_back(ToUpperAscii(c));
  // The GameShark form has no separator; a blank after the address makes it two groups.
  if (upper.size() == 16) upper.insert(8, 1, ' ');

  // Both words start at zero, so a single group such as "1234" reads as {0x1234, 0}.
  std::array<std::uint32_t, 2> words{};
  int complete = 0;
  int digits = 0;
  std::uint32_t group = 0;
  for (char c : upper) {
    const int v = HexDigitValue(c);
    if (v >= 0) {
      // Digits past the 8th of a group are skipped rather than shifted in, so "123456789" stays
      // 0x12345678.
      if (digits < 8 && complete < 2) {
        group = (group << 4) | static_cast<std::uint32_t>(v);
        ++digits;
      }
    } else if (c == ' ' || c == ':') {
      if (digits > 0) {
        words[static_cast<std::size_t>(complete++)] = group;
        group = 0;
        digits = 0;
      }
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  words[static_cast<std::size_t>(complete)] = group;
  return CodePair{words[0], words[1]};
}

std::string VbaToGs(std::string_view code) { return Convert(code, kGameSharkKey, true, ""); }
std::string GsToVba(std::string_view code) { return Convert(code, kGameSharkKey, false, ":"); }
std::string VbaToAr3(std::string_view code) { return Convert(code, kActionReplay3Key, true, " "); }
std::string Ar3ToVba(std::string_view code) { return Convert(code, kActionReplay3Key, false, ":"); }

}  // namespace morvane
