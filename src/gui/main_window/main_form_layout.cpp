// The client area of the main window: the grid, the height splitter and the entry area
// (GroundPanel) below them, placed at fixed pixel positions like the rest of the window; a
// larger window gives the grid more room (TMainForm::PlaceClient).
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QValidator>

#include "gui/adapters/fonts.h"
#include "gui/grid/cheat_grid.h"
#include "gui/grid/cheat_grid_model.h"
#include "gui/main_window/client_area.h"
#include "gui/main_window/grid_height_control_panel.h"
#include "gui/main_window/main_form.h"

namespace morvane::gui {
namespace {

// The address and data boxes show and keep their text in lower case, pasted text included.
class LowerCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

// Ctrl+Tab in the code box types the tab that Tab no longer types there.
class CtrlTabTypesTab : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier) return false;
    static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\t"));
    return true;
  }
};

QLabel* Caption(QWidget* parent, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(rect);
  return label;
}

QLabel* StatusValue(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(rect);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(FixedFont(12));
  return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QRect& rect) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(rect);
  return edit;
}

// A caption whose text as drawn runs past its place (a translation, a wider font) takes the
// room from the box after it, whose right edge stays. What counts is the ink: the blank half
// of a full-width colon may run past, as it always has; a caption that fits changes nothing.
void MakeRoomForCaption(QLabel* caption, QWidget* box) {
  const int needed = caption->fontMetrics().tightBoundingRect(caption->text()).right() + 1;
  if (needed <= caption->width()) return;
  caption->resize(needed, caption->height());
  QRect place = box->geometry();
  place.setLeft(caption->x() + needed + 3);
  box->setGeometry(place);
}

// A titled group of radio buttons side by side; the group's ids are the item numbers.
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title,
                      const QStringList& items, int checked, const QRect& rect,
                      QButtonGroup** buttons) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(rect);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(6, 0, 4, 2);
  layout->setSpacing(4);
  *buttons = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], box);
    radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
    (*buttons)->addButton(radio, i);
    layout->addWidget(radio);
    if (i == checked) radio->setChecked(true);
  }
  return box;
}

}  // namespace

void TMainForm::BuildCentral() {
  central_ = new ClientArea([this](QSize size) { PlaceClient(size); }, this);
  central_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(central_);

  grid_ = new CheatGrid(central_);
  grid_->setObjectName(QStringLiteral("CheatGrid"));
  grid_->setFont(FixedFont(16));
  model_ = new CheatGridModel(session_.doc, this);
  grid_->SetModelWithHook(model_,
                          [this](int row, int column) { CheatGridSelectCell(row, column); });
  model_->SetTextFits(
      [this](int column, const QString& text) { return grid_->TextFits(column, text); });
  connect(model_, &CheatGridModel::CellTyped, this, &TMainForm::CheatGridSetEditText);
  connect(grid_, &CheatGrid::CursorLabelsStale, this, &TMainForm::CheatGridCursorMoved);
  connect(grid_, &CheatGrid::PopupRequested, this, &TMainForm::ShowGridPopup);
  connect(grid_, &CheatGrid::StateCellDoubleClicked, this, &TMainForm::CheatGridStateDblClick);
  connect(grid_, &CheatGrid::RowBlockDropped, this, &TMainForm::CheatGridDrop);

  splitter_ = new GridHeightControlPanel([this](int dy) { return GridHeightControlPanelDrag(dy); },
                                         [this] { GridHeightControlPanelRelease(); }, central_);
  splitter_->setObjectName(QStringLiteral("GridHeightControlPanel"));

  ground_ = BuildGroundPanel();
  // The code box and everything right of it keep their distance to the right edge of a wider
  // window; the single entry and the counters stay at the left.
  for (QWidget* part : ground_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part->x() >= code_memo_->x()) right_anchored_.emplace_back(part, part->pos());
  }
}

