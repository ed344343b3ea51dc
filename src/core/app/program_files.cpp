#include "app/program_files.h"

#include <limits.h>

#include <filesystem>
#include <string>

#include "app/recent_files.h"
#include "base/file_io.h"

namespace morvane {

namespace {

// Whether the name holds anything, through symbolic links. Something that is not a regular
// file counts, so that reading or rewriting it reports the file layer's refusal instead of
// start-up trying to create it; a dangling link does not, so the file it names is created.
bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// No line of either file means anything beyond the length of a path: config.cfg has three
// lines, LatelyFiles.dat a count and nine paths.
constexpr std::size_t kMaxLineBytes = PATH_MAX + 2;  // with its CR LF
constexpr std::size_t kConfigFileMaxBytes = 3 * kMaxLineBytes;
constexpr std::size_t kRecentFilesMaxBytes = (1 + RecentFiles::kEntries) * kMaxLineBytes;

// Reads a settings file up to `max_bytes`, so that a huge file costs no more memory than a
// full one. When the file is longer, the line the limit cuts is dropped with the rest rather
// than kept cut short (and written back so at close).
FileBytes ReadSettingsFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileBytes read = ReadFileHead(path, max_bytes + 1);
  if (read.bytes.size() > max_bytes) {
    const std::size_t last_break = read.bytes.rfind('\n', max_bytes - 1);
    read.bytes.resize(last_break == std::string::npos ? 0 : last_break + 1);
  }
  return read;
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
    FileBytes read = ReadSettingsFile(config_path, kConfigFileMaxBytes);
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
    FileBytes read = ReadSettingsFile(recent_path, kRecentFilesMaxBytes);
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
