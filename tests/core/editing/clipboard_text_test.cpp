/*
 * Tests CopyToClipboard, which turns the selected rows into text from the chosen columns. The copy
 * must leave the document, the row clipboard and the undo history unchanged. Each case builds a
 * document from row pictures with a selection and sets the output options on a GridState. The
 * returned text is then compared, and it is nullopt when nothing would be copied.
 */
#include "editing/clipboard_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/editing/command_fixture.h"

namespace morvane {
namespace {

using testing::DocOf;
using testing::FakePrompter;
using testing::Pictures;

TEST(CopyToClipboardTest, Table) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int top;
    int bottom;
    TextOutputOptions options;
    std::optional<std::string> text;
  };
  // "\x83\x65\x83\x58\x83\x67" is テスト in code page 932: bytes pass through untouched.
  const std::vector<std::string> rows = {"E|02000000:ff|HP", "", "D|03000000:01|",
                                         "E||\x83\x65\x83\x58\x83\x67"};
  // From the expected texts: free rows are skipped, columns are joined by one space, and rows are
  // joined by CRLF with no break after the last. The three options pick the state, code and
  // comment columns in that order.
  const Case cases[] = {
      {"AllColumns",
       rows,
       1,
       4,
       {true, true, true},
       "E 02000000:ff HP\r\nD 03000000:01 \r\nE  \x83\x65\x83\x58\x83\x67"},
      {"CodeOnlyHasNoTrailingBreak",
       rows,
       1,
       3,
       {false, true, false},
       "02000000:ff\r\n03000000:01"},
      {"StateAndComment", rows, 3, 4, {true, false, true}, "D \r\nE \x83\x65\x83\x58\x83\x67"},
      {"StateOnly", rows, 1, 4, {true, false, false}, "E\r\nD\r\nE"},
      {"NoColumnChecked", rows, 1, 4, {false, false, false}, std::nullopt},
      {"OnlyFreeRows", rows, 2, 2, {true, true, true}, std::nullopt},
      {"EveryTakenTextEmpty", rows, 3, 3, {false, false, true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc = DocOf(c.rows, c.top, c.bottom);
    RowClipboard clipboard;
    GridState state;
    state.output = c.options;
    FakePrompter prompter;
    const GridCommandResult result = CopyToClipboard(doc, clipboard, state, prompter);
    EXPECT_EQ(result.clipboard_text, c.text);
    // Comparing against a freshly built list of the same pictures shows the copy altered no row.
    EXPECT_EQ(Pictures(doc.list), Pictures(DocOf(c.rows).list));
    EXPECT_TRUE(clipboard.rows.empty());
    EXPECT_EQ(doc.history.depth(), 1);
  }
}

}  // namespace
}  // namespace morvane
