#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config_files.h"
#include "app/emulator_commands.h"
#include "app/session.h"
#include "base/language.h"
#include "base/prompter.h"
#include "editing/grid_state.h"
#include "editing/grid_typing.h"
#include "emulator/process_system.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;
class QToolButton;
class QWidget;

namespace morvane::gui {

class CheatGrid;
class CheatGridModel;
class ClientArea;
struct Command;
class GridHeightControlPanel;
class TAddForm;
class TCheatTypeTransform;
class TCodeDoctorForm;
class TCodeMemoForm;
class TRadixTransform;
class TSearchDataInputForm;

/// What the main window is started with.
struct StartOptions {
  std::filesystem::path program_folder;  ///< where config.cfg and LatelyFiles.dat live
  std::vector<std::string> arguments;    ///< command-line arguments after the options (UTF-8)
  /// The file of `--open FILE`, opened as Open does whatever its ending; it takes the place
  /// of a file among `arguments`.
  std::optional<std::string> open_file = std::nullopt;
  /// The installed program's share/morvane folder (the manual); empty when run from a build.
  std::filesystem::path share_folder = {};
  /// The source tree of a program run from its build folder (its manual); empty otherwise.
  std::filesystem::path source_tree = {};
  /// The interface's language: the manual opens in it.
  Language language = Language::kJapanese;
  /// The running processes the emulator commands look at; null: the system's own.
  ProcessSystem* process_system = nullptr;
  /// Brings the emulator's windows to the front after writing; empty: RaiseEmulatorWindows.
  std::function<void()> raise_emulator_windows = nullptr;
};

/// The main window: the cheat list grid, the toolbar, the menus and the entry area. It owns the
/// session for the whole run; each handler reads the widgets into plain values, runs one core
/// command with the session and the prompter, and refreshes the views.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  /// Builds the window and runs the start-up. `prompter` replaces the dialogs (tests); when
  /// null the window's own message boxes and file dialogs are used.
  explicit TMainForm(StartOptions options, Prompter* prompter = nullptr, QWidget* parent = nullptr);
  ~TMainForm() override;

  /// Everything the window owns, as plain data.
  Session& session() { return session_; }
  /// The grid height offset currently applied (grid height - 210).
  int GridHeight() const { return grid_height_; }
  /// Shows a notice in the status bar for a while, replacing the one before; the status
  /// bar's permanent sections (the current row's state) stay beside it.
  void ShowNotice(const QString& text);

 public slots:
  // File (files subsystem).
  void mnuNewFileClick();
  void mnuOpenFileClick();
  void mnuReOpenFileClick();
  void mnuLatelyFileClick(int n);
  void popLatelyFileClick(int n);
  void mnuSaveFileClick();
  void mnuSaveAsFileClick();
  void mnuSaveAsFileAs18bClick();
  void mnuOpenTextFileClick();
  void mnuSaveAsTextClick();
  void mnuSaveAsCsvClick();
  void mnuExitClick();
  // Edit.
  void popUndoClick();
  void popRepeatClick();
  void mnuAllSpacePlugClick();
  // Grid commands: rows and clipboards (main_form_grid.cpp).
  void popCopyClick();
  void popCutClick();
  void popPasteClick();
  void popDeleteClick();
  void mnuAllCopyClick();
  void mnuAllCutClick();
  void mnuAllDeleteClick();
  void popSpaceColumnDeleteClick();
  void popSpacePlugClick();
  void popCutAndPlugClick();
  void popDeleteAndPlugClick();
  void popSpaceInsertClick();
  void popMoveUpClick();
  void popMoveDownClick();
  void popCopyToClipboardClick();
  void popAllSelectClick();
  // Grid commands: state, case and sort.
  void popOnClick();
  void popOffClick();
  void popReverseClick();
  void mnuAllOnClick();
  void mnuAllOffClick();
  void mnuAllReverseClick();
  void popCheatCodeUpperCaseClick();
  void popCheatCodeLowerCaseClick();
  void mnuAllCheatCodeUpperCaseClick();
  void mnuAllCheatCodeLowerCaseClick();
  void mnuUpSortClick();
  void mnuDownSortClick();
  void mnuAllUpSortClick();
  void mnuAllDownSortClick();
  // Grid commands: search and replace.
  void mnuSearchClick();
  void mnuReplaceClick();
  void mnuAllReplaceClick();
  // Entry area.
  void CheatInputButtonClick();
  void CodeInputButtonClick();
  void CheatTypeRadioGroupClick();
  void mnuDivideCodeWithCommentClick();
  void mnuCombineCodeWithCommentClick();
  // Tool windows (main_form_tools.cpp): each is created on first use and then only hidden.
  void mnuAddFormClick();
  void mnuRadixTransformClick();
  void mnuCheatTypeTransformClick();
  void mnuCodeDoctorClick();
  void CodeMagButtonClick();
  void CodeMemoChange();
  // Settings.
  void mnuHeightDefaultClick();
  void mnuAssignDirectoryClick();
  // Help.
  void mnuHelpOpenClick();
  void mnuWebSiteOpenClick();
  void mnuAboutSoftClick();
  // Emulator link (main_form_emulator.cpp).
  void ToolOpenVbaCheatClick();
  void ToolSaveVbaCheatClick();
  /// The application became active after another program's window was: reads from the
  /// emulator when the always-read setting is on.
  void AppOnActivate();
  void mnuSearchDataInputFormClick();
  /// The search-result assistant, once it has been opened.
  TSearchDataInputForm* search_data_input_form() const { return search_form_; }

