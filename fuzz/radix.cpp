// Feeds arbitrary text to the radix window's filter and conversions: the filter keeps only the
// field's digits, and each conversion gives canonical digits that convert back to the same
// number; numbers that fit in 64 bits agree with plain integer arithmetic.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "tools/radix_conversion.h"

namespace morvane {
namespace {

using morvane_fuzz::Check;

bool IsDigitOf(char c, Radix radix) {
  switch (radix) {
    case Radix::kBinary:
      return c == '0' || c == '1';
    case Radix::kDecimal:
      return c >= '0' && c <= '9';
    case Radix::kHexadecimal:
      break;
  }
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Digits without leading zeros, "0" for zero.
bool IsCanonical(const std::string& text, Radix radix) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  for (char c : text) {
    if (!IsDigitOf(c, radix)) return false;
  }
  return true;
}

std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// The value of canonical digits when it fits in 64 bits.
std::optional<std::uint64_t> Value(const std::string& digits, unsigned base) {
  std::uint64_t value = 0;
  for (char c : digits) {
    const unsigned digit =
        c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'A' + 10);
    if (value > (UINT64_MAX - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

}  // namespace
}  // namespace morvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  // Long numbers cost time, not new paths.
  if (size > 4096) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr Radix kRadixes[] = {Radix::kBinary, Radix::kDecimal, Radix::kHexadecimal};
  constexpr unsigned kBases[] = {2, 10, 16};
  for (Radix source : kRadixes) {
    const std::string digits = FilterRadixDigits(text, source);
    for (char c : digits) Check(IsDigitOf(c, source));
    const std::optional<RadixFields> fields = RadixFieldsFrom(text, source);
    Check(fields.has_value() == !digits.empty());
    if (!fields) continue;
    const std::string texts[] = {fields->binary, fields->decimal, fields->hexadecimal};
    std::optional<std::uint64_t> value;
    for (int i = 0; i < 3; ++i) {
      const Radix radix = kRadixes[i];
      if (radix == source) {
        Check(texts[i] == digits);
      } else {
        Check(IsCanonical(texts[i], radix));
        Check(ConvertRadix(texts[i], radix, source) == WithoutLeadingZeros(digits));
      }
      const std::optional<std::uint64_t> v = Value(WithoutLeadingZeros(texts[i]), kBases[i]);
      if (i > 0) Check(v == value);
      value = v;
    }
  }
  return 0;
}
