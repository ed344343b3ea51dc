#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/session.h"
#include "base/prompter.h"
#include "textio/output_messages.h"

namespace morvane {

// The file commands of the main window. Each runs the whole command, messages and questions
// included, on the session; the GUI handler calls it and then refreshes the grid, the status
// labels, the caption (session.doc.Caption()) and the recent-file menus, whatever it returned.

/// The save prompt's question (Yes, No, Cancel).
inline constexpr std::string_view kModifiedQuestion = "内容が変更されています。保存しますか？";
/// Reopen or a recent entry whose file does not exist.
inline constexpr std::string_view kFileMissingMessage = "ファイルが存在しません";
/// Filter of the save dialog of the 1.8b layout.
inline constexpr std::string_view kCltDialogFilter =
    "VBA用チートリスト (*.clt)|*.clt|すべてのファイル (*.*)|*.*";
/// Filter of the open dialog of cheat lists: VBA and VBA-M lists, and the cheat files of
/// RetroArch and mGBA.
inline constexpr std::string_view kOpenDialogFilter =
    "VBA用チートリスト (*.clt)|*.clt|RetroArch チートファイル (*.cht)|*.cht|"
    "mGBA チートファイル (*.cheats)|*.cheats|すべてのファイル (*.*)|*.*";
/// Filter of the Save As dialog; the filter in use decides what is written (SaveAsFilter).
inline constexpr std::string_view kSaveAsDialogFilter =
    "VBA用チートリスト (*.clt)|*.clt|VBA-M チートリスト (*.clt)|*.clt|"
    "RetroArch チートファイル (*.cht)|*.cht|mGBA チートファイル (*.cheats)|*.cheats|"
    "すべてのファイル (*.*)|*.*";
/// The filters of kSaveAsDialogFilter, in order.
enum class SaveAsFilter { kClt, kVbam, kRetroArchCht, kMgbaCheats, kAllFiles };
/// Filter of the text/CSV open dialog (TxtOpenDialog).
inline constexpr std::string_view kTextOpenDialogFilter =
    "テキストファイル (*.txt)|*.txt|CSVファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*";
/// Filter of the text save dialog (TextSaveDialog).
inline constexpr std::string_view kTextSaveDialogFilter =
    "テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*";
/// Filter of the CSV save dialog (CsvSaveDialog).
inline constexpr std::string_view kCsvSaveDialogFilter =
    "CSVファイル (*.csv)|*.csv|すべてのファイル (*.*)|*.*";

/// The two line-based list layouts besides the .clt image.
enum class TextListKind { kText, kCsv };

/// The box of a text or CSV file that cannot be opened, read, created or written:
/// "I/O エラー (N)" with the system's error number N.
std::string IoErrorText(const std::error_code& error);

/// Shown instead of reading a list or table file longer than kMaxListFileBytes.
inline constexpr std::string_view kFileTooLargeMessage =
    "ファイルが大きすぎるため、読み込めませんでした";

/// Shows why a list or table file could not be read: kFileTooLargeMessage for one past the
/// read limit (EFBIG from ReadBoundedFile), else the I/O error box (IoErrorText).
void ShowReadError(Prompter& prompter, const std::error_code& error);

/// AskToSave: when the list is modified asks kModifiedQuestion; Yes runs Save As.
/// True to go on (not modified, No, or Save As wrote a file); false to abandon the command.
bool AskToSave(Session& session, Prompter& prompter);

/// mnuNewFileClick: AskToSave, then an empty document without a file name.
/// True when the document was cleared.
bool NewFile(Session& session, Prompter& prompter);

/// mnuOpenFileClick: AskToSave, the open dialog, then the chosen file: a .cht or .cheats file
/// (any case) imported as the peer's cheat file, any other as a .clt file (VBA-M's, or either
/// classic layout). True when a file was loaded.
bool OpenFile(Session& session, Prompter& prompter);

/// mnuReOpenFileClick: reads the current file again as stored (asking first when modified;
/// Yes saves the edits under a new name and then shows the current file as stored).
/// True when the file was read again.
bool ReopenFile(Session& session, Prompter& prompter);

/// mnuLatelyFile<n>Click / popLatelyFile<n>Click: opens recent-file entry n (1..9) as a .clt
/// file. True when it was loaded.
bool OpenRecentFile(Session& session, Prompter& prompter, int n);

/// The files dropped on the window: the first one is opened when it ends in .clt (any case),
/// or imported when it ends in .txt, .csv, .cht or .cheats (any case). True when it was loaded.
bool OpenDroppedFiles(Session& session, Prompter& prompter,
                      const std::vector<std::filesystem::path>& files);

/// The file named on the command line at start-up (the first argument): opened when it ends
/// in ".clt" exactly, imported as a text list when it ends in ".txt" exactly, as a peer's
/// cheat file when it ends in ".cht" or ".cheats" (any case). True when it was loaded.
bool OpenCommandLineFile(Session& session, Prompter& prompter, const std::string& argument);

/// `morvane --open FILE`, the desktop's way in: opens FILE as Open opens the file chosen in
/// its dialog, whatever its name or ending (a .CLT copied from a Windows disk, a list without
/// its ending). True when it was loaded.
bool OpenFileByName(Session& session, Prompter& prompter, const std::filesystem::path& path);

/// mnuSaveFileClick: writes the list to its current file (Save As when it has none): a name
/// ending in .txt or .text (any case) in the text layout, .csv in the CSV layout, .cht and
/// .cheats as the peer's cheat file, any other name as a cheat list, keeping the layout of the
/// existing file (VBA-M's by its header, 1.8b for 8412 bytes). True when written.
bool SaveFile(Session& session, Prompter& prompter);

/// mnuSaveAsFileClick: the record builder, the save dialog, then what its filter in use asks
/// for: the current layout (8012 bytes), VBA-M's layout, a .cht or a .cheats file; the ending
/// is appended when missing. Under "all files" the name's ending decides, a .clt of the current
/// layout when it names no peer's file. The name becomes the current file name.
/// True when a file was written.
bool SaveFileAs(Session& session, Prompter& prompter);

/// As SaveFileAs with the VBA-M filter: the record builder, the save dialog, then VBA-M's
/// layout under the chosen name (".clt" appended when missing).
bool SaveFileAsVbam(Session& session, Prompter& prompter);

/// mnuSaveAsFileAs18bClick: as SaveFileAs, in the 1.8b layout (8412 bytes).
bool SaveFileAs18b(Session& session, Prompter& prompter);

/// mnuOpenTextFileClick: AskToSave, the text/CSV open dialog, then the chosen file imported
/// as CSV when its name ends in .csv (any case), else as text. The document then carries the
/// file's name, counts as unchanged and undo cannot go back past the import; an empty file is
/// refused with kCannotOpenMessage and the name the document had before the command.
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

/// The save prompt of the close request (FormClose): true when the window may close,
/// false when it stays open (Cancel, or Yes and Save As wrote nothing).
bool ConfirmClose(Session& session, Prompter& prompter);

}  // namespace morvane
