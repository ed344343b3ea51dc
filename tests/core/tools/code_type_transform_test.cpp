/*
 * Tests TransformCodeLines, which converts a code box line by line between the VBA, GS and AR3
 * forms of codes/code_ciphers.h. Each input line gives exactly one output line, and an empty
 * source gives no result at all.
 */
#include "tools/code_type_transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codes/code_ciphers.h"

namespace morvane {
namespace {

TEST(CodeTypeTransformTest, EveryLineGivesOneLine) {
  // A line that is no code gives an empty line, so the rows stay side by side.
  const std::string gs = VbaToGs("02000000:000000FF");
  // A VBA code becomes a 16-character GS code, which the expected strings below rely on.
  ASSERT_EQ(gs.size(), 16u);
  EXPECT_EQ(TransformCodeLines("02000000:000000FF\n\n0200000g:1", CodeTypeConversion::kVbaToGs),
            gs + "\n\n");
  // Lower-case hex digits give the same result, and a CRLF line end comes out as "\n".
  EXPECT_EQ(TransformCodeLines("02000000:000000ff\r\n", CodeTypeConversion::kVbaToGs), gs + "\n");
  EXPECT_EQ(TransformCodeLines("\n", CodeTypeConversion::kVbaToAr3), "\n");
}

// A short value such as FF comes back padded to eight digits, "000000FF", after a round trip.
TEST(CodeTypeTransformTest, BackAndForthGivesEightValueDigits) {
  const std::string gs = *TransformCodeLines("02000000:FF", CodeTypeConversion::kVbaToGs);
  EXPECT_EQ(TransformCodeLines(gs, CodeTypeConversion::kGsToVba), "02000000:000000FF");
  const std::string ar3 = *TransformCodeLines("02000000:ff", CodeTypeConversion::kVbaToAr3);
  EXPECT_EQ(ar3, VbaToAr3("02000000:FF"));
  EXPECT_EQ(TransformCodeLines(ar3, CodeTypeConversion::kAr3ToVba), "02000000:000000FF");
}

TEST(CodeTypeTransformTest, AnEmptySourceLeavesTheTarget) {
  EXPECT_FALSE(TransformCodeLines("", CodeTypeConversion::kGsToVba));
}

TEST(CodeTypeTransformTest, MoreThan255LinesAreAllConverted) {
  std::string source;
  for (int i = 0; i < 300; ++i) source += "02000000:" + std::to_string(i % 10) + "\n";
  const std::string target = *TransformCodeLines(source, CodeTypeConversion::kVbaToAr3);
  EXPECT_EQ(std::count(target.begin(), target.end(), '\n'), 300);
  // Each AR3 line here is 17 characters plus "\n", hence the last 18. The last source line is i =
  // 299, whose value digit is 299 % 10 = 9.
  EXPECT_EQ(target.substr(target.size() - 18), VbaToAr3("02000000:9") + "\n");
}

}  // namespace
}  // namespace morvane
