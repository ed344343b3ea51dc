/*
 * Checks the settings flag string and the three-line config file. The flag string has 22 '0'/'1'
 * positions. BuildFlagString writes Settings as a flag string, ApplyFlagString sets Settings from
 * one, and StartupSelections and LateStartupSelections list the check items a string selects at
 * start-up. ParseConfigFile reads the flag line, the assigned folder and the grid height offset,
 * and FormatConfigFile writes them back.
 */
#include "app/config_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

// Copies the default string and replaces characters at 1-based positions, so {{7, '0'}} turns the
// seventh character to '0'; each position must lie within the string.
std::string FlagsWith(std::initializer_list<std::pair<int, char>> changes) {
  std::string flags(kDefaultFlagString);
  for (auto [position, c] : changes) flags[static_cast<std::size_t>(position - 1)] = c;
  return flags;
}

// Applies the string to default Settings, so any position the string does not reach keeps its
// default.
Settings FromFlags(std::string_view flags) {
  Settings settings;
  ApplyFlagString(settings, flags);
  return settings;
}

TEST(FlagStringTest, DefaultSettingsGiveTheDefaultString) {
  EXPECT_EQ(BuildFlagString(Settings{}), kDefaultFlagString);
  EXPECT_EQ(FromFlags(kDefaultFlagString), Settings{});
  // The checked group items are selected again; that changes nothing.
  EXPECT_EQ(StartupSelections(kDefaultFlagString),
            (std::vector<CheckItem>{
                CheckItem::kRowSize22px, CheckItem::kSearchFromCheatCodeAndComment,
                CheckItem::kDivideCodeWithComment, CheckItem::kPriorityWorkingDirectory}));
}

// The positions, as these cases show: 2 to 6 are row heights 16 to 24px; 7 and 8 are vertical and
// horizontal lines; 9 to 11 are search in both, code, comment; 12 to 14 are the on/off, code and
// comment outputs; 15 and 16 are divided or combined entry; 17 is the bottom area; 18 and 19 are
// working or assigned folder; 20 to 22 are always on top, always read VBA, and activate VBA after
// write.
TEST(FlagStringTest, StartUpAppliesOnlyWhatTheLineSays) {
  struct Case {
    std::string flags;
    Settings expected;
  };
  // Default Settings with one change applied.
  auto with = [](auto change) {
    Settings s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"", Settings{}},
      {"1", Settings{}},
      {"1xxxxxxxxxxxxxxxxxxxxx", Settings{}},  // neither "0" nor "1" selects anything
      {"10100", with([](Settings& s) { s.row_height = RowHeight::k18px; })},
      {"1000000", with([](Settings& s) { s.vertical_lines = false; })},  // short, position 7 "0"
      {FlagsWith({{7, '0'}}), with([](Settings& s) { s.vertical_lines = false; })},
      {FlagsWith({{5, '0'}}), Settings{}},  // no row height checked keeps the default
      {FlagsWith({{9, '0'}, {11, '1'}}),
       with([](Settings& s) { s.search_scope = SearchScope::kComment; })},
      {FlagsWith({{17, '0'}, {21, '1'}}), with([](Settings& s) {
         s.bottom_area = false;
         s.always_read_vba = true;
       })},
      {FlagsWith({{15, '0'}, {16, '1'}, {18, '0'}, {19, '1'}, {20, '1'}, {22, '1'}}),
       with([](Settings& s) {
         s.entry_mode = EntryMode::kCombined;
         s.folder_priority = FolderPriority::kAssignedFolder;
         s.always_on_top = true;
         s.activate_vba_after_write = true;
       })},
      {std::string(22, '0'), with([](Settings& s) {
         s.vertical_lines = s.horizontal_lines = false;
         s.output_on_off = s.output_code = s.output_comment = false;
         s.bottom_area = false;
       })},
      // Several checked items of a group: the last one selected wins.
      {std::string(22, '1'), with([](Settings& s) {
         s.row_height = RowHeight::k24px;
         s.search_scope = SearchScope::kComment;
         s.entry_mode = EntryMode::kCombined;
         s.folder_priority = FolderPriority::kAssignedFolder;
         s.always_on_top = s.always_read_vba = s.activate_vba_after_write = true;
       })},
  };
  for (const Case& c : cases) EXPECT_EQ(FromFlags(c.flags), c.expected) << '"' << c.flags << '"';
}

// A group item is selected for each '1'. An on-off item is selected, which toggles it, only where
// its character differs from its default, so all ones skips the lines and outputs already on, and
// all zeros skips items already off. The bottom area and always-read-VBA items come only in the
// late list.
TEST(FlagStringTest, SelectionsComeInPositionOrderWithTheLateOnesApart) {
  using I = CheckItem;
  const std::string ones(22, '1');
  EXPECT_EQ(StartupSelections(ones),
            (std::vector<I>{
                I::kRowSize16px, I::kRowSize18px, I::kRowSize20px, I::kRowSize22px, I::kRowSize24px,
                I::kSearchFromCheatCodeAndComment, I::kSearchFromCheatCode, I::kSearchFromComment,
                I::kDivideCodeWithComment, I::kCombineCodeWithComment, I::kPriorityWorkingDirectory,
                I::kPriorityAssignmentDirectory, I::kAlwaysForeGround, I::kVbaInputActive}));
  EXPECT_EQ(LateStartupSelections(ones), std::vector<I>{I::kAlwaysReadVbaCheat});
  const std::string zeros(22, '0');
  EXPECT_EQ(StartupSelections(zeros),
            (std::vector<I>{I::kVertLineExpression, I::kHorzLineExpression, I::kOnOffExpression,
                            I::kCheatCodeExpression, I::kCommentExpression}));
  EXPECT_EQ(LateStartupSelections(zeros), std::vector<I>{I::kBottomExpression});
  EXPECT_TRUE(LateStartupSelections("1000").empty());  // positions not reached stay default
}

