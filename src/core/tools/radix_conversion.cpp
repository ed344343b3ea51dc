#include "tools/radix_conversion.h"

#include <gmp.h>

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

// An arbitrary-precision integer that frees itself.
class BigNumber {
 public:
  BigNumber() { mpz_init(value_); }
  ~BigNumber() { mpz_clear(value_); }
  BigNumber(const BigNumber&) = delete;
  BigNumber& operator=(const BigNumber&) = delete;
  mpz_ptr get() { return value_; }

 private:
  mpz_t value_;
};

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
  BigNumber number;
  // The digits were checked by the caller; GMP reads a NUL-terminated text.
  if (mpz_set_str(number.get(), std::string(digits).c_str(), BaseOf(from)) != 0) return {};
  // A negative base asks GMP for upper-case letters.
  const int base = BaseOf(to);
  std::string text(mpz_sizeinbase(number.get(), base) + 2, '\0');
  mpz_get_str(text.data(), to == Radix::kHexadecimal ? -base : base, number.get());
  text.resize(text.find('\0'));
  return text;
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
