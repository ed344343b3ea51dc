#pragma once

#include <string>

#include "codes/entry_mode.h"
#include "editing/grid_state.h"

namespace morvane {

/// Row height items of the settings menu.
enum class RowHeight { k16px, k18px, k20px, k22px, k24px };
/// Which folder the file dialogs prefer.
enum class FolderPriority { kWorkingFolder, kAssignedFolder };

/// The settings kept in config.cfg: the 21 check items of the settings menu,
/// the assigned folder and the grid height offset. Defaults are the first-start values.
struct Settings {
  RowHeight row_height = RowHeight::k22px;                          // positions 2-6
  bool vertical_lines = true;                                       // 7
  bool horizontal_lines = true;                                     // 8
  SearchScope search_scope = SearchScope::kCodeAndComment;          // 9-11
  bool output_on_off = true;                                        // 12
  bool output_code = true;                                          // 13
  bool output_comment = true;                                       // 14
  EntryMode entry_mode = EntryMode::kDivided;                       // 15-16
  bool bottom_area = true;                                          // 17
  FolderPriority folder_priority = FolderPriority::kWorkingFolder;  // 18-19
  bool always_on_top = false;                                       // 20
  bool always_read_vba = false;                                     // 21
  bool activate_vba_after_write = false;                            // 22
  std::string assigned_folder;                                      ///< UTF-8 path, may be empty
  int grid_height_offset = 0;  ///< signed pixels added to the default grid height

  bool operator==(const Settings&) const = default;
};

}  // namespace morvane
