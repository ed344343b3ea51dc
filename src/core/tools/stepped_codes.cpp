#include "tools/stepped_codes.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/hex.h"
#include "base/ui_text.h"
#include "codes/normalize.h"

namespace morvane {
namespace {

constexpr std::string_view kNoBaseAddress =
    MORVANE_TEXT("morvane", "基底アドレスが入力されていません");
constexpr std::string_view kNoCount = MORVANE_TEXT("morvane", "+h回数指定が入力されていません");
constexpr std::string_view kNoArrival = MORVANE_TEXT("morvane", "到達アドレスが入力されていません");
constexpr std::string_view kBadBaseAddress =
    MORVANE_TEXT("morvane", "基底アドレスの文字が不正です");
constexpr std::string_view kBadBaseData = MORVANE_TEXT("morvane", "基底データの文字が不正です");
constexpr std::string_view kBadCount = MORVANE_TEXT("morvane", "+h回数の文字が不正です");
constexpr std::string_view kBadArrival = MORVANE_TEXT("morvane", "到達アドレスの文字が不正です");
constexpr std::string_view kBadAddressStep = MORVANE_TEXT("morvane", "アドレス+hの文字が不正です");
constexpr std::string_view kBadDataStep = MORVANE_TEXT("morvane", "データ+hの文字が不正です");
constexpr std::string_view kTooManyCount = MORVANE_TEXT("morvane", "+h回数がFFを超えています");
constexpr std::string_view kZeroAddressStep =
    MORVANE_TEXT("morvane", "アドレス+hが0のため、到達アドレスに到達しません");
constexpr std::string_view kRemainder =
    MORVANE_TEXT("morvane", "到達アドレスと基底アドレスの差分から+hを割った余りが0になりません");
constexpr std::string_view kWrongSide =
    MORVANE_TEXT("morvane", "アドレス+hの符号が逆のため、到達アドレスに到達しません");
constexpr std::string_view kTooManyArrival =
    MORVANE_TEXT("morvane", "到達アドレスまでの+h回数がFFを超えています");

// A series holds the base code and at most this many additions.
constexpr std::int64_t kMaxAdditions = 0xFF;

// A step: an optional "-" that has more after it, then an optional "+", then hex digits (none
// is 0). Its value modulo 2^32, negated for "-"; nothing when a character is not allowed.
std::optional<std::uint32_t> ReadStep(std::string_view text) {
  bool negative = false;
  if (text.size() >= 2 && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (!IsHexText(text)) return std::nullopt;
  const std::uint32_t value = HexValue(text);
  return negative ? 0u - value : value;
}

// The count as the whole number typed, when it is at most FF; leading zeros cost nothing.
std::optional<int> ReadCount(std::string_view digits) {
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 2) return std::nullopt;
  return static_cast<int>(HexValue(digits));
}

// The value's digits padded to the smallest of 2, 4 and 8 that holds them and is at least the
// width the base data's length asks for.
std::string ValueText(std::uint32_t value, std::size_t base_data_length) {
  std::string digits = value == 0 ? std::string() : HexUpper(value, 1);
  std::size_t width = base_data_length <= 2 ? 2 : base_data_length <= 4 ? 4 : 8;
  while (width < digits.size()) width *= 2;
  digits.insert(0, width - digits.size(), '0');
  return digits;
}

SteppedCodes Refuse(std::string_view message) { return {{}, std::string(message)}; }

}  // namespace

SteppedCodes GenerateSteppedCodes(const StepFields& fields) {
  const bool count_mode = fields.mode == StepCountMode::kCount;
  if (fields.base_address.empty()) return Refuse(kNoBaseAddress);
  if (count_mode && fields.count.empty()) return Refuse(kNoCount);
  if (!count_mode && fields.arrival.empty()) return Refuse(kNoArrival);
  if (!IsHexText(fields.base_address)) return Refuse(kBadBaseAddress);
  if (!IsHexText(fields.base_data)) return Refuse(kBadBaseData);
  if (count_mode && !IsHexText(fields.count)) return Refuse(kBadCount);
  if (!count_mode && !IsHexText(fields.arrival)) return Refuse(kBadArrival);
  const std::optional<std::uint32_t> address_step = ReadStep(fields.address_step);
  if (!address_step) return Refuse(kBadAddressStep);
  const std::optional<std::uint32_t> data_step = ReadStep(fields.data_step);
  if (!data_step) return Refuse(kBadDataStep);

  const std::uint32_t base_address = HexValue(fields.base_address);
  std::int64_t additions = 0;
  if (count_mode) {
    // A larger count would be cut to its low 8 bits and give a shorter series than asked for.
    const std::optional<int> count = ReadCount(fields.count);
    if (!count) return Refuse(kTooManyCount);
    additions = *count;
  } else {
    if (*address_step == 0) return Refuse(kZeroAddressStep);
    // The distance and the step are both read as signed 32-bit numbers.
    const std::int64_t distance =
        static_cast<std::int32_t>(HexValue(fields.arrival) - base_address);
    const std::int64_t step = static_cast<std::int32_t>(*address_step);
    if (distance % step != 0) return Refuse(kRemainder);
    additions = distance / step;
    // The series runs in the step's direction: it would never meet an address behind it.
    if (additions < 0) return Refuse(kWrongSide);
    if (additions > kMaxAdditions) return Refuse(kTooManyArrival);
  }

  SteppedCodes result;
  const std::uint32_t base_data = HexValue(fields.base_data);
  for (std::uint32_t i = 0; i <= static_cast<std::uint32_t>(additions); ++i) {
    const std::uint32_t address = base_address + i * *address_step;
    const std::uint32_t value = base_data + i * *data_step;
    result.lines.push_back(HexUpper(address, 8) + ":" + ValueText(value, fields.base_data.size()));
  }
  return result;
}

std::vector<std::string> OutputSteppedCodes(const StepFields& fields, Prompter& prompter) {
  SteppedCodes codes = GenerateSteppedCodes(fields);
  if (codes.refusal) prompter.Message(*codes.refusal);
  return std::move(codes.lines);
}

}  // namespace morvane