 protected:
  /// FormClose: the save prompt, then the settings files are rewritten.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  /// The first of the files dropped on the window is opened.
  void dropEvent(QDropEvent* event) override;

 private:
  // Construction (main_form_layout.cpp, main_form_menus.cpp).
  void BuildCentral();
  QWidget* BuildGroundPanel();
  // The main menu with the grid's popup menu, and the toolbar, from the command table.
  void BuildMenus();
  void BuildToolBar();
  // The grid's own keys for the table's commands (after the grid is built).
  void BuildGridKeys();
  // Makes the menu's shortcuts work while a text box of the window has the focus.
  void GiveMenuKeysToMenus();
  // Runs the command's handler when `trigger` (an action or a shortcut) fires; nothing when
  // the command has none yet.
  void ConnectCommand(QObject* trigger, const Command& command);

  // Start-up and layout (main_form.cpp).
  void FormCreate();
  // The stored grid height or the bottom area changed: the window's height changes by as much
  // (unless it is maximised), and the parts are placed again.
  void RelayoutWindow();
  // Places the grid, its height handle and the entry area in a client area of `client`.
  void PlaceClient(QSize client);
  // Fits the window into the screen's free area and puts it in the middle of it.
  void FitIntoScreen();
  bool GridHeightControlPanelDrag(int dy);
  void GridHeightControlPanelRelease();

  // Running a command and refreshing the views after it (main_form.cpp).
  //
  // The grid's cursor (its current cell and selected rows) is moved by the user in the view
  // and by the commands in the document (session_.doc.cursor). It goes from one to the other
  // through these two only: TakeCursorFromGrid before anything reads the document's cursor
  // (a command, the move of the current cell, the labels the grid says are stale), and
  // ShowCursorInGrid after a command, which may have moved it.
  //
  // The view's cursor into the document.
  void TakeCursorFromGrid();
  // The document's cursor into the view, where a command moved it; the move records nothing.
  void ShowCursorInGrid();
  // Runs `command`, which works on the session through the core: the document takes the
  // grid's cursor first, and is shown afterwards with the status labels in `labels`.
  void RunDocumentCommand(const std::function<void()>& command,
                          StatusLabelSet labels = kAllStatusLabels);
  // Shows the document as it stands: the grid, the cursor, the caption, the recent menus and
  // the status labels in `labels` (the others may keep older values, as the commands define).
  void ShowDocument(StatusLabelSet labels = kAllStatusLabels);
  // Rewrites the status labels in `labels` from the document and its cursor, and the status
  // bar's verdict of the current row.
  void RefreshStatusLabels(StatusLabelSet labels);
  void RefreshVerdictLabel();
  // Runs a command that enters codes (RunDocumentCommand), then says in the status bar how
  // many of the codes it entered carry a warning.
  void RunEntryCommand(const std::function<void()>& command);
  void NoticeWarnedEntries(const CheatList& before);
  // The grid moved its current cell or its selection: the document takes the cursor and the
  // labels that follow it are rewritten.
  void CheatGridCursorMoved();
  void RefreshCaption();
  void RefreshRecentMenus();
  // Before the current cell moves to (row, column): the move as the core makes it.
  void CheatGridSelectCell(int row, int column);
  void ShowGridPopup(const QPoint& global_pos);

  // Settings (main_form_settings.cpp).
  void CheckItemClick(CheckItem item);
  void ApplyCheckItemEffect(CheckItem item);
  void SyncCheckItems();
  void ApplyRowHeight();
  void ApplyEntryModeButtons();

