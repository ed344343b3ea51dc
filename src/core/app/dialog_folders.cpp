#include "app/dialog_folders.h"

#include <system_error>

#include "model/document.h"

namespace morvane {

namespace {

// A folder the dialogs can start in; anything else counts as no folder.
std::string ExistingFolder(const std::string& folder) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return {};
  return folder;
}

}  // namespace

std::string WorkingFolderOf(std::string_view shown_file_name) {
  std::string_view rest = shown_file_name;
  const std::size_t slash = rest.rfind('/');
  // A file straight in the root folder: cutting before its only "/" would leave no folder.
  if (slash == 0) return "/";
  if (slash != std::string_view::npos) rest = rest.substr(0, slash);
  return std::string(rest);
}

void SetDialogFolders(Session& session) {
  const std::string working = ExistingFolder(WorkingFolderOf(session.doc.shown_file_name));
  const std::string assigned = ExistingFolder(session.settings.assigned_folder);
  const bool working_first = session.settings.folder_priority == FolderPriority::kWorkingFolder;
  const std::string& preferred = working_first ? working : assigned;
  const std::string& fallback = working_first ? assigned : working;
  session.dialog_folder = preferred.empty() ? fallback : preferred;
}

bool AssignDirectory(Session& session, Prompter& prompter) {
  const std::string start = ExistingFolder(session.settings.assigned_folder);
  std::optional<std::filesystem::path> chosen = prompter.ChooseFolder(kAssignFolderCaption, start);
  if (!chosen) return false;
  std::string folder = chosen->string();
  // config.cfg keeps the folder on one line; a name with a line break could not be read back.
  if (folder.find_first_of("\r\n") != std::string::npos) return false;
  if (ExistingFolder(folder).empty()) return false;
  session.settings.assigned_folder = folder;
  return true;
}

}  // namespace morvane
