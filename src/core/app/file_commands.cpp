#include "app/file_commands.h"

#include <system_error>
#include <utility>

#include "app/cheat_file_open.h"
#include "app/dialog_folders.h"
#include "app/peer_file_commands.h"
#include "app/recent_files.h"
#include "app/record_image_command.h"
#include "base/ascii.h"
#include "base/bounded_read.h"
#include "base/file_io.h"
#include "clt/clt_loader.h"
#include "interop/vbam_clt.h"
#include "model/list_messages.h"
#include "textio/csv_import.h"
#include "textio/import_lines.h"
#include "textio/imported_rows.h"
#include "textio/text_export.h"
#include "textio/text_import.h"

namespace morvane {

std::string IoErrorText(const std::error_code& error) {
  return "I/O エラー (" + std::to_string(error.value()) + ")";
}

void ShowReadError(Prompter& prompter, const std::error_code& error) {
  if (error == std::errc::file_too_large) {
    prompter.Message(kFileTooLargeMessage);
  } else {
    prompter.ErrorBox(IoErrorText(error));
  }
}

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
// Text and CSV cheat lists.

TextOutputOptions OutputOptions(const Settings& settings) {
  return TextOutputOptions{settings.output_on_off, settings.output_code, settings.output_comment};
}

// Reads a .txt or .csv list into the document under `path`'s name: the file's lines, each
// followed by CR LF, through ParseCheatText / ParseCheatCsv. A file that cannot be read
// leaves everything as it was; an empty one is refused and `remembered_name` becomes the
// current file name again (a copy, as callers may pass the current name itself).
// True when the list was taken.
bool ImportTextListFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                        TextListKind kind, std::string remembered_name) {
  const FileBytes file = ReadBoundedFile(path);
  if (file.error) {
    ShowReadError(prompter, file.error);
    return false;
  }
  session.doc.file_name = path.string();
  const std::string text = JoinLinesCrLf(file.bytes);
  const std::optional<ImportedRows> rows =
      kind == TextListKind::kCsv ? ParseCheatCsv(text) : ParseCheatText(text);
  if (!rows) {
    prompter.Message(kCannotOpenMessage);
    session.doc.file_name = std::move(remembered_name);
    return false;
  }
  LoadImportedRows(session.doc, *rows);
  return true;
}

// Writes the list to `path` in the text or CSV export's line layout, replacing the file only
// once the new one is complete. True when written.
bool WriteTextListFile(const Session& session, Prompter& prompter,
                       const std::filesystem::path& path, TextListKind kind) {
  const TextOutputOptions options = OutputOptions(session.settings);
  const std::string bytes = kind == TextListKind::kCsv ? ExportCheatCsv(session.doc.list, options)
                                                       : ExportCheatText(session.doc.list, options);
  if (std::error_code error = WriteFileAtomically(path, bytes)) {
    prompter.ErrorBox(IoErrorText(error));
    return false;
  }
  return true;
}

// Shows why the list cannot be written as text or CSV, if it cannot. True when refused.
bool RefuseTextOutput(const Session& session, Prompter& prompter, TextOutputCommand command) {
  const std::optional<std::string_view> refusal =
      TextOutputRefusal(session.doc.list, OutputOptions(session.settings), command);
  if (refusal) prompter.Message(*refusal);
  return refusal.has_value();
}

// The export commands: the checks, the dialog, the extension, the file. `ending` is appended
// unless the chosen name ends in it (any case).
bool ExportThroughDialog(const Session& session, Prompter& prompter, TextListKind kind,
                         const FileDialogRequest& dialog, std::string_view ending,
                         std::filesystem::path* chosen_folder) {
  if (RefuseTextOutput(session, prompter, TextOutputCommand::kExportCommand)) return false;
  const std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(dialog);
  if (!chosen) return false;
  std::string name = chosen->string();
  if (chosen_folder != nullptr) *chosen_folder = std::filesystem::path(name).parent_path();
  if (LowerEnding(name) != ending) name += ending;
  return WriteTextListFile(session, prompter, name, kind);
}
// ---------------------------------------------------------------------------------------------

