#include "app/program_files.h"

#include <filesystem>

#include "base/file_io.h"
#include "app/recent_files.h"

namespace morvane {

namespace {

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void KeepFirstError(std::error_code& first, const std::error_code& error) {
  if (!first && error) first = error;
}

}  // namespace

StartupFiles ReadProgramFiles(Session& session) {
  StartupFiles result;
  session.settings.assigned_folder.clear();
  session.settings.grid_height_offset = 0;

  const std::filesystem::path config_path = session.program_folder / kConfigFileName;
  if (FileExists(config_path)) {
    FileBytes read = ReadWholeFile(config_path);
    KeepFirstError(result.error, read.error);
    if (!read.error) {
      ConfigFile config = ParseConfigFile(read.bytes);
      result.selections = StartupSelections(config.flag_line);
      result.late_selections = LateStartupSelections(config.flag_line);
      session.settings.assigned_folder = config.assigned_folder;
      session.settings.grid_height_offset = config.grid_height_offset;
    }
  } else {
    KeepFirstError(result.error,
                   WriteFileAtomically(config_path, FormatConfigFile(session.settings)));
    result.config_created = !result.error;
  }

  session.recent = RecentFiles{};
  const std::filesystem::path recent_path = session.program_folder / kRecentFilesFileName;
  if (FileExists(recent_path)) {
    FileBytes read = ReadWholeFile(recent_path);
    KeepFirstError(result.error, read.error);
    if (!read.error) session.recent = ParseRecentFiles(read.bytes);
  } else {
    std::error_code error = WriteFileAtomically(recent_path, kFreshRecentFilesBytes);
    KeepFirstError(result.error, error);
    result.recent_created = !error;
  }
  return result;
}

CloseFiles WriteProgramFiles(const Session& session) {
  CloseFiles result;
  const std::filesystem::path config_path = session.program_folder / kConfigFileName;
  if (FileExists(config_path)) {
    std::error_code error = WriteFileAtomically(config_path, FormatConfigFile(session.settings));
    KeepFirstError(result.error, error);
    result.config_written = !error;
  }
  const std::filesystem::path recent_path = session.program_folder / kRecentFilesFileName;
  if (FileExists(recent_path)) {
    std::error_code error = WriteFileAtomically(recent_path, FormatRecentFiles(session.recent));
    KeepFirstError(result.error, error);
    result.recent_written = !error;
  }
  return result;
}

}  // namespace morvane
