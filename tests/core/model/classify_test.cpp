/*
 * Tests the label ClassifyCode gives to each code form and to near misses, and PadThree's zero
 * padding.
 */
#include "model/classify.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

// One code text and the label ClassifyCode must give it.
struct ClassifyCase {
  std::string code;
  std::string_view label;
};

TEST(ClassifyCodeTest, LabelsEveryFormAndRejectsNearMisses) {
  // A colon form with 2, 4 or 8 value digits is Code when it has any upper-case hex letter and
  // Cheat otherwise. Sixteen hex digits are GS in either case. 8 and 4 digits around a blank are
  // CB, 8 and 8 are AR3. Any other length, separator or character is Invalid.
  const ClassifyCase cases[] = {
      {"12345678:9a", kLabelCheat},
      {"12345678:99", kLabelCheat},  // digits only count as lower case
      {"12345678:9A", kLabelCode},
      {"12345678:abcd", kLabelCheat},
      {"ABCDEF01:0123", kLabelCode},
      {"12345678:0123abcd", kLabelCheat},
      {"0123456789abcdef", kLabelGs},
      {"0123456789ABCDEF", kLabelGs},
      {"01234567 89AB", kLabelCb},
      {"01234567 89ABCDEF", kLabelAr3},
      {"01234567:89ABCDE", kLabelInvalid},  // colon form of 16 characters
      {"0123456789ABCDEG", kLabelInvalid},
      {"", kLabelInvalid},
      {"01234567:8", kLabelInvalid},
      {"12345678:", kLabelInvalid},
      {"1234567G:99", kLabelInvalid},
      {"12345678 99", kLabelInvalid},  // blank separator, length 11
      {"12345678:9g", kLabelInvalid},
      {"12345678:123", kLabelInvalid},  // 3 value digits
      {"0123456789ABCDEF0", kLabelInvalid},
      {"01234567 89AB CDEF", kLabelInvalid},
      {"01234567-89AB", kLabelInvalid},
      {"01234567\x82\xa0"
       "89AB",
       kLabelInvalid},  // double-byte character at position 9
      {"0123456", kLabelInvalid},
  };
  for (const ClassifyCase& c : cases) {
    EXPECT_EQ(ClassifyCode(c.code), c.label) << '"' << c.code << '"';
  }
}

TEST(PadThreeTest, PadsToThreeDigitsAndKeepsLongerNumbers) {
  // Numbers under 100 gain leading zeros; those with three or more digits are left as they are.
  const std::pair<int, std::string> cases[] = {
      {0, "000"}, {7, "007"}, {42, "042"}, {100, "100"}, {1234, "1234"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(PadThree(number), text) << number;
}

}  // namespace
}  // namespace morvane
