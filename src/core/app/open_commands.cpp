#include "app/open_commands.h"

#include <optional>
#include <system_error>

#include "app/cheat_file_open.h"
#include "app/dialog_folders.h"
#include "app/list_file_kinds.h"
#include "app/peer_file_commands.h"
#include "app/recent_files.h"
#include "app/save_commands.h"
#include "app/text_list_commands.h"

namespace morvane {

namespace {

// A file the user can open: it exists and is not a folder.
bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) &&
         !std::filesystem::is_directory(path, ec);
}

// Reads `path` into the document as a list of `kind`.
bool ReadListFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                  ListFileKind kind, const std::string& remembered_name) {
  if (const std::optional<TextListKind> text = TextListKindOf(kind)) {
    return ImportTextListFile(session, prompter, path, *text, remembered_name);
  }
  if (const std::optional<PeerFormat> peer = PeerFormatOf(kind)) {
    return ImportPeerFile(session, prompter, path, *peer, remembered_name);
  }
  return OpenCheatFile(session, prompter, path, remembered_name);
}

// Reads the current file as stored again: the re-reading step of Reopen. The name is read
// as Save writes it (a ".text" name is a text list, so it is read back as one too).
bool ReadCurrentFileAgain(Session& session, Prompter& prompter, const std::string& name) {
  return ReadListFile(session, prompter, name,
                      ListFileKindOfName(name, NameRule::kSave).value_or(ListFileKind::kClt),
                      session.doc.file_name);
}

// The open sequence shared by Open, a recent entry, a dropped file, the command line and
// --open: the file read as `kind`, then the caption.
bool OpenAndShow(Session& session, Prompter& prompter, const std::filesystem::path& path,
                 ListFileKind kind, const std::string& remembered_name) {
  const bool loaded = ReadListFile(session, prompter, path, kind, remembered_name);
  ShowFileNameInCaption(session.doc);
  return loaded;
}

// The kind Open, a recent entry and --open read a file as.
ListFileKind OpenedKind(const std::filesystem::path& path) {
  return ListFileKindOfName(path.string(), NameRule::kOpen).value_or(ListFileKind::kClt);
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
  return OpenAndShow(session, prompter, *chosen, OpenedKind(*chosen), remembered);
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
  return OpenAndShow(session, prompter, chosen, OpenedKind(chosen), remembered);
}

bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return false;
  const std::filesystem::path& dropped = files.front();
  const std::optional<ListFileKind> kind = ListFileKindOfName(dropped.string(), NameRule::kDrop);
  if (!kind) return false;
  const std::string remembered = session.doc.file_name;
  if (!AskToSave(session, prompter)) return false;
  return OpenAndShow(session, prompter, dropped, *kind, remembered);
}

bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument) {
  const std::optional<ListFileKind> kind = ListFileKindOfName(argument, NameRule::kCommandLine);
  if (!kind) {
    ShowFileNameInCaption(session.doc);
    return false;
  }
  // Nothing is open yet, so a refused file leaves the document without a name.
  return OpenAndShow(session, prompter, argument, *kind,
                     IsCltKind(*kind) ? std::string() : session.doc.file_name);
}

bool OpenFileByName(Session& session, Prompter& prompter, const std::filesystem::path& path) {
  // A copy: the open sets the file name before it knows whether the file is a list.
  const std::string remembered = session.doc.file_name;
  return OpenAndShow(session, prompter, path, OpenedKind(path), remembered);
}

}  // namespace morvane
