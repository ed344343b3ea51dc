#include "app/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace morvane {

namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder, error) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// HOME as the shell gives it; a service or a stripped environment may leave it out, and the
// settings then still land in the account's own folder rather than the current one.
std::filesystem::path HomeFolder() {
  std::string_view home = Environment("HOME");
  if (!home.empty()) return std::filesystem::path(home);
  const passwd* account = ::getpwuid(::getuid());
  if (account != nullptr && account->pw_dir != nullptr) return account->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

std::optional<std::string> TakeValueOption(std::vector<std::string>& arguments,
                                           std::string_view option) {
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    if (*it == option && it + 1 != arguments.end()) {
      std::string value = *(it + 1);
      arguments.erase(it, it + 2);
      return value;
    }
    if (it->size() > option.size() + 1 && it->starts_with(option) && (*it)[option.size()] == '=') {
      std::string value = it->substr(option.size() + 1);
      arguments.erase(it);
      return value;
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> TakeDataDirOption(std::vector<std::string>& arguments) {
  const std::optional<std::string> folder = TakeValueOption(arguments, "--data-dir");
  if (!folder) return std::nullopt;
  return std::filesystem::path(*folder);
}

std::optional<std::string> TakeOpenOption(std::vector<std::string>& arguments) {
  static constexpr std::string_view kOption = "--open";
  std::optional<std::string> file = TakeValueOption(arguments, kOption);
  if (!file && !arguments.empty() && arguments.back() == kOption) arguments.pop_back();
  return file;
}

std::optional<std::filesystem::path> InstalledShareFolder(
    const std::filesystem::path& executable_folder) {
  if (executable_folder.filename() != "bin") return std::nullopt;
  const std::filesystem::path share = executable_folder.parent_path() / "share" / "morvane";
  std::error_code error;
  if (!std::filesystem::is_regular_file(share / kInstalledMarkerName, error)) return std::nullopt;
  return share;
}

std::filesystem::path UserConfigFolder(std::string_view xdg_config_home,
                                       const std::filesystem::path& home) {
  const std::filesystem::path config(xdg_config_home);
  // The base directory rules say a relative value is to be ignored.
  if (config.is_absolute()) return config / "morvane";
  return home / ".config" / "morvane";
}

std::filesystem::path ResolveProgramFolder(const std::optional<std::filesystem::path>& data_dir,
                                           const std::filesystem::path& executable_folder,
                                           const std::filesystem::path& user_config_folder) {
  std::error_code error;
  if (data_dir && !data_dir->empty()) {
    // A missing folder is made; when that fails the settings files simply cannot be created,
    // which start-up takes silently.
    std::filesystem::create_directories(*data_dir, error);
    return *data_dir;
  }
  // An installed program keeps per-user files per user, even when root could write beside
  // it; a build run from its own folder keeps them beside the executable.
  if (!InstalledShareFolder(executable_folder) && IsWritableFolder(executable_folder)) {
    return executable_folder;
  }
  std::filesystem::create_directories(user_config_folder, error);
  return user_config_folder;
}

std::filesystem::path ResolveThisProgramFolder(
    const std::optional<std::filesystem::path>& data_dir) {
  return ResolveProgramFolder(data_dir, ExecutableFolder(),
                              UserConfigFolder(Environment("XDG_CONFIG_HOME"), HomeFolder()));
}

}  // namespace morvane