  // Grid commands (main_form_grid.cpp). A grid command as the handlers run it: over the
  // document, the row clipboard, the grid state and the prompter.
  using GridCommand = GridCommandResult (*)(Document&, RowClipboard&, GridState&, Prompter&);
  // Takes the grid's cursor and reads the widgets into grid_state_, runs `command`, shows
  // the document and puts any clipboard text on the system clipboard.
  void RunGridCommand(GridCommand command);
  // The same for a command with a signature of its own.
  void RunGridCommand(const std::function<GridCommandResult()>& command);
  void ReadGridState();
  // A double click on the state column.
  void CheatGridStateDblClick();
  // The drop of a right-button drag of the selected rows (CheatGridMouseUp).
  void CheatGridDrop(int start_row, int drop_row);
  // Typing into a cell changed the row's bookkeeping: the counters follow.
  void CheatGridSetEditText(TypingEffect effect);

  // Entry area (main_form_entry.cpp).
  void ReadCheatType();

  // Emulator link (main_form_emulator.cpp): the read of ToolOpenVbaCheatClick and of the
  // activation, which tells nobody that no emulator runs.
  EmulatorOutcome ReadEmulatorList();

  // Tool windows (main_form_tools.cpp).
  // A tool window is opened with the main window no longer kept on top.
  void LeaveAlwaysOnTop();
  // Lines from the generator or the search assistant go after the lines of CodeMemo.
  void AppendToCodeMemo(const std::vector<std::string>& lines);
  // The check window's double click: row `row` becomes the grid's current row.
  void SelectRowFromCodeDoctor(int row);

  Session session_;
  StartOptions options_;
  std::unique_ptr<Prompter> own_prompter_;
  // Every box and dialog goes through this one, which shows the grid as the document stands
  // before the box appears; it forwards to own_prompter_ or the prompter given.
  std::unique_ptr<Prompter> refreshing_prompter_;
  Prompter* prompter_;
  std::unique_ptr<ProcessSystem> own_process_system_;
  ProcessSystem* process_system_;
  // Whether the application was active when its state last changed (for AppOnActivate).
  bool application_active_ = false;
  TSearchDataInputForm* search_form_ = nullptr;

  // The row clipboard of the whole run, and what the grid commands read beside the document.
  // The state's search scope and output options are copied from the settings, and its texts
  // from the toolbar boxes, before each command (ReadGridState): those stay their only home.
  RowClipboard row_clipboard_;
  GridState grid_state_;
  // Set while ShowCursorInGrid moves the view to the document's cursor: such a move is not
  // a move of the user's and records nothing.
  bool showing_cursor_ = false;

  // Layout state.
  int grid_height_ = 210;
  // What the user's resizing added to the client area over the size that the stored grid
  // height and the bottom area make (negative where the screen is too small for it).
  QSize client_growth_{0, 0};
  // The client width the grid's columns were last fitted to.
  int placed_width_ = 0;
  // The parts of the entry area that keep their distance to the right edge, with their
  // places in a window of the first width.
  std::vector<std::pair<QWidget*, QPoint>> right_anchored_;

  // Widgets.
  CheatGrid* grid_ = nullptr;
  CheatGridModel* model_ = nullptr;
  GridHeightControlPanel* splitter_ = nullptr;
  ClientArea* central_ = nullptr;
  QWidget* ground_ = nullptr;
  QLineEdit* search_edit_ = nullptr;
  QLineEdit* replace_edit_ = nullptr;
  QLineEdit* address_edit_ = nullptr;
  QLineEdit* data_edit_ = nullptr;
  QLineEdit* comment_edit_ = nullptr;
  QGroupBox* radix_group_ = nullptr;
  QButtonGroup* radix_buttons_ = nullptr;
  QButtonGroup* type_buttons_ = nullptr;
  QPlainTextEdit* code_memo_ = nullptr;
  QPushButton* divide_button_ = nullptr;
  QPushButton* combine_button_ = nullptr;
  QLabel* selected_type_label_ = nullptr;
  QLabel* selected_row_label_ = nullptr;
  QLabel* total_codes_label_ = nullptr;
  QLabel* total_rows_label_ = nullptr;
  // The status bar's permanent section: the current row's verdict.
  QLabel* verdict_label_ = nullptr;
  QMenu* grid_popup_ = nullptr;
  QAction* tool_open_vba_ = nullptr;

  // Tool windows, children of this window; null until first opened.
  TAddForm* add_form_ = nullptr;
  TRadixTransform* radix_transform_ = nullptr;
  TCheatTypeTransform* cheat_type_transform_ = nullptr;
  TCodeMemoForm* code_memo_form_ = nullptr;
  TCodeDoctorForm* code_doctor_form_ = nullptr;

  // Check items by flag string position (2..22); other slots stay null.
  std::array<QAction*, kFlagStringLength + 1> check_items_{};
  std::array<QAction*, RecentFiles::kEntries> recent_menu_items_{};
  std::array<QAction*, RecentFiles::kEntries> recent_popup_items_{};
};

}  // namespace morvane::gui