QWidget* TMainForm::BuildGroundPanel() {
  auto* panel = new QFrame(central_);
  panel->setObjectName(QStringLiteral("GroundPanel"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  // Single cheat entry.
  QLabel* address_caption = Caption(panel, tr("アドレス："), QRect(6, 6, 58, 20));
  address_edit_ = Edit(panel, "CheatAddressEdit", QRect(64, 5, 84, 21));
  MakeRoomForCaption(address_caption, address_edit_);
  address_edit_->setValidator(new LowerCaseValidator(address_edit_));
  QLabel* data_caption = Caption(panel, tr("データ："), QRect(158, 6, 48, 20));
  data_edit_ = Edit(panel, "CheatDataEdit", QRect(206, 5, 150, 21));
  MakeRoomForCaption(data_caption, data_edit_);
  data_edit_->setValidator(new LowerCaseValidator(data_edit_));
  radix_group_ = RadioGroup(panel, "CheatDataCardinalNumberRadioGroup", tr("データ基数"),
                            {tr("2進数"), tr("10進数"), tr("16進数")}, 2, QRect(4, 29, 196, 38),
                            &radix_buttons_);
  RadioGroup(panel, "CheatTypeRadioGroup", tr("タイプ"),
             {QStringLiteral("VBA"), QStringLiteral("GS"), QStringLiteral("CB")}, 0,
             QRect(204, 29, 154, 38), &type_buttons_);
  connect(type_buttons_, &QButtonGroup::idClicked, this, [this] { CheatTypeRadioGroupClick(); });
  QLabel* comment_caption = Caption(panel, tr("コメント："), QRect(6, 72, 58, 20));
  comment_edit_ = Edit(panel, "CheatCodeCommentEdit", QRect(64, 71, 196, 21));
  MakeRoomForCaption(comment_caption, comment_edit_);
  auto* cheat_input = new QPushButton(tr("チートを入力(&I)"), panel);
  cheat_input->setObjectName(QStringLiteral("CheatInputButton"));
  cheat_input->setGeometry(264, 70, 94, 23);
  connect(cheat_input, &QPushButton::clicked, this, &TMainForm::CheatInputButtonClick);

  // Status labels.
  Caption(panel, tr("選択中のタイプ"), QRect(6, 99, 88, 14));
  selected_type_label_ =
      StatusValue(panel, "SelectedCodeTypeLabel", QStringLiteral("-----"), QRect(94, 97, 50, 16));
  Caption(panel, tr("選択中の列数"), QRect(6, 116, 88, 14));
  selected_row_label_ =
      StatusValue(panel, "SelectedRowLabel", QStringLiteral("001"), QRect(94, 114, 50, 16));
  Caption(panel, tr("コードの総数"), QRect(168, 99, 80, 14));
  total_codes_label_ =
      StatusValue(panel, "TotalCodeCountLabel", QStringLiteral("000"), QRect(248, 97, 50, 16));
  Caption(panel, tr("列の総数"), QRect(168, 116, 80, 14));
  total_rows_label_ =
      StatusValue(panel, "TotalLineCountLabel", QStringLiteral("000"), QRect(248, 114, 50, 16));

  // Multi-line code entry.
  code_memo_ = new QPlainTextEdit(panel);
  code_memo_->setObjectName(QStringLiteral("CodeMemo"));
  code_memo_->setGeometry(364, 4, 152, 106);
  code_memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  code_memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  code_memo_->setFont(FixedFont(12));
  // Tab and Shift+Tab leave the box as they leave every other; Ctrl+Tab types a tab.
  code_memo_->setTabChangesFocus(true);
  code_memo_->installEventFilter(new CtrlTabTypesTab(code_memo_));
  auto* code_input = new QPushButton(tr("コードを入力(&O)"), panel);
  code_input->setObjectName(QStringLiteral("CodeInputButton"));
  code_input->setGeometry(364, 111, 152, 19);
  connect(code_input, &QPushButton::clicked, this, &TMainForm::CodeInputButtonClick);
  // The button's mnemonic is its shortcut; the key of the whole window is a shortcut of its own.
  auto* code_input_key = new QShortcut(this);
  code_input_key->setObjectName(QStringLiteral("CodeInputKey"));
  code_input_key->setKeys(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  connect(code_input_key, &QShortcut::activated, code_input, &QPushButton::click);
  code_input->setToolTip(tr("コード欄のコードを入力 (%1)")
                             .arg(code_input_key->key().toString(QKeySequence::NativeText)));

  auto small_button = [panel](const char* name, const QString& text, const QString& hint, int y) {
    auto* b = new QPushButton(text, panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setGeometry(519, y, 22, 22);
    return b;
  };
  auto* code_mag =
      small_button("CodeMagButton", QStringLiteral("W"), tr("コードを別ウィンドウで表示"), 4);
  connect(code_mag, &QPushButton::clicked, this, &TMainForm::CodeMagButtonClick);
  connect(code_memo_, &QPlainTextEdit::textChanged, this, &TMainForm::CodeMemoChange);
  divide_button_ = small_button("DivideCodeWithCommentButton", QStringLiteral("D"),
                                tr("コードとコメントの欄をそれぞれ分けて入力"), 30);
  combine_button_ = small_button("CombineCodeWithCommentButton", QStringLiteral("C"),
                                 tr("コード欄にコードとコメントをまとめて入力"), 54);
  connect(divide_button_, &QPushButton::clicked, this, &TMainForm::mnuDivideCodeWithCommentClick);
  connect(combine_button_, &QPushButton::clicked, this, &TMainForm::mnuCombineCodeWithCommentClick);
  return panel;
}

}  // namespace morvane::gui
