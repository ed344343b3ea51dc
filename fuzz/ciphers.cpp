// Runs the four code ciphers on arbitrary text and checks their output forms and that
// decryption undoes encryption.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "codes/code_ciphers.h"
#include "fuzz_support.h"

namespace {

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// 8 digits, the separator (none when it is '\0'), 8 digits.
bool HasForm(const std::string& text, char separator) {
  const std::size_t size = separator == '\0' ? 16 : 17;
  if (text.size() != size) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (separator != '\0' && i == 8) {
      if (text[i] != separator) return false;
    } else if (!IsUpperHex(text[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<CodePair> pair = ReadCodePair(text);
  const std::string results[] = {VbaToGs(text), GsToVba(text), VbaToAr3(text), Ar3ToVba(text)};
  for (const std::string& r : results) Check(r.empty() == !pair.has_value());
  if (!pair) return 0;

  Check(HasForm(results[0], '\0') && HasForm(results[1], ':') && HasForm(results[2], ' ') &&
        HasForm(results[3], ':'));
  // Every output is itself readable, and the two directions undo each other.
  const std::string plain = GsToVba(VbaToGs(text));
  Check(ReadCodePair(plain) == pair);
  Check(Ar3ToVba(VbaToAr3(text)) == plain);
  Check(ReadCodePair(VbaToGs(GsToVba(text))) == ReadCodePair(text));
  return 0;
}
