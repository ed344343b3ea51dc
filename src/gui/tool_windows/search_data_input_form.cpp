/*
 * Builds a window that fetches code search results from an emulated process and turns them into
 * lines for the main code box. Its controls sit on a fixed-width content widget that LayOut
 * centres in the window and stretches down, so only the result list grows.
 * GetSearchDataButtonClick calls StartSearchAcquisition, which either returns results at once or
 * gives a scan target. A scan runs ScanSearchRecords on worker_, and its progress and its end
 * reach the GUI thread through queued calls to ShowProgress and FinishScan. RebuildList formats
 * results_ by the chosen data part, and the output button passes the listed lines to
 * append_to_code_memo_.
 */
#include "gui/tool_windows/search_data_input_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>

#include "app/search_commands.h"
#include "emulator/memory_scan.h"
#include "gui/adapters/cp932_text.h"
#include "gui/adapters/fonts.h"

namespace morvane::gui {

namespace {

// The width of the column of controls; the window itself can be wider, see TitleBarWidth.
constexpr int kClientWidth = 137;
constexpr int kMargin = 4;
// 137 - 2*4 = 129 pixels for every group box, button and the list box.
constexpr int kInnerWidth = kClientWidth - 2 * kMargin;
constexpr int kButtonHeight = 24;
// Just below the stop button, which starts at y 210 and ends at 234.
constexpr int kListTop = 238;
constexpr int kListGap = 5;
constexpr int kBottomMargin = 8;
constexpr int kInitialListHeight = 160;
// Client height beyond the list box: what lies above it, the gap, the button and the margin.
constexpr int kHeightBesideList = kListTop + kListGap + kButtonHeight + kBottomMargin;

// The button's id in the group is the enum value, so checkedId() converts straight back to
// DataPart or SearchMethod.
QRadioButton* AddRadio(QGroupBox* box, QButtonGroup* group, const char* name, const QString& text,
                       int id, int x, int y) {
  auto* button = new QRadioButton(text, box);
  button->setObjectName(QString::fromLatin1(name));
  button->move(x, y);
  group->addButton(button, id);
  return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(x, y);
  return label;
}

// The initial text is read as UTF-8.
QLineEdit* AddEdit(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

// Every button spans the column's inner width; only its y differs.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, int y) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(kMargin, y, kInnerWidth, kButtonHeight);
  return button;
}

// The width a title bar needs to show `title` whole: the text in the bold face many window
// managers use, and room for the icon and the buttons beside it.
int TitleBarWidth(const QString& title) {
  constexpr int kIconAndButtons = 120;
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The measured width of the title in the bold face, plus the fixed allowance.
  return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons;
}

}  // namespace

// Qt::Window makes this a top-level window even though it has a parent.
TSearchDataInputForm::TSearchDataInputForm(
    std::filesystem::path program_folder, ProcessSystem& system, Prompter& prompter,
    std::function<void(const QStringList&)> append_to_code_memo, QWidget* parent)
    : QWidget(parent, Qt::Window),
      program_folder_(std::move(program_folder)),
      system_(system),
      prompter_(prompter),
      append_to_code_memo_(std::move(append_to_code_memo)) {
  setObjectName(QStringLiteral("SearchDataInputForm"));
  setWindowTitle(tr("改造コードの検索結果入力支援"));
  setFont(ProportionalFont(11));
  // The parts keep their narrow column; a window wide enough for its title centres it.
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("SearchDataContent"));

  data_type_group_ = new QGroupBox(tr("データ部"), content_);
  data_type_group_->setObjectName(QStringLiteral("DataTypeRadioGroup"));
  data_type_group_->setGeometry(kMargin, 2, kInnerWidth, 72);
  data_type_buttons_ = new QButtonGroup(this);
  AddRadio(data_type_group_, data_type_buttons_, "OldValueButton", tr("古い値"),
           static_cast<int>(DataPart::kOld), 8, 16);
  AddRadio(data_type_group_, data_type_buttons_, "NewValueButton", tr("新しい値"),
           static_cast<int>(DataPart::kNew), 8, 34);
  AddRadio(data_type_group_, data_type_buttons_, "SpecifiedValueButton", tr("指定値"),
           static_cast<int>(DataPart::kSpecified), 8, 52);
  // Old value is selected first, so the specified value edit starts disabled below.
  data_type_buttons_->button(static_cast<int>(DataPart::kOld))->setChecked(true);