// Gives 1100001001011001001110: position 2 on for 16px, 8 off, 10 on for code search, 14 off, 15
// off and 16 on, 17 off, 18 off and 19 on, 20 and 21 on.
TEST(FlagStringTest, EverySettingSurvivesTheRoundTrip) {
  Settings s;
  s.row_height = RowHeight::k16px;
  s.horizontal_lines = false;
  s.search_scope = SearchScope::kCode;
  s.output_comment = false;
  s.entry_mode = EntryMode::kCombined;
  s.bottom_area = false;
  s.folder_priority = FolderPriority::kAssignedFolder;
  s.always_on_top = true;
  s.always_read_vba = true;
  const std::string flags = BuildFlagString(s);
  EXPECT_EQ(flags, "1100001001011001001110");
  EXPECT_EQ(FromFlags(flags), s);
}

// An on-off item flips on every select. A group item stays checked when selected again, and it
// unchecks the others in its group.
TEST(SelectItemTest, OnOffItemsToggleAndGroupItemsSelectOne) {
  Settings s;
  SelectItem(s, CheckItem::kAlwaysForeGround);
  EXPECT_TRUE(IsItemChecked(s, CheckItem::kAlwaysForeGround));
  SelectItem(s, CheckItem::kAlwaysForeGround);
  EXPECT_FALSE(s.always_on_top);
  SelectItem(s, CheckItem::kPriorityAssignmentDirectory);
  SelectItem(s, CheckItem::kPriorityAssignmentDirectory);
  EXPECT_TRUE(IsItemChecked(s, CheckItem::kPriorityAssignmentDirectory));
  EXPECT_FALSE(IsItemChecked(s, CheckItem::kPriorityWorkingDirectory));
  SelectItem(s, CheckItem::kPriorityWorkingDirectory);
  EXPECT_EQ(s.folder_priority, FolderPriority::kWorkingFolder);
}

// Accepts only an optional leading '-' followed by decimal digits that fit in int; leading zeros
// are fine. '+', spaces, other characters or out-of-range values give nullopt.
TEST(ConfigFileTest, GridHeightOffsetNeedsAPlainSignedNumber) {
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"-40", -40},       {"0", 0},    {"-0", 0},
      {"25", 25},         {"007", 7},  {"2147483647", 2147483647},
      {"12x", {}},        {"1A", {}},  {"", {}},
      {"-", {}},          {"--4", {}}, {"+4", {}},
      {" 4", {}},         {"4 ", {}},  {"99999999999", {}},
      {"-2147483649", {}}};
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(ParseGridHeightOffset(line), expected) << '"' << line << '"';
  }
}

// Lines past the third are ignored. Missing lines leave an empty folder and offset 0, and an
// offset that does not parse also gives 0.
TEST(ConfigFileTest, ReadsUpToThreeLinesWithEitherLineBreak) {
  ConfigFile full = ParseConfigFile("1000001110011110110000\r\n/home/u/cheats\r\n-40");
  EXPECT_EQ(full.flag_line, "1000001110011110110000");
  EXPECT_EQ(full.assigned_folder, "/home/u/cheats");
  EXPECT_EQ(full.grid_height_offset, -40);

  ConfigFile lf = ParseConfigFile("1\n/x\n12\nextra\n");
  EXPECT_EQ(lf.flag_line, "1");
  EXPECT_EQ(lf.assigned_folder, "/x");
  EXPECT_EQ(lf.grid_height_offset, 12);

  ConfigFile one = ParseConfigFile("10100\r\n");
  EXPECT_EQ(one.flag_line, "10100");
  EXPECT_EQ(one.assigned_folder, "");
  EXPECT_EQ(one.grid_height_offset, 0);

  EXPECT_EQ(ParseConfigFile("1\r\n\r\n1A").grid_height_offset, 0);
}

// Parsed values are clamped to ±kMaxGridHeightOffset, which is at most 32767 since 32767 and 32768
// both clamp. -2147483648 parses as the int minimum and then clamps like the rest.
TEST(ConfigFileTest, GridHeightOffsetIsClampedSoTheGridHeightCannotOverflow) {
  const std::pair<std::string, int> cases[] = {
      {"32767", kMaxGridHeightOffset},      {"32768", kMaxGridHeightOffset},
      {"2147483647", kMaxGridHeightOffset}, {"-2147483648", -kMaxGridHeightOffset},
      {"-32767", -kMaxGridHeightOffset},    {"-137", -137},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(ParseConfigFile("1\r\n\r\n" + line).grid_height_offset, expected) << line;
  }
}

// Default Settings give the default flag string, an empty folder line and 0, joined by CRLF; the
// folder is written as it is.
TEST(ConfigFileTest, WritesFlagsFolderAndOffsetWithoutAFinalLineBreak) {
  EXPECT_EQ(FormatConfigFile(Settings{}), "1000101110011110110000\r\n\r\n0");
  Settings s;
  s.always_on_top = true;
  s.assigned_folder = "/home/u/チート";
  s.grid_height_offset = -40;
  EXPECT_EQ(FormatConfigFile(s), "1000101110011110110100\r\n/home/u/チート\r\n-40");
}

}  // namespace
}  // namespace morvane
