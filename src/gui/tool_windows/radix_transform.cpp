/*
 * Builds a fixed-size window with three line edits showing one number in binary, decimal and
 * hexadecimal. Each edit has a RadixDigitFilter validator that strips characters that are not
 * digits of its radix as the user types. The edit's textEdited signal calls NumberEditChange with
 * that edit's radix. NumberEditChange parses the text with RadixFieldsFrom and writes the other
 * two edits. setText emits no textEdited, so these writes start no further conversion.
 */
#include "gui/tool_windows/radix_transform.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "gui/tool_windows/tool_window.h"

namespace morvane::gui {
namespace {

// Keeps a field's text to its digits as it is typed or pasted: every other character is
// removed at once (the caret stays after what was typed), hexadecimal letters become upper case.
class RadixDigitFilter : public QValidator {
 public:
  RadixDigitFilter(Radix radix, QObject* parent) : QValidator(parent), radix_(radix) {}
  // Always returns Acceptable, because anything unwanted is removed rather than rejected. The
  // caret moves to the length of the filtered text before it. For example, in hex with "1g2" and
  // the caret after g (pos 2), the input becomes "12" and pos becomes 1.
  State validate(QString& input, int& pos) const override {
    const QString kept = Filter(input);
    if (kept != input) {
      pos = static_cast<int>(Filter(input.left(pos)).size());
      input = kept;
    }
    return Acceptable;
  }

 private:
  QString Filter(const QString& text) const {
    // FilterRadixDigits takes a std::string_view, so the text goes through UTF-8 and back.
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(FilterRadixDigits(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), radix_));
  }
  Radix radix_;
};

}  // namespace

TRadixTransform::TRadixTransform(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RadixTransform"));
  setWindowTitle(tr("基数変換"));
  // 392 by 96; the three rows below fit inside this.
  MakeFixedToolWindow(this, QSize(392, 96));

  struct FieldRow {
    const char* name;
    QString label;
    Radix radix;
    // A pointer to the member, so the loop can store each created edit into binary_edit_,
    // decimal_edit_ or hexadecimal_edit_.
    QLineEdit** edit;
    void (TRadixTransform::*change)();
  };
  const FieldRow rows[] = {
      {"BinaryNumberEdit", tr("2進数"), Radix::kBinary, &binary_edit_,
       &TRadixTransform::BinaryNumberEditChange},
      {"DecimalNumberEdit", tr("10進数"), Radix::kDecimal, &decimal_edit_,
       &TRadixTransform::DecimalNumberEditChange},
      {"HexadecimalNumberEdit", tr("16進数"), Radix::kHexadecimal, &hexadecimal_edit_,
       &TRadixTransform::HexadecimalNumberEditChange},
  };
  // The rows sit at y 8, 36 and 64; the last ends at 85, inside the 96-pixel height.
  int y = 8;
  for (const FieldRow& row : rows) {
    auto* label = new QLabel(row.label, this);
    label->setGeometry(8, y, 48, 21);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(row.name));
    // From x 58 to 384, leaving 8 pixels to the right edge like the label's left margin.
    edit->setGeometry(58, y, 326, 21);
    edit->setValidator(new RadixDigitFilter(row.radix, edit));
    label->setBuddy(edit);
    // Only the user's edits convert: the window's own setText emits no textEdited.
    connect(edit, &QLineEdit::textEdited, this, row.change);
    *row.edit = edit;
    y += 28;
  }
  CenterOnDesktop(this);
}

void TRadixTransform::BinaryNumberEditChange() { NumberEditChange(Radix::kBinary); }
void TRadixTransform::DecimalNumberEditChange() { NumberEditChange(Radix::kDecimal); }
void TRadixTransform::HexadecimalNumberEditChange() { NumberEditChange(Radix::kHexadecimal); }

// Hexadecimal, and any value outside the three cases, falls through to the hexadecimal edit.
QLineEdit* TRadixTransform::EditOf(Radix radix) const {
  switch (radix) {
    case Radix::kBinary:
      return binary_edit_;
    case Radix::kDecimal:
      return decimal_edit_;
    case Radix::kHexadecimal:
      break;
  }
  return hexadecimal_edit_;
}

void TRadixTransform::NumberEditChange(Radix source) {
  const QByteArray utf8 = EditOf(source)->text().toUtf8();
  const std::optional<RadixFields> fields = RadixFieldsFrom(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), source);
  // Text that does not parse leaves the other two fields as they are.
  if (!fields) return;
  // In the order binary, decimal, hexadecimal after the field typed into.
  const std::pair<Radix, const std::string*> writes[] = {
      {Radix::kBinary, &fields->binary},
      {Radix::kDecimal, &fields->decimal},
      {Radix::kHexadecimal, &fields->hexadecimal}};
  // The writes array is indexed by the enum's integer value, so the two writes are first+1 and
  // first+2 modulo 3; for example, first 1 writes index 2 and then index 0.
  const int first = static_cast<int>(source);
  for (int k = 1; k <= 2; ++k) {
    const auto& [radix, text] = writes[(first + k) % 3];
    EditOf(radix)->setText(QString::fromStdString(*text));
  }
}

}  // namespace morvane::gui
