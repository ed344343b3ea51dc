/*
 * Reads a text or CSV list file into the document and writes the list out in either layout, behind
 * the menu commands. Every export, through a dialog or to a given path, first asks
 * RefuseTextOutput and writes only when it refuses nothing; that check and the writer both take
 * their options from the session's settings. OpenTextFile hands the choice of file to
 * AskToSaveThenOpen. The text dialogs start in session.dialog_folder, while the CSV save dialog
 * keeps its own folder, set only by the file last chosen in it.
 */
#include "app/text_list_commands.h"

#include <optional>
#include <system_error>

#include "app/dialog_folders.h"
#include "app/io_error_text.h"
#include "app/open_commands.h"
#include "base/bounded_read.h"
#include "base/file_io.h"
#include "clt/clt_loader.h"
#include "textio/csv_import.h"
#include "textio/import_lines.h"
#include "textio/imported_rows.h"
#include "textio/text_import.h"

namespace morvane {

namespace {

// Both the refusal check and the writer build their options here, so both judge the same three
// switches.
TextOutputOptions OutputOptions(const Settings& settings) {
  return TextOutputOptions{settings.output_on_off, settings.output_code, settings.output_comment};
}

// The list file kind of a line-based layout.
ListFileKind KindOf(TextListKind kind) {
  // Every kind other than kCsv maps to the plain text ending.
  return kind == TextListKind::kCsv ? ListFileKind::kCsv : ListFileKind::kText;
}

// The export commands: the checks, the dialog, the extension, the file. The layout's ending
// is appended unless the chosen name ends in it (any case).
bool ExportThroughDialog(const Session& session, Prompter& prompter, TextListKind kind,
                         const FileDialogRequest& dialog, std::filesystem::path* chosen_folder) {
  // The check comes before the dialog, so a refused list never opens it; RefuseTextOutput has
  // already shown why.
  if (RefuseTextOutput(session, prompter, TextOutputCommand::kExportCommand)) return false;
  const std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(dialog);
  // A cancelled dialog writes nothing and leaves the remembered folder as it was.
  if (!chosen) return false;
  // The folder is kept even when the write below then fails.
  if (chosen_folder != nullptr) *chosen_folder = chosen->parent_path();
  return WriteTextListFile(session, prompter, NameWithEnding(chosen->string(), KindOf(kind)), kind);
}

}  // namespace

std::optional<TextListKind> TextListKindOf(ListFileKind kind) {
  if (kind == ListFileKind::kText) return TextListKind::kText;
  if (kind == ListFileKind::kCsv) return TextListKind::kCsv;
  // Any other list file kind has no line-based layout.
  return std::nullopt;
}

ReadOutcome ImportTextListFile(Session& session, Prompter& prompter,
                               const std::filesystem::path& path, TextListKind kind) {
  // A file over kMaxListFileBytes comes back with file_too_large and is reported like any other
  // read error.
  const FileBytes file = ReadBoundedFile(path);
  if (file.error) {
    ShowReadError(prompter, file.error);
    return ReadOutcome::kUnreadable;
  }
  const std::string text = JoinLinesCrLf(file.bytes);
  const std::optional<ImportedRows> rows =
      kind == TextListKind::kCsv ? ParseCheatCsv(text) : ParseCheatText(text);
  // The document is changed only after a successful parse, so a refused file leaves it untouched.
  if (!rows) {
    prompter.Message(kCannotOpenMessage);
    return ReadOutcome::kRefused;
  }
  LoadImportedRows(session.doc, *rows);
  return ReadOutcome::kTaken;
}

bool WriteTextListFile(const Session& session, Prompter& prompter,
                       const std::filesystem::path& path, TextListKind kind) {
  const TextOutputOptions options = OutputOptions(session.settings);
  const std::string bytes = kind == TextListKind::kCsv ? ExportCheatCsv(session.doc.list, options)
                                                       : ExportCheatText(session.doc.list, options);
  // A failed write leaves the old file in place unless the error says the file was changed.
  if (std::error_code error = WriteFileAtomically(path, bytes)) {
    prompter.ErrorBox(IoErrorText(error));
    return false;
  }
  return true;
}

bool RefuseTextOutput(const Session& session, Prompter& prompter, TextOutputCommand command) {
  const Refusal refusal =
      TextOutputRefusal(session.doc.list, OutputOptions(session.settings), command);
  if (refusal) prompter.Message(*refusal);
  return refusal.has_value();
}

bool OpenTextFile(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  // The lambda reads session.dialog_folder only when called, so it sees what SetDialogFolders set.
  return AskToSaveThenOpen(session, prompter, NameRule::kTextOpen, [&] {
    return prompter.ChooseOpenFile(
        FileDialogRequest{std::string(kTextOpenDialogFilter), session.dialog_folder});
  });
}

bool SaveAsText(Session& session, Prompter& prompter) {
  SetDialogFolders(session);
  FileDialogRequest dialog{std::string(kTextSaveDialogFilter), session.dialog_folder};
  dialog.title = UiText(kTextSaveDialogTitle);
  // The text export does not record its folder, so its dialog keeps following SetDialogFolders.
  return ExportThroughDialog(session, prompter, TextListKind::kText, dialog, nullptr);
}

bool SaveAsCsv(Session& session, Prompter& prompter) {
  // No SetDialogFolders here: only the pointer passed below moves this folder.
  FileDialogRequest dialog{std::string(kCsvSaveDialogFilter), session.csv_dialog_folder};
  dialog.title = UiText(kCsvSaveDialogTitle);
  return ExportThroughDialog(session, prompter, TextListKind::kCsv, dialog,
                             &session.csv_dialog_folder);
}

bool ExportTextList(const Session& session, Prompter& prompter, const std::filesystem::path& path,
                    TextListKind kind) {
  // The && writes only when nothing was refused.
  return !RefuseTextOutput(session, prompter, TextOutputCommand::kExportCommand) &&
         WriteTextListFile(session, prompter, path, kind);
}

}  // namespace morvane
