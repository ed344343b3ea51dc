/*
 * Tests the grid's Search, Replace and ReplaceAll commands with table-driven gtest suites and a
 * few sequence tests. Each case builds a Document from row pictures with DocOf, runs one command
 * with a FakePrompter that collects the messages shown, then checks the pictures, the cursor,
 * those messages and the list's invariant check. Search and Replace start from the top of the
 * selection and only look downward, while ReplaceAll covers every row. Separate tests follow the
 * undo history depth to show when a command records a step and how a pending in-place edit ends up
 * in one. Other tests check the cell length limit.
 */
#include "editing/search_replace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editing/command_fixture.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::FakePrompter;
using testing::Pictures;

// The defaults give an empty replacement and a search over both code and comment, which most
// Search cases rely on.
GridState StateOf(std::string search, std::string replacement = {},
                  SearchScope scope = SearchScope::kCodeAndComment) {
  GridState state;
  state.search_text = std::move(search);
  state.replace_text = std::move(replacement);
  state.search_scope = scope;
  return state;
}

using Messages = std::vector<std::string>;

// In a picture the code sits between the bars and the comment follows the second bar, and an empty
// string is a free row; top starts a single-row selection.
struct SearchCase {
  const char* name;
  std::vector<std::string> rows;
  int top;
  GridState state;
  int found_row;  // the current row afterwards
  Messages messages;
};
// Lets gtest show a failing case by its name instead of dumping its fields.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

const std::string kFinished(kSearchFinishedMessage);

// Matching is by substring and is case-sensitive. In FindsTheNextRowBelow the free row 2 is
// passed, and the ff inside 02000000:ff stops the search at row 3, before row 4, which also holds
// ff. When nothing matches, the cursor stays on the top row and kFinished is shown.
const SearchCase kSearchCases[] = {
    {"TheTopRowItselfIsNeverExamined",
     {"E|02000000:ff|", "E|1|"},
     1,
     StateOf("ff"),
     1,
     {kFinished}},
    {"FindsTheNextRowBelow", {"E|1|", "", "E|02000000:ff|", "E|ff|"}, 1, StateOf("ff"), 3, {}},
    {"AWholeCellMatches", {"E|1|", "E|1|hp"}, 1, StateOf("hp"), 2, {}},
    {"ALongerTextNeverMatches",
     {"E|1|", "E|02000000:ff|hp"},
     1,
     StateOf("02000000:ff|hp"),
     1,
     {kFinished}},
    {"IsCaseSensitive", {"E|1|", "E|02000000:FF|"}, 1, StateOf("ff"), 1, {kFinished}},
    {"CodeScopeSkipsComments",
     {"E|1|", "E|1|ff", "E|ff|"},
     1,
     StateOf("ff", "", SearchScope::kCode),
     3,
     {}},
    {"CommentScopeSkipsCodes",
     {"E|1|", "E|ff|", "E|1|ff"},
     1,
     StateOf("ff", "", SearchScope::kComment),
     3,
     {}},
    {"BothScopeSearchesComments", {"E|1|", "E|1|ff"}, 1, StateOf("ff"), 2, {}},
    {"NoWrapAroundToRowsAbove", {"E|ff|", "E|1|", "E|2|"}, 2, StateOf("ff"), 2, {kFinished}},
    {"EmptySearchText", {"E|1|", "E|1|"}, 1, StateOf(""), 1, {std::string(kNoSearchTextMessage)}},
};

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, MovesToTheNextRowHoldingTheText) {
  const SearchCase& c = GetParam();
  // The selection is only the top row, so the cursor starts there.
  Document doc = testing::DocOf(c.rows, c.top, c.top);
  // Kept to check that Search only moves the cursor and never edits a row.
  const std::vector<std::string> before = Pictures(doc.list);
  FakePrompter prompter;
  const GridCommandResult result = Search(doc, c.state, prompter);
  EXPECT_EQ(prompter.Messages(), c.messages);
  EXPECT_EQ(doc.cursor.row, c.found_row);
  EXPECT_EQ(doc.cursor.top, c.found_row);
  EXPECT_EQ(doc.cursor.bottom, c.found_row);
  // Column 1 is expected in every case, even when the match lies in the comment.
  EXPECT_EQ(doc.cursor.column, 1);
  EXPECT_EQ(Pictures(doc.list), before);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  // Both a move and the end of the search rewrite the row and type labels.
  EXPECT_EQ(result.labels.row, c.messages != Messages{std::string(kNoSearchTextMessage)});
}

