#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

/// The folder of the running executable (from /proc/self/exe); empty when it cannot be found.
std::filesystem::path ExecutableFolder();

/// Removes "--data-dir DIR" or "--data-dir=DIR" from the arguments (without the program name)
/// and returns DIR, so that the remaining first argument is the file to open.
std::optional<std::filesystem::path> TakeDataDirOption(std::vector<std::string>& arguments);

/// The folder holding config.cfg and LatelyFiles.dat: the --data-dir folder when given (created
/// when missing); else the executable's folder when it can be written to; else
/// `home`/.config/morvane, created when missing.
std::filesystem::path ResolveProgramFolder(const std::optional<std::filesystem::path>& data_dir,
                                           const std::filesystem::path& executable_folder,
                                           const std::filesystem::path& home);

}  // namespace morvane
