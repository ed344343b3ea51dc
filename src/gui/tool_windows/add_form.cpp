/*
 * Builds the "+h" generator window and turns its fields into a series of stepped codes. All
 * widgets sit at fixed positions inside a fixed-size tool window. A radio group picks between
 * count mode and arrival mode, and AddTypeRadioGroupClick keeps exactly one of the two mode fields
 * enabled. outputButtonClick reads every field as code page 932 text and passes them to
 * OutputSteppedCodes along with the prompter. It hands any non-empty result to the output callback
 * supplied by the owner.
 */
#include "gui/tool_windows/add_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "gui/adapters/cp932_text.h"
#include "gui/tool_windows/tool_window.h"
#include "tools/stepped_codes.h"

namespace morvane::gui {
namespace {

// If the text is wider than the rect, the label grows away from its box. Example: rect
// (8,10,84,21), right-aligned, with a hint width of 100 gives an excess of 16; the left edge is
// clamped to max(0, 8-16) = 0, so the label spans 0 to 91 and is 92 wide rather than 100.
QLabel* Caption(QWidget* parent, const QString& text, const QRect& rect,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(alignment);
  const bool right = (alignment & Qt::AlignRight) != 0;
  // A full-width colon carries its own room before the box it names; an ASCII one (a
  // translation's) is given as much.
  if (right && text.endsWith(QLatin1Char(':'))) label->setContentsMargins(0, 0, 4, 0);
  // A text wider than its place (a translation, a wider font) grows away from the box: a
  // right-aligned caption to the left, any other to the right.
  QRect place = rect;
  const int excess = label->sizeHint().width() - rect.width();
  if (excess > 0 && right) place.setLeft(std::max(0, rect.left() - excess));
  if (excess > 0 && !right) place.setWidth(rect.width() + excess);
  label->setGeometry(place);
  return label;
}

// Sets the object name and geometry only; callers keep the pointer and read the text later.
QLineEdit* Edit(QWidget* parent, const char* name, const QRect& rect) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(rect);
  return edit;
}

// A field of the mode not chosen is disabled and shown in the button face colour.
void EnableModeField(QLineEdit* edit, bool enabled) {
  edit->setEnabled(enabled);
  QPalette palette = edit->palette();
  // The colours come from the application palette, not the edit's own palette, because an earlier
  // call has already overwritten the edit's Base colour.
  const QPalette standard = QApplication::palette(edit);
  const QColor colour = enabled ? standard.color(QPalette::Active, QPalette::Base)
                                : standard.color(QPalette::Active, QPalette::Button);
  // The same colour is set for all three colour groups, so the field looks the same whether the
  // window is active, inactive or the field is disabled.
  palette.setColor(QPalette::Disabled, QPalette::Base, colour);
  palette.setColor(QPalette::Active, QPalette::Base, colour);
  palette.setColor(QPalette::Inactive, QPalette::Base, colour);
  edit->setPalette(palette);
}

}  // namespace

TAddForm::TAddForm(Prompter& prompter, Output output, QWidget* parent)
    : QWidget(parent), prompter_(prompter), output_(std::move(output)) {
  setObjectName(QStringLiteral("AddForm"));
  setWindowTitle(tr("+hコード生成"));
  MakeFixedToolWindow(this, QSize(300, 176));

  // Base values with their steps beside them.
  Caption(this, tr("基底アドレス："), QRect(8, 10, 84, 21), Qt::AlignRight | Qt::AlignVCenter);
  base_address_edit_ = Edit(this, "BaseAdressEdit", QRect(92, 10, 84, 21));
  address_add_edit_ = Edit(this, "AdressAddEdit", QRect(192, 10, 84, 21));
  Caption(this, QStringLiteral("h"), QRect(279, 10, 14, 21));
  Caption(this, tr("基底データ："), QRect(8, 38, 84, 21), Qt::AlignRight | Qt::AlignVCenter);
  base_data_edit_ = Edit(this, "BaseDataEdit", QRect(92, 38, 84, 21));
  data_add_edit_ = Edit(this, "DataAddEdit", QRect(192, 38, 84, 21));
  Caption(this, QStringLiteral("h"), QRect(279, 38, 14, 21));

  // How the number of additions is given, each mode's field beside its item.
  auto* group = new QGroupBox(tr("加算回数算出方法"), this);
  group->setObjectName(QStringLiteral("AddTypeRadioGroup"));
  group->setGeometry(8, 66, 284, 70);
  add_type_ = new QButtonGroup(group);
  const QString items[] = {tr("+h回数指定"), tr("到達アドレス指定")};
  // Ids 0 and 1 are the checkedId values tested later; id 0 is count mode.
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(items[i], group);
    radio->setObjectName(QStringLiteral("AddTypeRadioGroup%1").arg(i));
    radio->setGeometry(10, 20 + 24 * i, 128, 21);
    add_type_->addButton(radio, i);
  }
  add_type_->button(0)->setChecked(true);
  add_count_edit_ = Edit(group, "AddCountEdit", QRect(140, 20, 40, 21));
  Caption(group, tr("回"), QRect(183, 20, 16, 21));
  arrival_address_edit_ = Edit(group, "ArrivalAdressEdit", QRect(140, 44, 84, 21));
  Caption(group, tr("迄"), QRect(227, 44, 16, 21));
  // idClicked is emitted only for clicks, not for setChecked, so the constructor has to call the
  // slot itself below.
  connect(add_type_, &QButtonGroup::idClicked, this, &TAddForm::AddTypeRadioGroupClick);

  auto* output_button = new QPushButton(tr("コード欄に出力"), this);
  output_button->setObjectName(QStringLiteral("outputButton"));
  output_button->setGeometry(92, 144, 116, 25);
  connect(output_button, &QPushButton::clicked, this, &TAddForm::outputButtonClick);

  // This makes the two fields' states match the count radio checked above.
  AddTypeRadioGroupClick();
  CenterOnDesktop(this);
}

void TAddForm::AddTypeRadioGroupClick() {
  const bool count_mode = add_type_->checkedId() == 0;
  EnableModeField(add_count_edit_, count_mode);
  EnableModeField(arrival_address_edit_, !count_mode);
}

void TAddForm::outputButtonClick() {
  StepFields fields;
  fields.base_address = ToCp932(base_address_edit_->text());
  fields.address_step = ToCp932(address_add_edit_->text());
  fields.base_data = ToCp932(base_data_edit_->text());
  fields.data_step = ToCp932(data_add_edit_->text());
  fields.count = ToCp932(add_count_edit_->text());
  fields.arrival = ToCp932(arrival_address_edit_->text());
  // All six fields are passed whatever the mode; the mode tells the generator which of count and
  // arrival to use. If it returns an empty list, output_ is not called and the code box is left
  // unchanged.
  fields.mode = add_type_->checkedId() == 0 ? StepCountMode::kCount : StepCountMode::kArrival;
  const std::vector<std::string> lines = OutputSteppedCodes(fields, prompter_);
  if (!lines.empty()) output_(lines);
}

}  // namespace morvane::gui
