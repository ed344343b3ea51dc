/*
 * Checks the line splitter in two ways. SplitLines, which turns a whole text into a vector of
 * strings, is driven by a table of named cases. LineReader is stepped by hand to show that each
 * line it yields is a view into the caller's own text, and that it keeps failing once the text is
 * used up.
 */
#include "base/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

using namespace std::string_view_literals;
using Lines = std::vector<std::string>;

TEST(Lines, SplitAtLfWithTheCrEndingALineDroppedAndNoLineAfterTheLastBreak) {
  struct Case {
    std::string_view name;
    std::string_view text;
    Lines lines;
  };
  // Each case pairs a label, which SCOPED_TRACE prints when a comparison fails, with a text and
  // the lines it must split into. For example "a\r\r\n" gives only "a\r", because just the CR
  // directly before the LF counts as part of the break.
  const Case cases[] = {
      {"empty", "", {}},
      {"one line without a break", "a", {"a"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"mixed breaks", "a\nb\r\nc", {"a", "b", "c"}},
      {"a break alone", "\n", {""}},
      {"a CR LF alone", "\r\n", {""}},
      {"empty lines between", "a\n\n\r\nb", {"a", "", "", "b"}},
      {"two breaks at the end", "a\n\n", {"a", ""}},
      // A CR is dropped only where it ends a line; anywhere else it belongs to the line.
      {"CR alone inside a line", "a\rb", {"a\rb"}},
      {"CR at the end of the text", "a\r", {"a"}},
      {"CR alone", "\r", {""}},
      {"two CRs at the end of the text", "a\r\r", {"a\r"}},
      {"two CRs before an LF", "a\r\r\n", {"a\r"}},
      {"LF CR as one break is not", "a\n\rb", {"a", "\rb"}},
      {"spaces are kept", " a \n\t\n", {" a ", "\t"}},
      {"a NUL byte", "a\0b\nc"sv, {std::string("a\0b", 3), "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing whole vectors also catches an extra empty line at the end, which "a\n\n" must not
    // produce beyond its single "".
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

TEST(Lines, ReaderGivesViewsIntoTheTextAndStaysAtItsEnd) {
  const std::string_view text = "ab\r\ncd";
  LineReader reader(text);
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "ab");
  // Checking data() and not only the contents proves the line points into text. The second line
  // "cd" must start at offset 4, after "ab" and its CR LF.
  EXPECT_EQ(line.data(), text.data());
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "cd");
  EXPECT_EQ(line.data(), text.data() + 4);
  // A second call after the end must also return false, so a reader at the end stays there.
  EXPECT_FALSE(reader.Next(line));
  EXPECT_FALSE(reader.Next(line));
  // A failed Next leaves the last line where it was.
  EXPECT_EQ(line, "cd");
}

}  // namespace
}  // namespace morvane