// Each case name becomes the test name, so names must be unique gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(SearchSequenceTest, SearchAgainMovesOnAndStopsAtTheLastMatch) {
  Document doc =
      testing::DocOf({"E|1|", "E|2|", "E|3|xx", "E|4|", "", "", "E|7|axxb", "E|8|"}, 1, 1);
  FakePrompter prompter;
  const GridState state = StateOf("xx");
  // Each call starts below the current row. The second call passes rows 4 to 6, including two free
  // rows, and reaches axxb in row 7. The third finds nothing below row 7, stays put and shows the
  // finished message once.
  Search(doc, state, prompter);
  EXPECT_EQ(doc.cursor.row, 3);
  Search(doc, state, prompter);
  EXPECT_EQ(doc.cursor.row, 7);
  Search(doc, state, prompter);
  EXPECT_EQ(doc.cursor.row, 7);
  EXPECT_EQ(prompter.Messages(), Messages{kFinished});
}

// Moving the current row records a pending edit; finding nothing records nothing.
TEST(SearchSequenceTest, AMoveRecordsAPendingEdit) {
  Document doc = testing::DocOf({"E|1|", "E|2|ff"}, 1, 1);
  FakePrompter prompter;
  doc.list.Row(1).comment = "typed";
  // This search finds nothing, so depth stays 1 and the comment typed into row 1 is not yet a
  // step.
  Search(doc, StateOf("zz"), prompter);
  EXPECT_EQ(doc.history.depth(), 1);
  // The move to row 2 records, and the recorded slot 1 holds row 1 with the typed comment.
  Search(doc, StateOf("ff"), prompter);
  EXPECT_EQ(doc.history.depth(), 2);
  EXPECT_EQ(doc.history.Slot(1).Row(1).comment, "typed");
}

