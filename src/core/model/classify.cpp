/*
 * Labels a code text by its ninth character and its length. A colon with 11, 13 or 17 characters
 * is a raw code, labelled Code when any letter is a capital and Cheat otherwise. A hex digit needs
 * 16 hex digits (GS), and a blank needs 13 (CB) or 17 (AR3) characters. Any other text is invalid.
 */
#include "model/classify.h"

#include <cstddef>

#include "base/hex.h"

namespace morvane {

namespace {

// Characters 1..8 and 10..end (1-based) must be hex digits; character 9 is the separator.
bool HexAroundSeparator(std::string_view code) {
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i == 8) continue;
    if (!IsHexDigit(code[i])) return false;
  }
  return true;
}

bool HasCapital(std::string_view code) {
  for (char c : code) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

}  // namespace

std::string_view ClassifyCode(std::string_view code) {
  // A text shorter than 9 characters has no ninth character to test, so it is invalid before any
  // other check.
  if (code.size() < 9) return kLabelInvalid;
  const char separator = code[8];
  const std::size_t length = code.size();
  if (separator == ':') {
    if (length != 11 && length != 13 && length != 17) return kLabelInvalid;
    if (!HexAroundSeparator(code)) return kLabelInvalid;
    return HasCapital(code) ? kLabelCode : kLabelCheat;
  }
  if (IsHexDigit(separator)) {
    if (length != 16) return kLabelInvalid;
    for (char c : code) {
      if (!IsHexDigit(c)) return kLabelInvalid;
    }
    return kLabelGs;
  }
  if (separator == ' ') {
    if (length != 13 && length != 17) return kLabelInvalid;
    if (!HexAroundSeparator(code)) return kLabelInvalid;
    return length == 13 ? kLabelCb : kLabelAr3;
  }
  return kLabelInvalid;
}

std::string PadThree(int number) {
  std::string text = std::to_string(number);
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return text;
}

}  // namespace morvane
