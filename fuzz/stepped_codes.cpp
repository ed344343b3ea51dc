// Feeds arbitrary fields to the "+h" code generator: either one message or a series of 1 to 256
// VBA codes whose addresses and values advance by the steps modulo 2^32.
#include "tools/stepped_codes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"

namespace {

// Empty text fails, and lower-case digits fail as well, so this demands the generator's upper-case
// form.
bool IsUpperHex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return !text.empty();
}

// Only called on parts already checked as upper hex of at most 8 digits, so stoul always gets a
// valid number that fits 32 bits.
std::uint32_t Hex(std::string_view text) {
  return static_cast<std::uint32_t>(std::stoul(std::string(text), nullptr, 16));
}

}  // namespace

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  // Without the mode byte there is no input to test.
  if (size == 0) return 0;
  // The first byte picks the mode; the rest is the six fields, separated by line feeds.
  std::vector<std::string> parts(1);
  for (std::size_t i = 1; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    // Only five line feeds split fields; a later one stays inside the sixth field, e.g.
    // "a\nb\nc\nd\ne\nf\ng" leaves "f\ng" in it.
    if (c == '\n' && parts.size() < 6) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  // Fields the input did not reach become empty.
  parts.resize(6);
  const StepFields fields{parts[0],
                          parts[1],
                          parts[2],
                          parts[3],
                          parts[4],
                          parts[5],
                          (data[0] & 1) != 0 ? StepCountMode::kArrival : StepCountMode::kCount};
  const SteppedCodes codes = GenerateSteppedCodes(fields);
  // A refusal and generated lines never come together, and one of them always comes.
  Check(codes.refusal.has_value() == codes.lines.empty());
  Check(codes.lines.size() <= 256);
  std::uint32_t address_step = 0;
  std::uint32_t data_step = 0;
  for (std::size_t i = 0; i < codes.lines.size(); ++i) {
    const std::string& line = codes.lines[i];
    Check(line.size() >= 11 && line[8] == ':');
    const std::string_view address = std::string_view(line).substr(0, 8);
    const std::string_view value = std::string_view(line).substr(9);
    Check(IsUpperHex(address) && IsUpperHex(value));
    Check(value.size() == 2 || value.size() == 4 || value.size() == 8);
    // The steps are taken from the first two lines; unsigned subtraction wraps modulo 2^32, so
    // 00000004 then 00000000 gives the step FFFFFFFC.
    if (i == 1) {
      address_step = Hex(address) - Hex(codes.lines[0].substr(0, 8));
      data_step = Hex(value) - Hex(codes.lines[0].substr(9));
    }
    // Every later pair must repeat those steps, wrapping the same way.
    if (i >= 1) {
      const std::string& before = codes.lines[i - 1];
      Check(Hex(address) - Hex(before.substr(0, 8)) == address_step);
      Check(Hex(value) - Hex(before.substr(9)) == data_step);
    }
  }
  return 0;
}