// Reads the current file as stored again: the re-reading step of Reopen.
bool ReadCurrentFileAgain(Session& session, Prompter& prompter, const std::string& name) {
  const std::string ending = LowerEnding(name);
  // A ".text" name is one Save writes as a text list, so it is read back as one too.
  const bool text = ending == ".txt" || EndsWithIgnoringCase(name, ".text");
  if (text || ending == ".csv") {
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

// Writes the record image to `path` in `layout`; shows the system's error text on failure.
bool WriteImage(const RecordImage& image, Prompter& prompter, const std::filesystem::path& path,
                CltLayout layout) {
  if (std::error_code error = WriteFileAtomically(path, EncodeImage(image, layout))) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

// Writes the list in VBA-M's layout: the image's records with each row's whole comment.
bool WriteVbamList(const RecordImage& image, const Session& session, Prompter& prompter,
                   const std::filesystem::path& path) {
  if (std::error_code error = WriteFileAtomically(path, EncodeVbamList(image, session.doc.list))) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

// What a Save As writes.
enum class SaveAsKind { kClt, kClt18b, kVbam, kRetroArchCht, kMgbaCheats };

// What a Save As dialog's answer asks for: the filter in use, and under "all
// files" the name's ending.
SaveAsKind KindOfFilter(std::size_t filter, const std::string& name, SaveAsKind clt_kind) {
  switch (static_cast<SaveAsFilter>(filter)) {
    case SaveAsFilter::kVbam:
      return SaveAsKind::kVbam;
    case SaveAsFilter::kRetroArchCht:
      return SaveAsKind::kRetroArchCht;
    case SaveAsFilter::kMgbaCheats:
      return SaveAsKind::kMgbaCheats;
    case SaveAsFilter::kAllFiles:
      if (const std::optional<PeerFormat> peer = PeerFormatOf(name)) {
        return *peer == PeerFormat::kRetroArchCht ? SaveAsKind::kRetroArchCht
                                                  : SaveAsKind::kMgbaCheats;
      }
      return clt_kind;
    case SaveAsFilter::kClt:
      break;
  }
  return clt_kind;
}

bool SaveAsKindThroughDialog(Session& session, Prompter& prompter, SaveAsKind clt_kind) {
  SetDialogFolders(session);
  const std::optional<RecordImage> image =
      BuildRecordImage(session.doc, prompter, BuildMode::kFile);
  if (!image) return false;
  bool saved = false;
  // The 1.8b command keeps its own dialog; the others offer every format written.
  std::size_t filter = 0;
  FileDialogRequest dialog = CltDialog(session);
  if (clt_kind != SaveAsKind::kClt18b) {
    dialog.filter = std::string(kSaveAsDialogFilter);
    if (clt_kind == SaveAsKind::kVbam) filter = static_cast<std::size_t>(SaveAsFilter::kVbam);
    dialog.chosen_filter = &filter;
  }
  if (std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(dialog)) {
    std::string name = chosen->string();
    const SaveAsKind kind = KindOfFilter(filter, name, clt_kind);
    bool written = false;
    if (kind == SaveAsKind::kRetroArchCht || kind == SaveAsKind::kMgbaCheats) {
      const PeerFormat format =
          kind == SaveAsKind::kRetroArchCht ? PeerFormat::kRetroArchCht : PeerFormat::kMgbaCheats;
      const std::string_view ending = format == PeerFormat::kRetroArchCht ? ".cht" : ".cheats";
      if (!EndsWithIgnoringCase(name, ending)) name += ending;
      written = ExportPeerFile(session, prompter, name, format);
    } else {
      if (LowerEnding(name) != ".clt") name += ".clt";
      written =
          kind == SaveAsKind::kVbam
              ? WriteVbamList(*image, session, prompter, name)
              : WriteImage(*image, prompter, name,
                           kind == SaveAsKind::kClt18b ? CltLayout::k18b : CltLayout::kCurrent);
    }
    if (!written) return false;
    session.doc.file_name = name;
    UpdateRecentFiles(session.recent, name);
    TakeSavedCopy(session.doc);
    saved = true;
  }
  ShowFileNameInCaption(session.doc);
  return saved;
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
  const std::string ending = LowerEnding(dropped.string());
  if (ending == ".clt" || PeerFormatOf(dropped.string())) {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    return OpenAndShow(session, prompter, dropped, remembered);
  }
  if (ending == ".txt" || ending == ".csv") {
    const std::string remembered = session.doc.file_name;
    if (!AskToSave(session, prompter)) return false;
    const bool read =
        ImportTextListFile(session, prompter, dropped,
                           ending == ".txt" ? TextListKind::kText : TextListKind::kCsv, remembered);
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

bool SaveFile(Session& session, Prompter& prompter) {
  const std::string name = session.doc.file_name;
  if (name.empty()) return SaveFileAs(session, prompter);

  const bool text = EndsWithIgnoringCase(name, ".txt") || EndsWithIgnoringCase(name, ".text");
  const bool csv = EndsWithIgnoringCase(name, ".csv");
  if (text || csv) {
    // The two names word the all-options-off refusal differently.
    const TextOutputCommand command =
        text ? TextOutputCommand::kSaveTextName : TextOutputCommand::kSaveCsvName;
    if (RefuseTextOutput(session, prompter, command)) return false;
    if (!WriteTextListFile(session, prompter, name,
                           text ? TextListKind::kText : TextListKind::kCsv)) {
      return false;
    }
  } else if (const std::optional<PeerFormat> peer = PeerFormatOf(name)) {
    if (!ExportPeerFile(session, prompter, name, *peer)) return false;
  } else {
    // Any other name (.clt, or a file opened through "all files") is written as a cheat
    // list, in the layout the existing file has.
    const std::optional<RecordImage> image =
        BuildRecordImage(session.doc, prompter, BuildMode::kFile);
    if (!image) return false;
    if (IsVbamListFile(name)) {
      if (!WriteVbamList(*image, session, prompter, name)) return false;
    } else {
      std::error_code ec;
      const bool was_18b = std::filesystem::file_size(name, ec) == kCltFileSize18b && !ec;
      if (!WriteImage(*image, prompter, name, was_18b ? CltLayout::k18b : CltLayout::kCurrent)) {
        return false;
      }
    }
  }
  TakeSavedCopy(session.doc);
  return true;
}

bool SaveFileAs(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kClt);
}

bool SaveFileAsVbam(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kVbam);
}

bool SaveFileAs18b(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kClt18b);
}

bool OpenTextFile(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  const std::string remembered = session.doc.file_name;
  if (!AskToSave(session, prompter)) return false;
  const std::optional<std::filesystem::path> chosen = prompter.ChooseOpenFile(
      FileDialogRequest{std::string(kTextOpenDialogFilter), session.dialog_folder});
  bool read = false;
  if (chosen) {
    read = ImportTextListFile(
        session, prompter, *chosen,
        LowerEnding(chosen->string()) == ".csv" ? TextListKind::kCsv : TextListKind::kText,
        remembered);
  }
  ShowFileNameInCaption(session.doc);
  return read;
}

bool SaveAsText(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  return ExportThroughDialog(
      session, prompter, TextListKind::kText,
      FileDialogRequest{std::string(kTextSaveDialogFilter), session.dialog_folder}, ".txt",
      nullptr);
}

bool SaveAsCsv(Session& session, Prompter& prompter) {
  return ExportThroughDialog(
      session, prompter, TextListKind::kCsv,
      FileDialogRequest{std::string(kCsvSaveDialogFilter), session.csv_dialog_folder}, ".csv",
      &session.csv_dialog_folder);
}

bool ExportTextList(const Session& session, Prompter& prompter, const std::filesystem::path& path,
                    TextListKind kind) {
  return !RefuseTextOutput(session, prompter, TextOutputCommand::kExportCommand) &&
         WriteTextListFile(session, prompter, path, kind);
}

bool ConfirmClose(Session& session, Prompter& prompter) {
  // The close asks exactly as any other command that would drop the list.
  return AskToSave(session, prompter);
}

}  // namespace morvane
