#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"

namespace morvane {

/// Name of the settings file in the program folder.
inline constexpr std::string_view kConfigFileName = "config.cfg";
/// The flag string of the first start (the default check states).
inline constexpr std::string_view kDefaultFlagString = "1000101110011110110000";
/// Length of a complete flag string: "1" and one character for each of the 21 check items.
inline constexpr int kFlagStringLength = 22;

/// The check items of the settings menu, numbered by their position in the flag string.
enum class CheckItem {
  kRowSize16px = 2,
  kRowSize18px = 3,
  kRowSize20px = 4,
  kRowSize22px = 5,
  kRowSize24px = 6,
  kVertLineExpression = 7,
  kHorzLineExpression = 8,
  kSearchFromCheatCodeAndComment = 9,
  kSearchFromCheatCode = 10,
  kSearchFromComment = 11,
  kOnOffExpression = 12,
  kCheatCodeExpression = 13,
  kCommentExpression = 14,
  kDivideCodeWithComment = 15,
  kCombineCodeWithComment = 16,
  kBottomExpression = 17,
  kPriorityWorkingDirectory = 18,
  kPriorityAssignmentDirectory = 19,
  kAlwaysForeGround = 20,
  kAlwaysReadVbaCheat = 21,
  kVbaInputActive = 22,
};

/// The item at a flag string position (2..22); nothing for any other position.
std::optional<CheckItem> CheckItemAt(int position);
/// True for the items that toggle (on/off); false for the items of a one-of group.
bool IsOnOffItem(CheckItem item);
/// Whether `item` shows a check mark under `settings`.
bool IsItemChecked(const Settings& settings, CheckItem item);
/// What choosing `item` in the menu does to the settings: an on/off item toggles, a group
/// item becomes the checked one of its group.
void SelectItem(Settings& settings, CheckItem item);

/// The flag string of the current check states: "1" and 21 characters "1" or "0".
std::string BuildFlagString(const Settings& settings);
/// The items start-up selects for a flag line, in the order it selects them: positions 2-16,
/// 18-20 and 22 that the line reaches; an on/off item checked by default (7, 8, 12, 13, 14)
/// when its character is "0", any other item when it is "1".
std::vector<CheckItem> StartupSelections(std::string_view flag_line);
/// The items selected near the end of start-up: the bottom area (position 17) when its
/// character is "0", always reading from VBA (position 21) when it is "1".
std::vector<CheckItem> LateStartupSelections(std::string_view flag_line);
/// Selects each item in turn, as the menu handlers do to the settings.
void ApplySelections(Settings& settings, const std::vector<CheckItem>& items);
/// Runs both start-up selection passes of a flag line on `settings` (which start-up holds at
/// their defaults), for the command line and tests; the GUI runs its handlers instead.
void ApplyFlagString(Settings& settings, std::string_view flag_line);

/// The grid height offset of line 3: the signed number when the line, without one leading "-",
/// is a non-empty run of decimal digits that fits an int; nothing otherwise.
std::optional<int> ParseGridHeightOffset(std::string_view line);

/// The largest grid height offset either way that start-up takes from config.cfg. No screen
/// is this tall (X11 window sizes are 16-bit), and the window's height computed from the offset
/// stays far from the int limit.
inline constexpr int kMaxGridHeightOffset = 32767;

/// The lines of config.cfg as read at start-up.
struct ConfigFile {
  std::string flag_line;        ///< line 1
  std::string assigned_folder;  ///< line 2, empty when missing
  /// line 3 when it is a number, clamped to +-kMaxGridHeightOffset; else 0
  int grid_height_offset = 0;
};
/// Reads up to three lines (CR LF separated; a bare LF is accepted too).
ConfigFile ParseConfigFile(std::string_view bytes);
/// config.cfg for `settings`: flag string, CR LF, assigned folder, CR LF, offset (no line
/// break after the last line).
std::string FormatConfigFile(const Settings& settings);

}  // namespace morvane
