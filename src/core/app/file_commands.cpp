#include "app/file_commands.h"

#include <system_error>

#include "app/cheat_file_open.h"
#include "app/dialog_folders.h"
#include "app/recent_files.h"
#include "app/record_image_command.h"
#include "base/ascii.h"
#include "base/file_io.h"
#include "clt/clt_loader.h"
#include "model/list_messages.h"

namespace morvane {

namespace {

// The last four characters of a name, lower-cased (ASCII only, as extensions are).
std::string LowerEnding(std::string_view name) {
  return ToLowerAscii(name.size() >= 4 ? name.substr(name.size() - 4) : name);
}

// A file the user can open: it exists and is not a folder.
bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) &&
         !std::filesystem::is_directory(path, ec);
}

FileDialogRequest CltDialog(const Session& session) {
  return FileDialogRequest{std::string(kCltDialogFilter), session.dialog_folder};
}

// ---------------------------------------------------------------------------------------------
// Text and CSV cheat lists. The text import/export module plugs in here: until it does, text
// lists are not available, and the commands treat them as below.
enum class TextListKind { kText, kCsv };

bool TextListsAvailable() { return false; }

// Reads a .txt or .csv list into the document under `path`'s name (all lines, each followed
// by CR LF, through ParseCheatText / ParseCheatCsv). True when the list was taken.
bool ImportTextListFile(Session& /*session*/, Prompter& /*prompter*/,
                        const std::filesystem::path& /*path*/, TextListKind /*kind*/) {
  return false;
}

// Writes the list to `path` in the text or CSV export's line layout. True when written.
bool WriteTextListFile(Session& /*session*/, Prompter& /*prompter*/,
                       const std::filesystem::path& /*path*/, TextListKind /*kind*/) {
  return false;
}
// ---------------------------------------------------------------------------------------------

// Reads the current file as stored again: the re-reading step of Reopen.
bool ReadCurrentFileAgain(Session& session, Prompter& prompter, const std::string& name) {
  const std::string ending = LowerEnding(name);
  if (TextListsAvailable() && (ending == ".txt" || ending == ".csv")) {
    return ImportTextListFile(session, prompter, name,
                              ending == ".txt" ? TextListKind::kText : TextListKind::kCsv);
  }
  // Until text lists are read, such a name can only have come from opening a .clt image
  // through "all files", so it is read as one.
  CltReadResult file = ReadCheatFile(name);
  if (file.error) {
    prompter.ErrorBox(ErrorText(file.error, name));
    return false;
  }
  if (!LoadRecordImage(session, file.image)) {
    prompter.Message(kCannotOpenMessage);
    return false;
  }
  return true;
}

// Writes the record image to `path` in `layout`; shows the system's error text on failure.
bool WriteImage(const RecordImage& image, Prompter& prompter, const std::filesystem::path& path,
                CltLayout layout) {
  if (std::error_code error = WriteFileAtomically(path, EncodeImage(image, layout))) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

bool SaveAsInLayout(Session& session, Prompter& prompter, CltLayout layout) {
  SetDialogFolders(session);
  const std::optional<RecordImage> image =
      BuildRecordImage(session.doc, prompter, BuildMode::kFile);
  if (!image) return false;
  bool saved = false;
  if (std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(CltDialog(session))) {
    std::string name = chosen->string();
    if (LowerEnding(name) != ".clt") name += ".clt";
    if (!WriteImage(*image, prompter, name, layout)) return false;
    session.doc.file_name = name;
    UpdateRecentFiles(session.recent, name);
    TakeSavedCopy(session.doc);
    saved = true;
  }
  ShowFileNameInCaption(session.doc);
  return saved;
}

// The open sequence shared by Open, a recent entry, a dropped file and the command line.
bool OpenAndShow(Session& session, Prompter& prompter, const std::filesystem::path& path,
                 const std::string& remembered_name) {
  const bool loaded = OpenCheatFile(session, prompter, path, remembered_name);
  ShowFileNameInCaption(session.doc);
  return loaded;
}

}  // namespace

bool AskToSave(Session& session, Prompter& prompter) {
  if (!IsModified(session.doc)) return true;
  switch (prompter.AskYesNoCancel(kModifiedQuestion)) {
    case Answer::kYes:
      return SaveFileAs(session, prompter);
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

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
  std::optional<std::filesystem::path> chosen = prompter.ChooseOpenFile(CltDialog(session));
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
  const std::string ending = LowerEnding(dropped.string());
  if (ending == ".clt") {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    return OpenAndShow(session, prompter, dropped, remembered);
  }
  if (TextListsAvailable() && (ending == ".txt" || ending == ".csv")) {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    const bool read = ImportTextListFile(
        session, prompter, dropped, ending == ".txt" ? TextListKind::kText : TextListKind::kCsv);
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
  if (end == ".clt") {
    loaded = OpenCheatFile(session, prompter, argument, std::string());
  } else if (end == ".txt" && TextListsAvailable()) {
    loaded = ImportTextListFile(session, prompter, argument, TextListKind::kText);
  }
  ShowFileNameInCaption(session.doc);
  return loaded;
}

bool SaveFile(Session& session, Prompter& prompter) {
  const std::string name = session.doc.file_name;
  if (name.empty()) return SaveFileAs(session, prompter);

  const bool text = EndsWithIgnoringCase(name, ".txt") || EndsWithIgnoringCase(name, ".text");
  const bool csv = EndsWithIgnoringCase(name, ".csv");
  if (text || csv) {
    if (session.doc.list.code_count() == 0) {
      prompter.Message(kNoCodeMessage);
      return false;
    }
    const Settings& s = session.settings;
    if (!s.output_on_off && !s.output_code && !s.output_comment) {
      prompter.Message(text ? kTextOutputOffMessage : kCsvOutputOffMessage);
      return false;
    }
    // Without the text writer the list cannot be kept in its text file; Save As lets the
    // user keep it as a cheat list instead of losing the edits or pretending they are saved.
    if (!TextListsAvailable()) return SaveFileAs(session, prompter);
    if (!WriteTextListFile(session, prompter, name,
                           text ? TextListKind::kText : TextListKind::kCsv)) {
      return false;
    }
  } else {
    // Any other name (.clt, or a file opened through "all files") is written as a cheat
    // list, in the layout the existing file has.
    const std::optional<RecordImage> image =
        BuildRecordImage(session.doc, prompter, BuildMode::kFile);
    if (!image) return false;
    std::error_code ec;
    const bool was_18b = std::filesystem::file_size(name, ec) == kCltFileSize18b && !ec;
    if (!WriteImage(*image, prompter, name, was_18b ? CltLayout::k18b : CltLayout::kCurrent)) {
      return false;
    }
  }
  TakeSavedCopy(session.doc);
  return true;
}

bool SaveFileAs(Session& session, Prompter& prompter) {
  return SaveAsInLayout(session, prompter, CltLayout::kCurrent);
}

bool SaveFileAs18b(Session& session, Prompter& prompter) {
  return SaveAsInLayout(session, prompter, CltLayout::k18b);
}

bool ConfirmClose(Session& session, Prompter& prompter) {
  // The close asks exactly as any other command that would drop the list.
  return AskToSave(session, prompter);
}

}  // namespace morvane
