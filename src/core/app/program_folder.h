#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// The file that only the install step puts into share/morvane: a program beside it is an
/// installed one, whatever the folder it was installed under.
inline constexpr std::string_view kInstalledMarkerName = "installed";

/// The folder of the running executable (from /proc/self/exe); empty when it cannot be found.
std::filesystem::path ExecutableFolder();

/// Removes the first "OPTION VALUE" or "OPTION=VALUE" from the arguments (without the program
/// name) and returns VALUE; the word after OPTION is its value whatever it looks like.
std::optional<std::string> TakeValueOption(std::vector<std::string>& arguments,
                                           std::string_view option);

/// Removes "--data-dir DIR" or "--data-dir=DIR" from the arguments (without the program name)
/// and returns DIR, so that the remaining first argument is the file to open.
std::optional<std::filesystem::path> TakeDataDirOption(std::vector<std::string>& arguments);

/// Removes "--open FILE" or "--open=FILE" from the arguments and returns FILE. A final "--open"
/// without a file, as the desktop runs the menu entry's "morvane --open %f" with no file, is
/// removed and gives nothing.
std::optional<std::string> TakeOpenOption(std::vector<std::string>& arguments);

/// The installed program's own files, `executable_folder`/../share/morvane, when the
/// executable sits in a folder named bin and that folder holds the install step's marker;
/// nothing for a program run from its build folder.
std::optional<std::filesystem::path> InstalledShareFolder(
    const std::filesystem::path& executable_folder);

/// The per-user settings folder: `xdg_config_home`/morvane when that is an absolute path,
/// else `home`/.config/morvane (also for root: no system folder is ever chosen).
std::filesystem::path UserConfigFolder(std::string_view xdg_config_home,
                                       const std::filesystem::path& home);

/// The folder holding config.cfg, LatelyFiles.dat and the emulator's address files: the
/// --data-dir folder when given (created when missing); for an installed program
/// `user_config_folder`; else the executable's folder when it can be written to; else
/// `user_config_folder`, created when missing.
std::filesystem::path ResolveProgramFolder(const std::optional<std::filesystem::path>& data_dir,
                                           const std::filesystem::path& executable_folder,
                                           const std::filesystem::path& user_config_folder);

/// ResolveProgramFolder for this process: its executable, and the per-user folder from
/// XDG_CONFIG_HOME and HOME (the account's home folder when HOME is unset or empty).
std::filesystem::path ResolveThisProgramFolder(
    const std::optional<std::filesystem::path>& data_dir);

}  // namespace morvane
