#include "codes/normalize.h"

#include <algorithm>

namespace morvane {

std::string NormalizeCodeText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto first = static_cast<unsigned char>(text[pos]);
    if (first < 0x80) {
      result.push_back(static_cast<char>(first));
      ++pos;
      continue;
    }
    if (pos + 1 == text.size()) {
      // A lone first byte at the end is below every two-byte bound, so it is kept.
      result.push_back(static_cast<char>(first));
      break;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (first == 0x82 && second >= 0x4F && second <= 0x79) {
      // "０".."Ｚ"; the unassigned codes between "９" and "Ａ" land on 0x3A..0x40.
      result.push_back(static_cast<char>(second - 0x1F));
    } else if (first == 0x82 && second >= 0x81 && second <= 0x9A) {
      result.push_back(static_cast<char>(second - 0x20));  // "ａ".."ｚ"
    } else if (first == 0x81 && second == 0x40) {
      result.push_back(' ');
    } else if (first == 0x81 && second == 0x46) {
      result.push_back(':');
    } else {
      result.push_back(static_cast<char>(first));
      result.push_back(static_cast<char>(second));
    }
    pos += 2;
  }
  return result;
}

bool IsHexText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsHexDigit); }

}  // namespace morvane