// after holds the expected pictures, and current_row is where the cursor must end.
struct ReplaceCase {
  const char* name;
  std::vector<std::string> rows;
  int top;
  GridState state;
  std::vector<std::string> after;
  int current_row;
  Messages messages;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

const std::string kReplaceFinished(kReplaceFinishedMessage);

// Only the first occurrence changes, and the code is tried before the comment: in
// CodeBeforeComment the code a00 becomes ax while the comment b00 keeps its 00. Unlike Search, the
// top row itself is examined. BytewiseAcrossCharacters matches a byte pair that spans two two-byte
// characters.
const ReplaceCase kReplaceCases[] = {
    {"FirstOccurrenceInTheTopRow",
     {"E|02000000:00|"},
     1,
     StateOf("00", "FF"),
     {"E|02FF0000:00|"},
     1,
     {}},
    {"CodeBeforeComment",
     {"E|1|", "E|a00|b00"},
     1,
     StateOf("00", "x"),
     {"E|1|", "E|ax|b00"},
     2,
     {}},
    {"CommentScope",
     {"E|a00|b00"},
     1,
     StateOf("00", "x", SearchScope::kComment),
     {"E|a00|bx"},
     1,
     {}},
    {"NeverLooksAboveTheTopRow",
     {"E|00|", "E|1|", "E|2|"},
     2,
     StateOf("00", "x"),
     {"E|00|", "E|1|", "E|2|"},
     2,
     {kReplaceFinished}},
    {"BytewiseAcrossCharacters",
     {"E|1|\x83\x41\x83\x61"},
     1,
     StateOf("\x41\x83", "-"),
     {"E|1|\x83-\x61"},
     1,
     {}},
    {"EmptySearchText",
     {"E|00|"},
     1,
     StateOf("", "x"),
     {"E|00|"},
     1,
     {std::string(kNoSearchTextMessage)}},
    {"EmptyReplacement",
     {"E|00|"},
     1,
     StateOf("00", ""),
     {"E|00|"},
     1,
     {std::string(kNoReplaceTextMessage)}},
};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, ReplacesTheFirstOccurrenceAtOrBelowTheTopRow) {
  const ReplaceCase& c = GetParam();
  Document doc = testing::DocOf(c.rows, c.top, c.top);
  FakePrompter prompter;
  Replace(doc, c.state, prompter);
  EXPECT_EQ(Pictures(doc.list), c.after);
  EXPECT_EQ(doc.cursor.row, c.current_row);
  EXPECT_EQ(prompter.Messages(), c.messages);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceTest, ::testing::ValuesIn(kReplaceCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(ReplaceUndoTest, TheChangeIsRecordedWhenTheCurrentRowMovesOrLater) {
  Document doc = testing::DocOf({"E|1|", "E|2|", "E|0000|"}, 1, 1);
  FakePrompter prompter;
  const GridState state = StateOf("00", "x");
  // Moving to row 3 records the list with the replacement made.
  Replace(doc, state, prompter);
  EXPECT_EQ(doc.cursor.row, 3);
  // Depth goes from 1 to 2 because of the single recording made on the move.
  EXPECT_EQ(doc.history.depth(), 2);
  EXPECT_EQ(doc.history.Slot(1).Row(3).code, "x00");
  // In the current row nothing is recorded until the next recording: here the one Replace
  // makes when it finds nothing more.
  Replace(doc, state, prompter);
  // The second call searches the current row again and replaces the remaining 00 in place.
  EXPECT_EQ(doc.list.Row(3).code, "xx");
  EXPECT_EQ(doc.history.depth(), 2);
  EXPECT_TRUE(prompter.Messages().empty());
  Replace(doc, state, prompter);
  EXPECT_EQ(prompter.Messages(), Messages{kReplaceFinished});
  EXPECT_EQ(doc.history.depth(), 3);
  // The third call's recording holds xx. So the first undo lands on x00 from the move's recording,
  // and the second lands on the loaded 0000.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(3).code, "x00");
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(3).code, "0000");
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

// There is no top field: ReplaceAll covers every row whatever the selection, as the undo test with
// a selection at row 5 shows.
struct ReplaceAllCase {
  const char* name;
  std::vector<std::string> rows;
  GridState state;
  std::vector<std::string> after;
  Messages messages;
};
void PrintTo(const ReplaceAllCase& c, std::ostream* os) { *os << c.name; }

// Occurrences are taken left to right, and the scan resumes after each one, so aaa gives b
// followed by a lone a. CodeScopeOnly changes the code 0a to 1a and leaves the comment alone.
// Unlike Replace, finding nothing shows no message.
const ReplaceAllCase kReplaceAllCases[] = {
    {"LeftToRightWithoutOverlap", {"E|02000000:00|"}, StateOf("00", "FF"), {"E|02FFFFFF:FF|"}, {}},
    {"ThreeAsOverlapOnce", {"E|1|aaa"}, StateOf("aa", "b"), {"E|1|ba"}, {}},
    // The inserted text is never scanned again, so each a is doubled exactly once.
    {"AReplacementHoldingTheTextIsNotRescanned",
     {"E|a|xaya", "", "E|aa|"},
     StateOf("a", "aa"),
     {"E|aa|xaayaa", "", "E|aaaa|"},
     {}},
    {"CodeScopeOnly", {"E|0a|0a"}, StateOf("0", "1", SearchScope::kCode), {"E|1a|0a"}, {}},
    {"NothingFoundShowsNoMessage", {"E|1|"}, StateOf("zz", "y"), {"E|1|"}, {}},
    {"EmptySearchText",
     {"E|00|"},
     StateOf("", "x"),
     {"E|00|"},
     {std::string(kNoSearchTextMessage)}},
    {"EmptyReplacement",
     {"E|00|"},
     StateOf("00", ""),
     {"E|00|"},
     {std::string(kNoReplaceTextMessage)}},
};

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrence) {
  const ReplaceAllCase& c = GetParam();
  Document doc = testing::DocOf(c.rows, 1, 1);
  FakePrompter prompter;
  ReplaceAll(doc, c.state, prompter);
  EXPECT_EQ(Pictures(doc.list), c.after);
  EXPECT_EQ(prompter.Messages(), c.messages);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest, ::testing::ValuesIn(kReplaceAllCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Each newly visited row is made current with the replacements so far, so undoing the command
// goes back through those states.
TEST(ReplaceAllUndoTest, EachNewlyVisitedRowLeavesAStep) {
  // The selection at row 5 lies past the three rows, yet every row is processed, and the cursor
  // ends on row 3, the last row visited.
  Document doc = testing::DocOf({"E|1|aa", "E|2|", "E|3|aa"}, 5, 5);
  FakePrompter prompter;
  ReplaceAll(doc, StateOf("a", "b"), prompter);
  EXPECT_EQ(doc.cursor.row, 3);
  // Newest first: the list as row 3 was reached after its first a was replaced, then as row 1 was
  // reached after its first a, then the loaded list. The final list sits above these as a step of
  // its own.
  const std::vector<std::vector<std::string>> back = {
      {"E|1|bb", "E|2|", "E|3|ba"},
      {"E|1|ba", "E|2|", "E|3|aa"},
      {"E|1|aa", "E|2|", "E|3|aa"},
  };
  EXPECT_EQ(Pictures(doc.list), (std::vector<std::string>{"E|1|bb", "E|2|", "E|3|bb"}));
  for (const auto& state : back) {
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(Pictures(doc.list), state);
  }
  // The loaded list is the bottom of the history, so a fourth undo fails.
  EXPECT_FALSE(Undo(doc));
}

// The recording before the checks makes a pending edit a step even when a box is empty.
TEST(ReplaceAllUndoTest, APendingEditIsRecordedBeforeTheChecks) {
  Document doc = testing::DocOf({"E|1|"}, 1, 1);
  FakePrompter prompter;
  doc.list.Row(1).comment = "typed";
  // Both boxes are empty, so the command is refused, but the typed comment still becomes step 2.
  ReplaceAll(doc, StateOf("", ""), prompter);
  EXPECT_EQ(doc.history.depth(), 2);
  // With nothing pending and nothing found, the depth stays at 2.
  ReplaceAll(doc, StateOf("zz", "y"), prompter);
  EXPECT_EQ(doc.history.depth(), 2);
}

// A cell never gets longer than the grid's editor lets a user type.
TEST(ReplaceLimitTest, RepeatedReplaceAllStopsAtTheLimitAndChangesNothing) {
  // Each run triples the zeros (9 of them): 7 runs fit, the 8th would pass the limit.
  Document doc = testing::DocOf({"E|02000000:00|x", "E|0|"}, 1, 1);
  FakePrompter prompter;
  const GridState state = StateOf("0", "000");
  int runs = 0;
  // The loop stops at the first message; the cap of 9 only keeps it from running forever if no
  // refusal comes.
  while (prompter.Messages().empty() && runs < 9) {
    // The comment is typed just before the 8th run, the refused one, so that run's recording can
    // be seen taking it.
    if (runs == 7) doc.list.Row(1).comment = "typed";
    const std::vector<std::string> before = Pictures(doc.list);
    const int depth = doc.history.depth();
    ReplaceAll(doc, state, prompter);
    ++runs;
    if (!prompter.Messages().empty()) {
      // Refused after the first recording (which takes the pending edit), no cell changed.
      EXPECT_EQ(Pictures(doc.list), before);
      EXPECT_EQ(doc.history.depth(), depth + 1);
      EXPECT_EQ(doc.history.Slot(1).Row(1).comment, "typed");
    }
  }
  EXPECT_EQ(runs, 8);
  EXPECT_EQ(prompter.Messages(), Messages{std::string(kReplaceTooLongMessage)});
  // The cell as the 7th run left it: the 9 zeros each became 3^7 = 2187 zeros, plus the 2 and the
  // colon.
  EXPECT_EQ(doc.list.Row(1).code.size(), 2 + 9 * 2187u);
  EXPECT_EQ(doc.list.Row(2).code, std::string(2187, '0'));
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

TEST(ReplaceLimitTest, ACellMayReachTheLimitButNotPassIt) {
  const std::string full(kMaxCellLength, 'a');
  const std::string refused(kReplaceTooLongMessage);
  using Command = GridCommandResult (*)(Document&, const GridState&, Prompter&);
  struct Case {
    const char* name;
    Command command;
    std::string cell;
    GridState state;
    std::string after;
    Messages messages;
  };
  // The cell goes into row 2's comment, and full is exactly kMaxCellLength bytes. Turning one a
  // into bb in full minus one byte reaches the limit and is done, while on full it would pass the
  // limit by one and is refused with nothing changed. Likewise 0 to 000 grows the cell of length
  // limit minus 2 to exactly the limit.
  const Case cases[] = {
      {"replace up to the limit",
       Replace,
       full.substr(1),
       StateOf("a", "bb"),
       "bb" + full.substr(2),
       {}},
      {"replace past it", Replace, full, StateOf("a", "bb"), full, {refused}},
      {"replace all up to the limit",
       ReplaceAll,
       "0" + full.substr(3),
       StateOf("0", "000"),
       "000" + full.substr(3),
       {}},
      {"replace all past it",
       ReplaceAll,
       "00" + full.substr(2),
       StateOf("0", "00"),
       "00" + full.substr(2),
       {refused}},
      // A longer cell (typed in characters of two bytes) may keep its length or shrink.
      {"replace in a longer cell", Replace, full + "aa", StateOf("aa", "b"), "b" + full, {}},
      {"replace all in a longer cell",
       ReplaceAll,
       full + "a",
       StateOf("a", "b"),
       std::string(kMaxCellLength + 1, 'b'),
       {}},
      {"replace all growing a longer cell",
       ReplaceAll,
       full + "a",
       StateOf("aa", "aaa"),
       full + "a",
       {refused}},
  };
  for (const Case& c : cases) {
    Document doc = testing::DocOf({"E|1|", "E|2|"}, 1, 1);
    doc.list.Row(2).comment = c.cell;
    // The comment set above becomes a recorded step before the command runs.
    RecordUndoStep(doc);
    FakePrompter prompter;
    c.command(doc, c.state, prompter);
    // Compared whole, shown by length: the texts run to 32 KB.
    EXPECT_TRUE(doc.list.Row(2).comment == c.after)
        << c.name << ": " << doc.list.Row(2).comment.size() << " bytes";
    EXPECT_EQ(prompter.Messages(), c.messages) << c.name;
    // Row 1's code 1 holds neither a nor 0, so it must come through every case untouched.
    EXPECT_EQ(doc.list.Row(1).code, "1") << c.name;
  }
}

}  // namespace
}  // namespace morvane
