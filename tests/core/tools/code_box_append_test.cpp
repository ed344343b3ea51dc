/*
 * TextToAppend gives the text that makes the given lines follow a code box's contents. It puts a
 * newline first only when the box is non-empty and does not already end in one, ends every line
 * with "\n", and gives nothing for no lines.
 */
#include "tools/code_box_append.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(CodeBoxAppendTest, LinesFollowTheExistingOnes) {
  const std::vector<std::string> lines = {"02000000:00", "02000002:01"};
  EXPECT_EQ(TextToAppend("", lines), "02000000:00\n02000002:01\n");
  EXPECT_EQ(TextToAppend("abc", lines), "\n02000000:00\n02000002:01\n");
  EXPECT_EQ(TextToAppend("abc\n", lines), "02000000:00\n02000002:01\n");
  // A second series goes straight after the first.
  const std::string once = TextToAppend("", lines);
  EXPECT_EQ(once + TextToAppend(once, {"X"}), "02000000:00\n02000002:01\nX\n");
  EXPECT_EQ(TextToAppend("abc", {}), "");
}

}  // namespace
}  // namespace morvane