  search_type_group_ = new QGroupBox(tr("取得法"), content_);
  search_type_group_->setObjectName(QStringLiteral("SearchTypeRadioGroup"));
  search_type_group_->setGeometry(kMargin, 76, kInnerWidth, 40);
  search_type_buttons_ = new QButtonGroup(this);
  QRadioButton* simple = AddRadio(search_type_group_, search_type_buttons_, "SimpleButton",
                                  tr("簡易"), static_cast<int>(SearchMethod::kSimple), 8, 16);
  QRadioButton* scan = AddRadio(search_type_group_, search_type_buttons_, "ScanButton", tr("探索"),
                                static_cast<int>(SearchMethod::kScan), 66, 16);
  // The second item keeps clear of the first one's text when that is longer (a translation).
  const int simple_end = simple->x() + simple->sizeHint().width() + 4;
  // The scan button moves right only when the simple button's text would overlap it.
  if (simple_end > scan->x()) scan->move(simple_end, scan->y());
  search_type_buttons_->button(static_cast<int>(SearchMethod::kScan))->setChecked(true);

  range_label_ = AddLabel(content_, "StaticText1", tr("探索範囲："), kMargin, 120);
  start_edit_ = AddEdit(content_, "StartEdit", "1100000", QRect(kMargin, 136, 56, 20));
  to_label_ = AddLabel(content_, "Label2", QStringLiteral("to"), 63, 139);
  reach_edit_ = AddEdit(content_, "ReachEdit", "6800000", QRect(77, 136, 56, 20));
  specified_label_ = AddLabel(content_, "Label1", tr("指定値："), kMargin, 163);
  specified_value_edit_ = AddEdit(content_, "SpecifiedValueEdit", "", QRect(52, 160, 81, 20));
  // Enabled only while the specified value part is chosen; see DataTypeRadioGroupClick.
  specified_value_edit_->setEnabled(false);
  get_button_ = AddButton(content_, "GetSearchDataButton", tr("コードの検索結果を取得"), 184);
  stop_button_ = AddButton(content_, "StopSearchButton", tr("検索結果の探索を中断"), 210);
  list_memo_ = new QPlainTextEdit(content_);
  list_memo_->setObjectName(QStringLiteral("SearchListMemo"));
  list_memo_->setFont(FixedFont(12));
  list_memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // y 0 is temporary; LayOut places the button under the list.
  output_button_ = AddButton(content_, "OutputListDataButton", tr("リストをコード欄に出力"), 0);

  connect(data_type_buttons_, &QButtonGroup::idClicked, this,
          &TSearchDataInputForm::DataTypeRadioGroupClick);
  connect(search_type_buttons_, &QButtonGroup::idClicked, this,
          &TSearchDataInputForm::SearchTypeRadioGroupClick);
  // textChanged also fires on programmatic changes, unlike textEdited.
  connect(specified_value_edit_, &QLineEdit::textChanged, this,
          &TSearchDataInputForm::SpecifiedValueEditChange);
  connect(get_button_, &QPushButton::clicked, this,
          &TSearchDataInputForm::GetSearchDataButtonClick);
  connect(stop_button_, &QPushButton::clicked, this, &TSearchDataInputForm::StopSearchButtonClick);
  connect(output_button_, &QPushButton::clicked, this,
          &TSearchDataInputForm::OutputListDataButtonClick);

  // The width is held; the height gives the list box its room.
  setFixedWidth(std::max(kClientWidth, TitleBarWidth(windowTitle())));
  // 238 + 5 + 24 + 8 = 275, plus 1, so the list box keeps at least one pixel.
  setMinimumHeight(kHeightBesideList + 1);
  // 275 + 160 = 435 pixels high at the start.
  resize(width(), kHeightBesideList + kInitialListHeight);
  // Places the content, list and output button for the starting size.
  LayOut();
}

