#pragma once

#include <QWidget>

#include "tools/radix_conversion.h"

class QLineEdit;

namespace morvane::gui {

/// The radix window ("基数変換"): one number in binary, decimal and hexadecimal at once. What
/// the user types into a field is filtered to that field's digits and converted into the other
/// two; the window's own writes convert nothing.
class TRadixTransform : public QWidget {
  Q_OBJECT

 public:
  /// Builds the window, hidden and centred on the desktop; `parent` is the main window.
  explicit TRadixTransform(QWidget* parent);

 public slots:
  void BinaryNumberEditChange();
  void DecimalNumberEditChange();
  void HexadecimalNumberEditChange();

 private:
  QLineEdit* EditOf(Radix radix) const;
  // The user changed the field of `source`: the other two fields show its value.
  void NumberEditChange(Radix source);

  QLineEdit* binary_edit_ = nullptr;
  QLineEdit* decimal_edit_ = nullptr;
  QLineEdit* hexadecimal_edit_ = nullptr;
};

}  // namespace morvane::gui
