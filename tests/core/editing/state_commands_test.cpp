#include "editing/state_commands.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/editing/command_fixture.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::Pictures;

using Command = GridCommandResult (*)(Document&);

struct StateCase {
  const char* name;
  Command command;
  std::vector<std::string> before;
  int top;
  int bottom;
  std::vector<std::string> after;
  StatusLabelSet labels;
};
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

constexpr StatusLabelSet kCounters{
    .code_type = false, .row = false, .code_count = true, .line_count = true};
constexpr StatusLabelSet kTypeLabel{
    .code_type = true, .row = false, .code_count = false, .line_count = false};

// Two-byte characters whose trail byte is an ASCII letter: 0x83 0x41 and 0x83 0x61 (katakana),
// 0x82 0x60 (full-width A). 0xB1 is a half-width katakana, a single byte.
const std::string kWide = "\x83\x41\x83\x61\x82\x60";

const StateCase kStateCases[] = {
    {"OnEnablesAndFreesAnEntryErasedByHand",
     EnableRows,
     {"D||", "D|02000000:01|", "D||only a comment", "", "D|03000000:01|"},
     1,
     4,
     {"", "E|02000000:01|", "E||only a comment", "", "D|03000000:01|"},
     kCounters},
    {"OnFreeingTheLastUsedRowLowersIt",
     EnableRows,
     {"D|02000000:01|", "", "E||"},
     2,
     3,
     {"D|02000000:01|"},
     kCounters},
    {"OffKeepsAnEntryErasedByHand",
     DisableRows,
     {"E||", "E|02000000:01|x", "", "E|1|"},
     1,
     3,
     {"D||", "D|02000000:01|x", "", "E|1|"},
     {}},
    {"ReverseSwapsMarksAndLeavesFreeRowsFree",
     ReverseRows,
     {"E|a|", "", "D|b|", "D||", "D|c|"},
     1,
     4,
     {"D|a|", "", "E|b|", "", "D|c|"},
     kCounters},
    {"UpperCaseChangesOnlyTheSelectedCodes",
     CodesToUpperCase,
     {"E|0202a3f4:ff|hp", "D|abcdef01 23456789|xy", "E|0202a3f4:ff|"},
     1,
     2,
     {"E|0202A3F4:FF|hp", "D|ABCDEF01 23456789|xy", "E|0202a3f4:ff|"},
     kTypeLabel},
    {"LowerCaseTurnsItBack",
     CodesToLowerCase,
     {"E|0202A3F4:FF|HP"},
     1,
     1,
     {"E|0202a3f4:ff|HP"},
     kTypeLabel},
    {"UpperCaseLeavesTwoByteCharactersWhole",
     CodesToUpperCase,
     {"E|" + kWide + "a\xB1z" + kWide + "|" + kWide},
     1,
     1,
     {"E|" + kWide + "A\xB1Z" + kWide + "|" + kWide},
     kTypeLabel},
    {"LowerCaseLeavesTwoByteCharactersWhole",
     CodesToLowerCase,
     {"E|" + kWide + "A" + kWide + "Q|"},
     1,
     1,
     {"E|" + kWide + "a" + kWide + "q|"},
     kTypeLabel},
    {"AllOnIgnoresTheSelection",
     EnableAllRows,
     {"D|a|", "", "D||", "D|b|", "D||"},
     1,
     1,
     {"E|a|", "", "", "E|b|"},
     kCounters},
    {"AllOffIgnoresTheSelection",
     DisableAllRows,
     {"E|a|", "", "E||"},
     2,
     2,
     {"D|a|", "", "D||"},
     {}},
    {"AllReverse", ReverseAllRows, {"E|a|", "D|b|", "", "D||"}, 1, 1, {"D|a|", "E|b|"}, kCounters},
    {"AllToUpperCase",
     AllCodesToUpperCase,
     {"E|0202a3f4:ff|a", "", "D|abc|b"},
     2,
     2,
     {"E|0202A3F4:FF|a", "", "D|ABC|b"},
     kTypeLabel},
    {"AllToLowerCase",
     AllCodesToLowerCase,
     {"E|0202A3F4:FF|A", "", "D|ABC|B"},
     2,
     2,
     {"E|0202a3f4:ff|A", "", "D|abc|B"},
     kTypeLabel},
    {"AllOnAnEmptyList", EnableAllRows, {}, 1, 1, {}, kCounters},
};

class StateCommandTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateCommandTest, ChangesTheRowsAndKeepsTheListConsistent) {
  const StateCase& c = GetParam();
  Document doc = testing::DocOf(c.before, c.top, c.bottom);
  const GridCommandResult result = c.command(doc);
  EXPECT_EQ(Pictures(doc.list), c.after);
  EXPECT_EQ(doc.list.InvariantViolation(), "");
  EXPECT_EQ(result.labels, c.labels);
  EXPECT_FALSE(result.clipboard_text.has_value());
  // The selection and the current cell stay.
  EXPECT_EQ(doc.cursor.top, c.top);
  EXPECT_EQ(doc.cursor.bottom, c.bottom);
  EXPECT_EQ(doc.cursor.row, c.top);
  // One undo takes the command back when it changed anything, and none is there otherwise.
  const bool changed = Pictures(doc.list) != Pictures(testing::DocOf(c.before, 1, 1).list);
  EXPECT_EQ(doc.history.depth(), changed ? 2 : 1);
  if (changed) {
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(Pictures(doc.list), Pictures(testing::DocOf(c.before, 1, 1).list));
    EXPECT_EQ(doc.list.InvariantViolation(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, StateCommandTest, ::testing::ValuesIn(kStateCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The case commands change the type label of a raw code between "Cheat" and " Code ".
TEST(StateCommandTest, CaseDecidesTheTypeLabel) {
  Document doc = testing::DocOf({"E|0202a3f4:ff|"}, 1, 1);
  EXPECT_EQ(RefreshStatus(doc).selected_code_type, "Cheat");
  CodesToUpperCase(doc);
  EXPECT_EQ(RefreshStatus(doc).selected_code_type, " Code ");
  CodesToLowerCase(doc);
  EXPECT_EQ(RefreshStatus(doc).selected_code_type, "Cheat");
}

// The selection commands record only after the change, so a pending edit and the command
// form one step; the "all" variants record before too, so the edit is a step of its own.
struct PendingCase {
  const char* name;
  Command command;
  int undos_to_the_edit;  // undos after which the edit is still there and the command gone
};
void PrintTo(const PendingCase& c, std::ostream* os) { *os << c.name; }

const PendingCase kPendingCases[] = {
    {"On", EnableRows, 0},
    {"Off", DisableRows, 0},
    {"Reverse", ReverseRows, 0},
    {"UpperCase", CodesToUpperCase, 0},
    {"LowerCase", CodesToLowerCase, 0},
    {"AllOn", EnableAllRows, 1},
    {"AllOff", DisableAllRows, 1},
    {"AllReverse", ReverseAllRows, 1},
    {"AllUpperCase", AllCodesToUpperCase, 1},
    {"AllLowerCase", AllCodesToLowerCase, 1},
};

class PendingEditTest : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PendingEditTest, UndoStepsFollowTheRecordings) {
  const PendingCase& c = GetParam();
  Document doc = testing::DocOf({"D|0202a3f4:ff|x", "E|0202A3F4:FF|y"}, 1, 2);
  const std::vector<std::string> loaded = Pictures(doc.list);
  doc.list.Row(2).comment = "typed";  // an in-place edit, not yet recorded
  const std::vector<std::string> edited = Pictures(doc.list);
  c.command(doc);
  const std::vector<std::string> done = Pictures(doc.list);
  ASSERT_NE(done, edited);
  EXPECT_EQ(doc.history.depth(), 2 + c.undos_to_the_edit);
  if (c.undos_to_the_edit == 1) {
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(Pictures(doc.list), edited);
  }
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(Pictures(doc.list), loaded);
  EXPECT_FALSE(Undo(doc));
  EXPECT_EQ(doc.list.InvariantViolation(), "");
}

INSTANTIATE_TEST_SUITE_P(Commands, PendingEditTest, ::testing::ValuesIn(kPendingCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// A command that changes nothing still records, so a pending edit becomes its own step.
TEST(StateCommandTest, UnchangedListStillRecordsAPendingEdit) {
  Document doc = testing::DocOf({"D|02000000:01|x"}, 1, 1);
  DisableRows(doc);
  EXPECT_EQ(doc.history.depth(), 1);
  doc.list.Row(1).comment = "typed";
  DisableRows(doc);
  EXPECT_EQ(doc.history.depth(), 2);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(1).comment, "x");
}

}  // namespace
}  // namespace morvane