TSearchDataInputForm::~TSearchDataInputForm() {
  // stop_ is the flag handed to ScanSearchRecords. Joining keeps the worker from outliving the
  // members it uses.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

DataPart TSearchDataInputForm::SelectedDataPart() const {
  // Valid because AddRadio registered each button with its DataPart value as id.
  return static_cast<DataPart>(data_type_buttons_->checkedId());
}

void TSearchDataInputForm::GetSearchDataButtonClick() {
  // A second acquisition cannot start while a scan runs (the button is disabled meanwhile).
  if (scanning()) return;
  const auto method = static_cast<SearchMethod>(search_type_buttons_->checkedId());
  const AcquisitionStart start =
      StartSearchAcquisition(program_folder_, method, ToCp932(start_edit_->text()),
                             ToCp932(reach_edit_->text()), system_, prompter_);
  // A start can clear the results even when it brings neither results nor a scan.
  if (start.lists_emptied) results_.clear();
  // Immediate results replace the old ones, and no thread is started.
  if (start.results) {
    results_ = *start.results;
    RebuildList();
    return;
  }
  // Neither results nor a scan target: the acquisition ended here.
  if (!start.scan) return;
  const ScanTarget target = *start.scan;
  // stop_ and found_ are reset before the thread starts, and scan_end_ is kept for the progress
  // line.
  stop_ = false;
  found_.clear();
  scan_end_ = target.end;
  // Disabled until FinishScan, which runs after the scan returns.
  get_button_->setEnabled(false);
  // target is captured by value; the worker uses only members besides it.
  worker_ = std::thread([this, target] {
    // found_ is written on the worker thread and read only in FinishScan, after the join.
    found_ = ScanSearchRecords(
        system_, target.pid, target.start, target.end, stop_,
        [this](std::uint64_t address, std::size_t found) {
          // The callback runs on the worker thread; the queued call runs ShowProgress on the GUI
          // thread instead.
          QMetaObject::invokeMethod(
              this, [this, address, found] { ShowProgress(address, static_cast<int>(found)); },
              Qt::QueuedConnection);
        });
    // Queued after the scan returns, so FinishScan always comes after every progress call.
    QMetaObject::invokeMethod(
        this, [this] { FinishScan(); }, Qt::QueuedConnection);
  });
}

void TSearchDataInputForm::ShowProgress(quint64 address, int found) {
  // The list box shows the progress line once the scan has found something.
  if (found == 0 || !scanning()) return;
  // For example, address 0x1a2b with scan_end_ 0xffff shows "1A2B / FFFF".
  list_memo_->setPlainText(QString::number(address, 16).toUpper() + QStringLiteral(" / ") +
                           QString::number(scan_end_, 16).toUpper());
}

void TSearchDataInputForm::FinishScan() {
  // The worker has finished or is finishing its last statement, so this join is short.
  if (worker_.joinable()) worker_.join();
  get_button_->setEnabled(true);
  // Nothing found: the list box keeps what it showed.
  if (found_.empty()) return;
  // found_ is cleared after conversion, so the next scan starts with no records.
  results_ = ResultsOfRecords(found_);
  found_.clear();
  RebuildList();
}

// Only sets the flag; the worker still returns through FinishScan, which shows whatever it found.
void TSearchDataInputForm::StopSearchButtonClick() { stop_ = true; }

void TSearchDataInputForm::RebuildList() {
  const std::vector<std::string> lines =
      ResultLines(results_, SelectedDataPart(), ToCp932(specified_value_edit_->text()));
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(FromCp932(line));
  list_memo_->setPlainText(texts.join(u'\n'));
}

void TSearchDataInputForm::DataTypeRadioGroupClick() {
  // Switching the data part redraws the list from results_ without fetching again.
  specified_value_edit_->setEnabled(SelectedDataPart() == DataPart::kSpecified);
  RebuildList();
}

void TSearchDataInputForm::SearchTypeRadioGroupClick() {
  // The range edits matter only for a scan, so the simple method disables them.
  const bool scan = search_type_buttons_->checkedId() == static_cast<int>(SearchMethod::kScan);
  start_edit_->setEnabled(scan);
  reach_edit_->setEnabled(scan);
}

void TSearchDataInputForm::SpecifiedValueEditChange() {
  // With no results the list box is left untouched.
  if (results_.empty()) return;
  list_memo_->clear();
  if (SelectedDataPart() == DataPart::kSpecified) RebuildList();
}

void TSearchDataInputForm::OutputListDataButtonClick() {
  const QString text = list_memo_->toPlainText();
  // An empty list box adds nothing to the code box.
  if (text.isEmpty()) return;
  // One string per line of the list box.
  append_to_code_memo_(text.split(u'\n'));
}

void TSearchDataInputForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the content centred and the list filling the new height.
  LayOut();
}

void TSearchDataInputForm::LayOut() {
  // For example, a width of 300 puts the column at x = (300 - 137) / 2 = 81.
  content_->setGeometry((width() - kClientWidth) / 2, 0, kClientWidth, height());
  // The list takes the height left over: 435 - 275 = 160 at the start, never less than 1.
  const int list_height = std::max(1, height() - kHeightBesideList);
  list_memo_->setGeometry(kMargin, kListTop, kInnerWidth, list_height);
  // The output button follows the list's bottom, 5 pixels below it.
  output_button_->move(kMargin, kListTop + list_height + kListGap);
}

}  // namespace morvane::gui
