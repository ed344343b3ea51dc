// The main window's construction, start-up, layout, view refreshing and close.
#include "gui/main_window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include "app/open_commands.h"
#include "app/program_files.h"
#include "app/recent_files.h"
#include "app/save_commands.h"
#include "codes/entered_warnings.h"
#include "codes/verdict_text.h"
#include "editing/current_cell.h"
#include "emulator/linux_process_system.h"
#include "gui/adapters/cp932_text.h"
#include "gui/adapters/fonts.h"
#include "gui/adapters/pictures.h"
#include "gui/adapters/qt_prompter.h"
#include "gui/grid/cheat_grid.h"
#include "gui/grid/cheat_grid_model.h"
#include "gui/main_window/client_area.h"
#include "gui/main_window/grid_height_control_panel.h"
#include "i18n/translations.h"
#include "model/document.h"

namespace morvane::gui {
namespace {

constexpr int kClientWidth = 545;
constexpr int kDefaultGridHeight = 210;
constexpr int kSplitterHeight = 4;
constexpr int kGroundHeight = 133;
// The splitter never makes the grid lower than this.
constexpr int kMinGridHeight = 73;

}  // namespace

TMainForm::TMainForm(StartOptions options, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
  if (prompter == nullptr) {
    own_prompter_ = std::make_unique<QtPrompter>(this);
    prompter = own_prompter_.get();
  }
  // The grid is repainted from the document before each box: the model hears of the
  // changes a command has made so far.
  refreshing_prompter_ = std::make_unique<ViewRefreshingPrompter>(*prompter, [this] {
    if (model_ != nullptr) model_->RefreshAll();
  });
  prompter_ = refreshing_prompter_.get();
  process_system_ = options_.process_system;
  if (process_system_ == nullptr) {
    own_process_system_ = std::make_unique<LinuxProcessSystem>();
    process_system_ = own_process_system_.get();
  }
  // Title, system menu, minimise, maximise and close: the window opens at the size of its
  // parts and can be made larger.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ProportionalFont(12));
  // The tool windows are children of this one and show the same icon.
  setWindowIcon(ApplicationIcon());
  BuildMenus();
  BuildToolBar();
  BuildCentral();
  BuildGridKeys();
  GiveMenuKeysToMenus();
  // Room for notices and the state of the list.
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  verdict_label_ = new QLabel(statusBar());
  verdict_label_->setObjectName(QStringLiteral("VerdictLabel"));
  // A long verdict is cut at the window's edge; it never makes the window wider.
  verdict_label_->setMinimumWidth(1);
  statusBar()->addPermanentWidget(verdict_label_);
  FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::ShowNotice(const QString& text) {
  // Long enough to be read after a command, short enough not to be taken for the state of
  // the list later on.
  constexpr int kNoticeMilliseconds = 15000;
  statusBar()->showMessage(text, kNoticeMilliseconds);
}

void TMainForm::FormCreate() {
  session_.program_folder = options_.program_folder;
  // The defaults are shown first; the stored settings are then chosen item by item.
  SyncCheckItems();
  ApplyRowHeight();
  grid_->SetGridLines(session_.settings.vertical_lines, session_.settings.horizontal_lines);
  ApplyEntryModeButtons();
  const StartupFiles files = ReadProgramFiles(session_);
  for (CheckItem item : files.selections) CheckItemClick(item);
  RefreshRecentMenus();

  ClearDocument(session_.doc);
  session_.doc.file_name.clear();
  model_->RefreshAll();
  grid_->MoveTo(1, 1, 1, 1);

  grid_height_ =
      std::max(kDefaultGridHeight + session_.settings.grid_height_offset, kMinGridHeight);
  RelayoutWindow();
  FitIntoScreen();
  // AppOnActivate runs when the application becomes active after another one was.
  application_active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            const bool was_active = application_active_;
            application_active_ = state == Qt::ApplicationActive;
            if (application_active_ && !was_active) AppOnActivate();
          });
  setAcceptDrops(true);

  for (CheckItem item : files.late_selections) CheckItemClick(item);
  if (options_.open_file) {
    OpenFileByName(session_, *prompter_, *options_.open_file);
  } else if (!options_.arguments.empty()) {
    OpenCommandLineFile(session_, *prompter_, options_.arguments.front());
  }
  ShowDocument();
  // Keys typed right after start-up go to the list, not to the toolbar's search box.
  grid_->setFocus();
}

