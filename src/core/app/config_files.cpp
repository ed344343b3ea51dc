/*
 * Maps the settings menu's check items to Settings fields, turns them into the flag string of
 * config.cfg, and turns a flag line back into menu selections. SelectItem is the only place a
 * selection changes settings, and IsItemChecked is the only place a check state is read;
 * BuildFlagString reads each position through IsItemChecked. Start-up replays a flag line as
 * selections in two passes, StartupSelections and then LateStartupSelections, both assuming the
 * settings still hold their defaults. ParseConfigFile and FormatConfigFile read and write the
 * three lines: flag string, assigned folder and grid height offset.
 */
#include "app/config_files.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "base/lines.h"

namespace morvane {

std::optional<CheckItem> CheckItemAt(int position) {
  // Position 1 is the fixed leading "1" and has no item; the cast holds because each enum value is
  // its own position.
  if (position < 2 || position > kFlagStringLength) return std::nullopt;
  return static_cast<CheckItem>(position);
}

bool IsOnOffItem(CheckItem item) {
  switch (item) {
    case CheckItem::kVertLineExpression:
    case CheckItem::kHorzLineExpression:
    case CheckItem::kOnOffExpression:
    case CheckItem::kCheatCodeExpression:
    case CheckItem::kCommentExpression:
    case CheckItem::kBottomExpression:
    case CheckItem::kAlwaysForeGround:
    case CheckItem::kAlwaysReadVbaCheat:
    case CheckItem::kVbaInputActive:
      return true;
    default:
      return false;
  }
}

namespace {

// The setting an on/off item toggles; null for a group item. Works on const and mutable
// settings alike.
template <typename S>
auto OnOffField(S& settings, CheckItem item) -> decltype(&settings.vertical_lines) {
  // The return type follows from the address of vertical_lines, so a const Settings yields a
  // pointer to const bool and a mutable one a plain bool pointer.
  switch (item) {
    case CheckItem::kVertLineExpression:
      return &settings.vertical_lines;
    case CheckItem::kHorzLineExpression:
      return &settings.horizontal_lines;
    case CheckItem::kOnOffExpression:
      return &settings.output_on_off;
    case CheckItem::kCheatCodeExpression:
      return &settings.output_code;
    case CheckItem::kCommentExpression:
      return &settings.output_comment;
    case CheckItem::kBottomExpression:
      return &settings.bottom_area;
    case CheckItem::kAlwaysForeGround:
      return &settings.always_on_top;
    case CheckItem::kAlwaysReadVbaCheat:
      return &settings.always_read_vba;
    case CheckItem::kVbaInputActive:
      return &settings.activate_vba_after_write;
    default:
      return nullptr;
  }
}

int Position(CheckItem item) { return static_cast<int>(item); }

// The on/off items whose default is checked; start-up turns them off on a "0".
bool CheckedByDefault(CheckItem item) { return IsItemChecked(Settings{}, item); }

}  // namespace

bool IsItemChecked(const Settings& settings, CheckItem item) {
  switch (item) {
    case CheckItem::kRowSize16px:
      return settings.row_height == RowHeight::k16px;
    case CheckItem::kRowSize18px:
      return settings.row_height == RowHeight::k18px;
    case CheckItem::kRowSize20px:
      return settings.row_height == RowHeight::k20px;
    case CheckItem::kRowSize22px:
      return settings.row_height == RowHeight::k22px;
    case CheckItem::kRowSize24px:
      return settings.row_height == RowHeight::k24px;
    case CheckItem::kSearchFromCheatCodeAndComment:
      return settings.search_scope == SearchScope::kCodeAndComment;
    case CheckItem::kSearchFromCheatCode:
      return settings.search_scope == SearchScope::kCode;
    case CheckItem::kSearchFromComment:
      return settings.search_scope == SearchScope::kComment;
    case CheckItem::kDivideCodeWithComment:
      return settings.entry_mode == EntryMode::kDivided;
    case CheckItem::kCombineCodeWithComment:
      return settings.entry_mode == EntryMode::kCombined;
    case CheckItem::kPriorityWorkingDirectory:
      return settings.folder_priority == FolderPriority::kWorkingFolder;
    case CheckItem::kPriorityAssignmentDirectory:
      return settings.folder_priority == FolderPriority::kAssignedFolder;
    default:
      // Every group item has its own case above, so only on/off items get here and OnOffField
      // returns a non-null pointer.
      return *OnOffField(settings, item);
  }
}

void SelectItem(Settings& settings, CheckItem item) {
  // A group item sets the one field its group shares, so the other items of that group stop
  // showing checked without being touched.
  switch (item) {
    case CheckItem::kRowSize16px:
      settings.row_height = RowHeight::k16px;
      return;
    case CheckItem::kRowSize18px:
      settings.row_height = RowHeight::k18px;
      return;
    case CheckItem::kRowSize20px:
      settings.row_height = RowHeight::k20px;
      return;
    case CheckItem::kRowSize22px:
      settings.row_height = RowHeight::k22px;
      return;
    case CheckItem::kRowSize24px:
      settings.row_height = RowHeight::k24px;
      return;
    case CheckItem::kSearchFromCheatCodeAndComment:
      settings.search_scope = SearchScope::kCodeAndComment;
      return;
    case CheckItem::kSearchFromCheatCode:
      settings.search_scope = SearchScope::kCode;
      return;
    case CheckItem::kSearchFromComment:
      settings.search_scope = SearchScope::kComment;
      return;
    case CheckItem::kDivideCodeWithComment:
      settings.entry_mode = EntryMode::kDivided;
      return;
    case CheckItem::kCombineCodeWithComment:
      settings.entry_mode = EntryMode::kCombined;
      return;
    case CheckItem::kPriorityWorkingDirectory:
      settings.folder_priority = FolderPriority::kWorkingFolder;
      return;
    case CheckItem::kPriorityAssignmentDirectory:
      settings.folder_priority = FolderPriority::kAssignedFolder;
      return;
    default: {
      // Only on/off items reach this branch, so the pointer is non-null; selecting toggles rather
      // than sets.
      bool* field = OnOffField(settings, item);
      *field = !*field;
      return;
    }
  }
}

std::string BuildFlagString(const Settings& settings) {
  std::string flags = "1";
  for (int position = 2; position <= kFlagStringLength; ++position) {
    // Positions 2 to 22 each map to an item, so the dereference never meets an empty optional.
    flags += IsItemChecked(settings, *CheckItemAt(position)) ? '1' : '0';
  }
  return flags;
}

std::vector<CheckItem> StartupSelections(std::string_view flag_line) {
  std::vector<CheckItem> items;
  // Positions past the line's end are not selected: a 10-character line covers positions 2 to 10
  // only.
  const int reach = std::min<int>(static_cast<int>(flag_line.size()), kFlagStringLength);
  for (int position = 2; position <= reach; ++position) {
    const CheckItem item = *CheckItemAt(position);
    // The bottom area and always-read-VBA need the window laid out first; see below.
    if (item == CheckItem::kBottomExpression || item == CheckItem::kAlwaysReadVbaCheat) continue;
    // Position p is character p - 1, since position 1 is the line's first character.
    const char c = flag_line[static_cast<std::size_t>(position - 1)];
    // A selection toggles an on/off item, so an item checked by default is selected on "0" to turn
    // it off. Vertical lines (7) with "0" is selected and ends unchecked; always on top (20),
    // unchecked by default, is selected on "1".
    const bool turns_off = IsOnOffItem(item) && CheckedByDefault(item);
    if (c == (turns_off ? '0' : '1')) items.push_back(item);
  }
  return items;
}

std::vector<CheckItem> LateStartupSelections(std::string_view flag_line) {
  std::vector<CheckItem> items;
  auto at = [&](CheckItem item) -> char {
    const auto index = static_cast<std::size_t>(Position(item) - 1);
    // A position the line does not reach reads as '\0', which matches neither "0" nor "1", so
    // nothing is selected for it.
    return index < flag_line.size() ? flag_line[index] : '\0';
  };
  if (at(CheckItem::kBottomExpression) == '0') items.push_back(CheckItem::kBottomExpression);
  if (at(CheckItem::kAlwaysReadVbaCheat) == '1') items.push_back(CheckItem::kAlwaysReadVbaCheat);
  return items;
}

void ApplySelections(Settings& settings, const std::vector<CheckItem>& items) {
  for (CheckItem item : items) SelectItem(settings, item);
}

void ApplyFlagString(Settings& settings, std::string_view flag_line) {
  // The late pass runs second, as at start-up, where those two items wait for the window's layout.
  ApplySelections(settings, StartupSelections(flag_line));
  ApplySelections(settings, LateStartupSelections(flag_line));
}

std::optional<int> ParseGridHeightOffset(std::string_view line) {
  std::string_view digits = line;
  // Only an optional "-" followed by digits passes; "+5", " 5" and a lone "-" give nothing.
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // from_chars fails on a value beyond int, so "99999999999" gives nothing rather than a clamped
  // number.
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

ConfigFile ParseConfigFile(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  ConfigFile config;
  if (!lines.empty()) config.flag_line = lines[0];
  if (lines.size() > 1) config.assigned_folder = lines[1];
  if (lines.size() > 2) {
    config.grid_height_offset = std::clamp(ParseGridHeightOffset(lines[2]).value_or(0),
                                           -kMaxGridHeightOffset, kMaxGridHeightOffset);
  }
  return config;
}

std::string FormatConfigFile(const Settings& settings) {
  // The folder sits on its own line; AssignDirectory refuses names containing CR or LF, which
  // would shift the offset to a fourth line on reading.
  return BuildFlagString(settings) + "\r\n" + settings.assigned_folder + "\r\n" +
         std::to_string(settings.grid_height_offset);
}

}  // namespace morvane
