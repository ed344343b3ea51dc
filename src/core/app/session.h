#pragma once

#include <filesystem>

#include "app/recent_files.h"
#include "app/settings.h"
#include "emulator/address_table.h"
#include "model/document.h"

namespace morvane {

/// Everything the main window owns for the whole run, as plain data. The GUI and the
/// command line hold one and pass it to the commands together with a Prompter.
struct Session {
  Document doc;
  Settings settings;
  RecentFiles recent;
  std::filesystem::path program_folder;  ///< where config.cfg and LatelyFiles.dat live
  std::filesystem::path dialog_folder;   ///< initial folder of the file dialogs (SetDialogFolders)
  /// Initial folder of the CSV save dialog, which SetDialogFolders leaves alone: the folder of
  /// the last file chosen in it, empty (the platform's default) until then.
  std::filesystem::path csv_dialog_folder;
  /// The emulator address table (VbaAddress.dat), loaded by the first emulator command.
  EmulatorAddressTable emulator_table;
};

}  // namespace morvane