void TMainForm::FitIntoScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The desktop's title bar and borders are known once the window is on the screen; until
  // then the style's title bar height stands in for them.
  QMargins frame;
  if (const QWindow* window = windowHandle()) frame = window->frameMargins();
  if (frame.isNull()) frame = QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
  const QSize outer(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize fitted = size().boundedTo(area.size() - outer).expandedTo(minimumSizeHint());
  if (fitted != size()) resize(fitted);
  const QSize free = area.size() - size() - outer;
  move(area.topLeft() + QPoint(std::max(free.width() / 2, 0), std::max(free.height() / 2, 0)));
}

void TMainForm::RelayoutWindow() {
  const int ground = session_.settings.bottom_area ? kGroundHeight : 0;
  const QSize base(kClientWidth, grid_height_ + kSplitterHeight + ground);
  central_->setMinimumSize(kClientWidth, kMinGridHeight + kSplitterHeight + ground);
  // The window keeps what the user's resizing added, so a change of the stored height or of
  // the bottom area changes its height by as much, as it did when the window had one size.
  // A maximised window keeps its size, and the grid takes the change.
  const QSize before = central_->size();
  const bool sized_by_desktop = isMaximized() || isFullScreen();
  const QSize client =
      (sized_by_desktop ? before : base + client_growth_).expandedTo(central_->minimumSize());
  central_->SetSizeHint(client);
  // A window not shown yet takes the size its parts ask for (not adjustSize(), which would
  // keep it within two thirds of the screen).
  if (!isVisible()) resize(sizeHint());
  central_->resize(client);
  PlaceClient(client);
  if (isVisible() && !sized_by_desktop) resize(size() + (client - before));
}

void TMainForm::PlaceClient(QSize client) {
  if (ground_ == nullptr) return;
  const bool bottom = session_.settings.bottom_area;
  const int ground = bottom ? kGroundHeight : 0;
  client_growth_ = client - QSize(kClientWidth, grid_height_ + kSplitterHeight + ground);
  // The comment column takes the width the window gained or lost. It is sized before the
  // grid, whose resize decides at once whether the columns need a scroll bar.
  const int width = client.width();
  if (placed_width_ != 0 && width != placed_width_) {
    grid_->setColumnWidth(2, std::max(grid_->columnWidth(2) + width - placed_width_,
                                      grid_->horizontalHeader()->minimumSectionSize()));
  }
  placed_width_ = width;
  // The grid takes whatever the client area has beyond the handle and the entry area.
  const int grid_height = std::max(client.height() - kSplitterHeight - ground, kMinGridHeight);
  grid_->setGeometry(0, 0, width, grid_height);
  splitter_->setGeometry(0, grid_height, width, kSplitterHeight);
  ground_->setGeometry(0, grid_height + kSplitterHeight, width, kGroundHeight);
  ground_->setVisible(bottom);
  for (const auto& [part, place] : right_anchored_) {
    part->move(place + QPoint(width - kClientWidth, 0));
  }
}

bool TMainForm::GridHeightControlPanelDrag(int dy) {
  const int height = grid_height_ + dy;
  if (height < kMinGridHeight) return false;
  grid_height_ = height;
  RelayoutWindow();
  return true;
}

void TMainForm::GridHeightControlPanelRelease() {
  session_.settings.grid_height_offset = grid_height_ - kDefaultGridHeight;
}

void TMainForm::mnuHeightDefaultClick() {
  grid_height_ = kDefaultGridHeight;
  session_.settings.grid_height_offset = 0;
  RelayoutWindow();
}

void TMainForm::TakeCursorFromGrid() {
  GridCursor& cursor = session_.doc.cursor;
  cursor.row = grid_->CurrentRow();
  cursor.column = grid_->CurrentColumn();
  const auto [top, bottom] = grid_->SelectedRows();
  cursor.top = top;
  cursor.bottom = bottom;
}

