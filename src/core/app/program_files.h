#pragma once

#include <system_error>
#include <vector>

#include "app/config_files.h"
#include "app/session.h"

namespace morvane {

/// What start-up found in the program folder's files, for the caller to apply.
struct StartupFiles {
  /// Items to select now, in order, through the same handlers the user would run.
  std::vector<CheckItem> selections;
  /// Items to select once the window is laid out (bottom area, always read from VBA).
  std::vector<CheckItem> late_selections;
  bool config_created = false;  ///< config.cfg was missing and has been written
  bool recent_created = false;  ///< LatelyFiles.dat was missing and has been written
  std::error_code error;        ///< a file that could not be read or created (start-up goes on)
};

/// Start-up: reads config.cfg and LatelyFiles.dat from session.program_folder, creating each
/// with its first-start contents when it is missing. Sets the assigned folder, the grid height
/// offset and the recent-file list; leaves the check items to the returned selections.
StartupFiles ReadProgramFiles(Session& session);

/// The outcome of the rewrite at close.
struct CloseFiles {
  bool config_written = false;
  bool recent_written = false;
  std::error_code error;  ///< the first write that failed
};

/// Close: rewrites config.cfg and LatelyFiles.dat from the session, each only when it still
/// exists (a file deleted while the program ran is not created again).
CloseFiles WriteProgramFiles(const Session& session);

}  // namespace morvane
