#include "codes/single_entry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ascii.h"
#include "base/hex.h"
#include "base/refusal.h"
#include "base/ui_text.h"
#include "codes/normalize.h"
#include "model/comment_cut.h"

namespace morvane {
namespace {

constexpr std::string_view kNoAddress = MORVANE_TEXT("morvane", "アドレスが入力されていません");
constexpr std::string_view kAddressTooLong = MORVANE_TEXT("morvane", "アドレス長が長すぎます");
constexpr std::string_view kAddressTooShort = MORVANE_TEXT("morvane", "アドレス長が短すぎます");
constexpr std::string_view kBadAddress = MORVANE_TEXT("morvane", "アドレスの文字が不正です");
constexpr std::string_view kNoData = MORVANE_TEXT("morvane", "データが入力されていません");
constexpr std::string_view kBadData = MORVANE_TEXT("morvane", "データの文字が不正です");
constexpr std::string_view kDataTooShort = MORVANE_TEXT("morvane", "データ長が短すぎます");
constexpr std::string_view kDataTooLong = MORVANE_TEXT("morvane", "データ長が長すぎます");
constexpr std::string_view kNoFreeRow = MORVANE_TEXT("morvane", "これ以上チートを入力できません");

constexpr std::uint64_t kMaxValue = 0xFFFFFFFF;

bool AllDigitsBelow(std::string_view text, char limit) {
  return std::all_of(text.begin(), text.end(), [limit](char c) { return c >= '0' && c < limit; });
}

// The value of a binary or decimal text that has passed the digit check, or nothing when
// it needs more than 8 hexadecimal digits. Texts of any length are read: leading zeros
// cost nothing, and reading stops as soon as the value is too large.
std::optional<std::uint64_t> ReadValue(std::string_view digits, unsigned base) {
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value * base + static_cast<unsigned>(c - '0');
    if (value > kMaxValue) return std::nullopt;
  }
  return value;
}

// Pads the data to the next value width of 2, 4 or 8 digits.
std::string PadToValueWidth(std::string data) {
  const std::size_t n = data.size();
  std::size_t width = n;
  if (n == 1) width = 2;
  if (n == 3) width = 4;
  if (n >= 5 && n <= 7) width = 8;
  data.insert(0, width - n, '0');
  return data;
}

// VBA form: checks and builds xxxxxxxx:yy.. in lower case; the first check's refusal.
Refusal BuildVbaCode(const SingleCheatInput& input, std::string& code) {
  std::string address = input.address;
  if (address.empty()) return Refusal(kNoAddress);
  if (address.size() > 8) return Refusal(kAddressTooLong);
  if (!IsHexText(address)) return Refusal(kBadAddress);
  address.insert(0, 8 - address.size(), '0');

  if (input.data.empty()) return Refusal(kNoData);
  std::string data;
  if (input.radix == DataRadix::kHexadecimal) {
    if (!IsHexText(input.data)) return Refusal(kBadData);
    data = input.data;
  } else {
    const bool binary = input.radix == DataRadix::kBinary;
    if (!AllDigitsBelow(input.data, binary ? '2' : ':')) return Refusal(kBadData);
    const std::optional<std::uint64_t> value = ReadValue(input.data, binary ? 2 : 10);
    if (!value) return Refusal(kDataTooLong);
    data = *value == 0 ? std::string("00") : HexUpper(static_cast<std::uint32_t>(*value), 1);
  }
  data = PadToValueWidth(std::move(data));
  if (data.size() > 8) return Refusal(kDataTooLong);

  code = ToLowerAscii(address + ":" + data);
  return std::nullopt;
}

// GS and CB forms: fixed lengths, hexadecimal only, upper case; the first check's refusal.
Refusal BuildFixedCode(const SingleCheatInput& input, std::string& code) {
  const std::size_t data_length = input.type == CheatType::kGs ? 8 : 4;
  if (input.address.size() < 8) return Refusal(kAddressTooShort);
  if (input.address.size() > 8) return Refusal(kAddressTooLong);
  if (input.data.size() < data_length) return Refusal(kDataTooShort);
  if (input.data.size() > data_length) return Refusal(kDataTooLong);
  if (!IsHexText(input.address)) return Refusal(kBadAddress);
  if (!IsHexText(input.data)) return Refusal(kBadData);
  code = ToUpperAscii(input.address + (input.type == CheatType::kCb ? " " : "") + input.data);
  return std::nullopt;
}

}  // namespace

SingleEntryResult EnterSingleCheat(Document& doc, const SingleCheatInput& input,
                                   Prompter& prompter) {
  std::string code;
  const Refusal refusal =
      input.type == CheatType::kVba ? BuildVbaCode(input, code) : BuildFixedCode(input, code);
  if (refusal) {
    prompter.Message(*refusal);
    return {};
  }
  std::string comment = CutComment(input.comment);

  const int row = doc.list.FirstFreeRowFrom(doc.cursor.top);
  if (row == 0) {
    prompter.Message(kNoFreeRow);
    return {};
  }

  RecordUndoStep(doc);
  doc.list.PlaceEntry(row, {std::string(kMarkEnabled), std::move(code), std::move(comment)});
  RecordUndoStep(doc);
  return {true, row};
}

}  // namespace morvane