void TMainForm::ShowCursorInGrid() {
  const GridCursor cursor = session_.doc.cursor;
  const auto [top, bottom] = grid_->SelectedRows();
  if (cursor.row == grid_->CurrentRow() && cursor.column == grid_->CurrentColumn() &&
      cursor.top == top && cursor.bottom == bottom) {
    return;
  }
  // The command made its own recordings; following it with the view records nothing. A
  // move may end editing begun by a double click, which changes the selection: the grid
  // reports that as a move of its own (CheatGridCursorMoved), so the two stay in step.
  showing_cursor_ = true;
  grid_->MoveTo(cursor.row, cursor.column, cursor.top, cursor.bottom);
  showing_cursor_ = false;
}

void TMainForm::RunDocumentCommand(const std::function<void()>& command, StatusLabelSet labels) {
  // Whatever the command does, the grid shows the cursor as the command leaves it: one that
  // does not move it must find the grid's.
  TakeCursorFromGrid();
  command();
  ShowDocument(labels);
}

void TMainForm::ShowDocument(StatusLabelSet labels) {
  model_->RefreshAll();
  // A command may have moved the current cell (a load puts it on row 1).
  ShowCursorInGrid();
  grid_->RefreshEditor();
  RefreshStatusLabels(labels);
  RefreshCaption();
  RefreshRecentMenus();
}

void TMainForm::RefreshStatusLabels(StatusLabelSet labels) {
  const StatusTexts status = RefreshStatus(session_.doc);
  if (labels.code_type) selected_type_label_->setText(FromCp932(status.selected_code_type));
  if (labels.row) selected_row_label_->setText(FromCp932(status.selected_row));
  if (labels.code_count) total_codes_label_->setText(FromCp932(status.total_codes));
  if (labels.line_count) total_rows_label_->setText(FromCp932(status.total_rows));
  RefreshVerdictLabel();
}

void TMainForm::RefreshVerdictLabel() {
  const std::optional<CodeVerdict>& verdict = model_->VerdictOf(session_.doc.cursor.row);
  verdict_label_->setText(verdict ? i18n::ShowText(VerdictLine(*verdict)) : QString());
  verdict_label_->setToolTip(verdict ? i18n::ShowText(VerdictDescription(*verdict)) : QString());
}

void TMainForm::RunEntryCommand(const std::function<void()>& command) {
  const CheatList before = session_.doc.list;
  RunDocumentCommand(command);
  NoticeWarnedEntries(before);
}

void TMainForm::NoticeWarnedEntries(const CheatList& before) {
  const int warned = WarnedEnteredRows(before, session_.doc.list);
  if (warned > 0) ShowNotice(i18n::ShowText(WarnedEntriesNotice(warned)));
}

void TMainForm::CheatGridCursorMoved() {
  TakeCursorFromGrid();
  RefreshStatusLabels(kCursorStatusLabels);
}

void TMainForm::RefreshCaption() { setWindowTitle(FromUtf8(session_.doc.Caption())); }

void TMainForm::RefreshRecentMenus() {
  for (int n = 1; n <= RecentFiles::kEntries; ++n) {
    const QString caption = FromUtf8(RecentFileCaption(session_.recent, n));
    const bool enabled = RecentFileEnabled(session_.recent, n);
    for (QAction* item : {recent_menu_items_[static_cast<std::size_t>(n - 1)],
                          recent_popup_items_[static_cast<std::size_t>(n - 1)]}) {
      item->setText(caption);
      item->setEnabled(enabled);
    }
  }
}

void TMainForm::CheatGridSelectCell(int row, int column) {
  if (showing_cursor_) return;
  // Whatever was typed since the last step becomes a step of its own before the cell moves;
  // the document's cursor is the view's until then.
  TakeCursorFromGrid();
  MoveCurrentCell(session_.doc, row, column);
}

void TMainForm::ShowGridPopup(const QPoint& global_pos) { grid_popup_->popup(global_pos); }

void TMainForm::mnuExitClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  TakeCursorFromGrid();
  const bool may_close = ConfirmClose(session_, *prompter_);
  ShowDocument();
  if (!may_close) {
    event->ignore();
    return;
  }
  // Only files that still exist are rewritten; a failure cannot stop the close.
  WriteProgramFiles(session_);
  event->accept();
}

}  // namespace morvane::gui
