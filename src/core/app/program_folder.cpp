#include "app/program_folder.h"

#include <unistd.h>

#include <system_error>

namespace morvane {

namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder, error) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

std::optional<std::filesystem::path> TakeDataDirOption(std::vector<std::string>& arguments) {
  static constexpr std::string_view kOption = "--data-dir";
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    if (*it == kOption && it + 1 != arguments.end()) {
      std::filesystem::path folder = *(it + 1);
      arguments.erase(it, it + 2);
      return folder;
    }
    if (it->size() > kOption.size() + 1 && it->starts_with(kOption) &&
        (*it)[kOption.size()] == '=') {
      std::filesystem::path folder = it->substr(kOption.size() + 1);
      arguments.erase(it);
      return folder;
    }
  }
  return std::nullopt;
}

std::filesystem::path ResolveProgramFolder(const std::optional<std::filesystem::path>& data_dir,
                                           const std::filesystem::path& executable_folder,
                                           const std::filesystem::path& home) {
  std::error_code error;
  if (data_dir && !data_dir->empty()) {
    // A missing folder is made; when that fails the settings files simply cannot be created,
    // which start-up takes silently.
    std::filesystem::create_directories(*data_dir, error);
    return *data_dir;
  }
  // A system-wide install cannot hold per-user files next to the program.
  if (IsWritableFolder(executable_folder)) return executable_folder;
  std::filesystem::path folder = home / ".config" / "morvane";
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace morvane
