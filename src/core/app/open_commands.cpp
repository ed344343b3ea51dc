#include "app/open_commands.h"

#include <functional>
#include <optional>
#include <system_error>
#include <utility>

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
ReadOutcome ReadListFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                         ListFileKind kind) {
  if (const std::optional<TextListKind> text = TextListKindOf(kind)) {
    return ImportTextListFile(session, prompter, path, *text);
  }
  if (const std::optional<PeerFormat> peer = PeerFormatOf(kind)) {
    return ImportPeerFile(session, prompter, path, *peer);
  }
  return OpenCheatFile(session, prompter, path);
}

// The open sequence of every command that reads a file into the document, and the one place
// that names the document after an open: `path` when its list was taken, `name_if_refused`
// when the file was read but refused, the name as it is when the file could not be read.
// Then the caption. True when the list was taken.
bool OpenAndShow(Session& session, Prompter& prompter, const std::filesystem::path& path,
                 ListFileKind kind, std::string name_if_refused) {
  const ReadOutcome outcome = ReadListFile(session, prompter, path, kind);
  switch (outcome) {
    case ReadOutcome::kTaken:
      session.doc.file_name = path.string();
      break;
    case ReadOutcome::kRefused:
      session.doc.file_name = std::move(name_if_refused);
      break;
    case ReadOutcome::kUnreadable:
      break;
  }
  ShowFileNameInCaption(session.doc);
  return outcome == ReadOutcome::kTaken;
}

// Reads the current file as stored again: the re-reading step of Reopen. The name is read
// as Save writes it (a ".text" name is a text list, so it is read back as one too). A file
// refused leaves the document as it is, under the name it has now.
bool ReadCurrentFileAgain(Session& session, Prompter& prompter, const std::string& name) {
  return OpenAndShow(session, prompter, name,
                     ListFileKindOfName(name, NameRule::kSave).value_or(ListFileKind::kClt),
                     session.doc.file_name);
}

// The open dialog's answer, or nothing when the user cancels it.
std::optional<std::filesystem::path> ChooseListFile(Session& session, Prompter& prompter) {
  return prompter.ChooseOpenFile(
      FileDialogRequest{std::string(kOpenDialogFilter), session.dialog_folder});
}

}  // namespace

bool NewFile(Session& session, Prompter& prompter) {
  if (!AskToSave(session, prompter)) return false;
  ClearDocument(session.doc);
  session.doc.file_name.clear();
  return true;
}

bool AskToSaveThenOpen(Session& session, Prompter& prompter, NameRule rule,
                       const std::function<std::optional<std::filesystem::path>()>& choose) {
  // A Yes at the save prompt runs Save As, which renames the document; a file then refused
  // leaves it under the name it had when the command started.
  std::string name_before = session.doc.file_name;
  if (!AskToSave(session, prompter)) return false;
  const std::optional<std::filesystem::path> chosen = choose();
  const std::optional<ListFileKind> kind =
      chosen ? ListFileKindOfName(chosen->string(), rule) : std::nullopt;
  if (!kind) {
    ShowFileNameInCaption(session.doc);
    return false;
  }
  return OpenAndShow(session, prompter, *chosen, *kind, std::move(name_before));
}

bool OpenFile(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  return AskToSaveThenOpen(session, prompter, NameRule::kOpen,
                           [&] { return ChooseListFile(session, prompter); });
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
        if (SaveFileAs(session, prompter)) read = ReadCurrentFileAgain(session, prompter, name);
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

UiText RecentFileMissingQuestion(const std::string& path) {
  return UiText(
      MORVANE_TEXT("morvane",
                   "ファイルが存在しません\n%1\n最近開いたファイルの一覧から削除しますか？"),
      {UiText::Verbatim(path)});
}

bool OpenRecentFile(Session& session, Prompter& prompter, int n) {
  if (n < 1 || n > RecentFiles::kEntries) return false;
  // Saving under a new name first reorders the list; the entry chosen is still the one opened.
  const std::string chosen = session.recent.entries[static_cast<std::size_t>(n - 1)];
  if (chosen.empty()) {
    // No entry (the menus disable it): nothing to take off the list.
    prompter.Message(kFileMissingMessage);
    return false;
  }
  if (!FileExists(chosen)) {
    if (prompter.AskYesNo(RecentFileMissingQuestion(chosen)) == Answer::kYes) {
      RemoveRecentFile(session.recent, n);
    }
    return false;
  }
  return AskToSaveThenOpen(session, prompter, NameRule::kOpen,
                           [&] { return std::optional<std::filesystem::path>(chosen); });
}

bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return false;
  const std::filesystem::path& dropped = files.front();
  // A file the drop does not take is left alone, without the save prompt.
  if (!ListFileKindOfName(dropped.string(), NameRule::kDrop)) return false;
  return AskToSaveThenOpen(session, prompter, NameRule::kDrop,
                           [&] { return std::optional<std::filesystem::path>(dropped); });
}

bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument) {
  const std::optional<ListFileKind> kind = ListFileKindOfName(argument, NameRule::kCommandLine);
  if (!kind) {
    ShowFileNameInCaption(session.doc);
    return false;
  }
  return OpenAndShow(session, prompter, argument, *kind, session.doc.file_name);
}

bool OpenFileByName(Session& session, Prompter& prompter, const std::filesystem::path& path) {
  return OpenAndShow(
      session, prompter, path,
      ListFileKindOfName(path.string(), NameRule::kOpen).value_or(ListFileKind::kClt),
      session.doc.file_name);
}

}  // namespace morvane
