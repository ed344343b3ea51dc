#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/list_file_kinds.h"
#include "app/read_outcome.h"
#include "app/session.h"
#include "base/prompter.h"
#include "base/ui_text.h"
#include "textio/text_export.h"

namespace morvane {

// The text and CSV cheat lists: their menu commands (the import and the two exports), and the
// reading and writing that Open, Save and Reopen share with them.

// A filter has one description a line: each is a text of its own, which the file dialog
// shows translated.
// clang-format off
/// Filter of the text/CSV open dialog (TxtOpenDialog).
inline constexpr std::string_view kTextOpenDialogFilter =
    MORVANE_TEXT("morvane", "テキストファイル (*.txt)") "|*.txt|"
    MORVANE_TEXT("morvane", "CSVファイル (*.csv)") "|*.csv|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
/// Filter of the text save dialog (TextSaveDialog).
inline constexpr std::string_view kTextSaveDialogFilter =
    MORVANE_TEXT("morvane", "テキストファイル (*.txt)") "|*.txt|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
/// Filter of the CSV save dialog (CsvSaveDialog).
inline constexpr std::string_view kCsvSaveDialogFilter =
    MORVANE_TEXT("morvane", "CSVファイル (*.csv)") "|*.csv|"
    MORVANE_TEXT("morvane", "すべてのファイル (*.*)") "|*.*";
// clang-format on
/// Title of the text save dialog: the command saves a copy as text, not the list under a new
/// name.
inline constexpr std::string_view kTextSaveDialogTitle =
    MORVANE_TEXT("morvane", "テキストファイルに保存");
/// Title of the CSV save dialog.
inline constexpr std::string_view kCsvSaveDialogTitle =
    MORVANE_TEXT("morvane", "CSVファイルに保存");

/// The two line-based list layouts besides the .clt image.
enum class TextListKind { kText, kCsv };

/// The line-based layout of a list file kind; nothing for the other kinds.
std::optional<TextListKind> TextListKindOf(ListFileKind kind);

/// Reads a .txt or .csv list into the document: the file's lines, each followed by CR LF,
/// through ParseCheatText / ParseCheatCsv. A file that cannot be read shows IoErrorText; an
/// empty one is refused with kCannotOpenMessage; the document is then as it was. The current
/// file name and the caption are the caller's.
ReadOutcome ImportTextListFile(Session& session, Prompter& prompter,
                               const std::filesystem::path& path, TextListKind kind);

/// Writes the list to `path` in the text or CSV export's line layout, replacing the file only
/// once the new one is complete; shows IoErrorText when it cannot. True when written.
bool WriteTextListFile(const Session& session, Prompter& prompter,
                       const std::filesystem::path& path, TextListKind kind);

/// Shows why the list cannot be written as text or CSV by `command`, if it cannot
/// (TextOutputRefusal). True when refused.
bool RefuseTextOutput(const Session& session, Prompter& prompter, TextOutputCommand command);

/// mnuOpenTextFileClick: AskToSave, the text/CSV open dialog, then the chosen file imported
/// as CSV when its name ends in .csv (any case), else as text (NameRule::kTextOpen). The document
/// then carries the file's name, counts as unchanged and undo cannot go back past the import; an
/// empty file is refused with kCannotOpenMessage and the name the document had before the command.
/// True when a file was imported.
bool OpenTextFile(Session& session, Prompter& prompter);

/// mnuSaveAsTextClick: writes the list in the text layout under a name from the text save
/// dialog (".txt" appended unless the name ends in it, any case). Refused first with
/// kNoCodeMessage, then with kCsvOutputOffMessage when every text output option is off.
/// Changes nothing in the session. True when a file was written.
bool SaveAsText(Session& session, Prompter& prompter);

/// mnuSaveAsCsvClick: as SaveAsText in the CSV layout, ".csv" appended. Its dialog starts in
/// the folder of the last file chosen in it; SetDialogFolders does not move it.
bool SaveAsCsv(Session& session, Prompter& prompter);

/// Writes the list to `path`, exactly as named, in the text or CSV layout after the export
/// commands' checks (as SaveAsText). Changes nothing in the session. True when written.
bool ExportTextList(const Session& session, Prompter& prompter, const std::filesystem::path& path,
                    TextListKind kind);

}  // namespace morvane
