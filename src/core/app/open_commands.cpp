#include "app/open_commands.h"

#include <optional>
#include <system_error>

#include "app/cheat_file_open.h"
#include "app/dialog_folders.h"
#include "app/peer_file_commands.h"
#include "app/recent_files.h"
#include "app/save_commands.h"
#include "app/text_list_commands.h"
#include "base/ascii.h"

namespace morvane {

namespace {

// A file the user can open: it exists and is not a folder.
bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) &&
         !std::filesystem::is_directory(path, ec);
}

// Reads the current file as stored again: the re-reading step of Reopen.
bool ReadCurrentFileAgain(Session& session, Prompter& prompter, const std::string& name) {
  // A ".text" name is one Save writes as a text list, so it is read back as one too.
  const bool text = EndsWithIgnoringCase(name, ".txt") || EndsWithIgnoringCase(name, ".text");
  if (text || EndsWithIgnoringCase(name, ".csv")) {
    return ImportTextListFile(session, prompter, name,
                              text ? TextListKind::kText : TextListKind::kCsv,
                              session.doc.file_name);
  }
  if (const std::optional<PeerFormat> peer = PeerFormatOf(name)) {
    return ImportPeerFile(session, prompter, name, *peer, session.doc.file_name);
  }
  // Every other name is read as a .clt file.
  return OpenCheatFile(session, prompter, name, session.doc.file_name);
}

// The open sequence shared by Open, a recent entry, a dropped file and the command line.
// A .cht or .cheats name is imported as the peer's cheat file.
bool OpenAndShow(Session& session, Prompter& prompter, const std::filesystem::path& path,
                 const std::string& remembered_name) {
  const std::optional<PeerFormat> peer = PeerFormatOf(path.string());
  const bool loaded = peer ? ImportPeerFile(session, prompter, path, *peer, remembered_name)
                           : OpenCheatFile(session, prompter, path, remembered_name);
  ShowFileNameInCaption(session.doc);
  return loaded;
}

}  // namespace

bool NewFile(Session& session, Prompter& prompter) {
  if (!AskToSave(session, prompter)) return false;
  ClearDocument(session.doc);
  session.doc.file_name.clear();
  return true;
}

bool OpenFile(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  const std::string remembered = session.doc.file_name;
  if (!AskToSave(session, prompter)) return false;
  std::optional<std::filesystem::path> chosen = prompter.ChooseOpenFile(
      FileDialogRequest{std::string(kOpenDialogFilter), session.dialog_folder});
  if (!chosen) {
    ShowFileNameInCaption(session.doc);
    return false;
  }
  return OpenAndShow(session, prompter, *chosen, remembered);
}

bool ReopenFile(Session& session, Prompter& prompter) {
  const std::string name = session.doc.file_name;
  if (!FileExists(name)) {
    prompter.Message(kFileMissingMessage);
    return false;
  }
  bool read = false;
  if (IsModified(session.doc)) {
    switch (prompter.AskYesNoCancel(kModifiedQuestion)) {
      case Answer::kYes:
        // The edits go to a new file; the document then shows the old file as stored, under
        // its own name again. When the old file cannot be read, the document keeps the edits
        // under the new name, which is where they now are.
        if (SaveFileAs(session, prompter)) {
          read = ReadCurrentFileAgain(session, prompter, name);
          if (read) session.doc.file_name = name;
        }
        break;
      case Answer::kNo:
        read = ReadCurrentFileAgain(session, prompter, name);
        break;
      case Answer::kCancel:
        return false;
    }
  } else {
    read = ReadCurrentFileAgain(session, prompter, name);
  }
  ShowFileNameInCaption(session.doc);
  return read;
}

bool OpenRecentFile(Session& session, Prompter& prompter, int n) {
  if (n < 1 || n > RecentFiles::kEntries) return false;
  // Saving under a new name first reorders the list; the entry chosen is still the one opened.
  const std::string chosen = session.recent.entries[static_cast<std::size_t>(n - 1)];
  if (!FileExists(chosen)) {
    prompter.Message(kFileMissingMessage);
    return false;
  }
  const std::string remembered = session.doc.file_name;
  if (!AskToSave(session, prompter)) return false;
  return OpenAndShow(session, prompter, chosen, remembered);
}

bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return false;
  const std::filesystem::path& dropped = files.front();
  const std::string name = dropped.string();
  if (EndsWithIgnoringCase(name, ".clt") || PeerFormatOf(name)) {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    return OpenAndShow(session, prompter, dropped, remembered);
  }
  const bool text = EndsWithIgnoringCase(name, ".txt");
  if (text || EndsWithIgnoringCase(name, ".csv")) {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    const bool read = ImportTextListFile(
        session, prompter, dropped, text ? TextListKind::kText : TextListKind::kCsv, remembered);
    ShowFileNameInCaption(session.doc);
    return read;
  }
  return false;
}

bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument) {
  // Compared exactly: a name ending in ".CLT" is not opened.
  const std::string_view end =
      std::string_view(argument).substr(argument.size() >= 4 ? argument.size() - 4 : 0);
  bool loaded = false;
  if (const std::optional<PeerFormat> peer = PeerFormatOf(argument)) {
    loaded = ImportPeerFile(session, prompter, argument, *peer, session.doc.file_name);
  } else if (end == ".clt") {
    loaded = OpenCheatFile(session, prompter, argument, std::string());
  } else if (end == ".txt") {
    loaded =
        ImportTextListFile(session, prompter, argument, TextListKind::kText, session.doc.file_name);
  }
  ShowFileNameInCaption(session.doc);
  return loaded;
}

bool OpenFileByName(Session& session, Prompter& prompter, const std::filesystem::path& path) {
  // A copy: the open sets the file name before it knows whether the file is a list.
  const std::string remembered = session.doc.file_name;
  return OpenAndShow(session, prompter, path, remembered);
}

}  // namespace morvane
