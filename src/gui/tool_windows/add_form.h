#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "base/prompter.h"

class QButtonGroup;
class QLineEdit;

namespace morvane::gui {

/// The "+h" code generator ("+hコード生成"): generates a series of VBA codes whose addresses and
/// values grow by fixed steps and appends it to the main window's code box.
class TAddForm : public QWidget {
  Q_OBJECT

 public:
  /// Where the generated lines go (code page 932 texts, one per line).
  using Output = std::function<void(const std::vector<std::string>&)>;

  /// Builds the window, hidden and centred on the desktop, in count mode. Messages are shown
  /// through `prompter`, which must outlive the window; `parent` is the main window.
  TAddForm(Prompter& prompter, Output output, QWidget* parent);

 public slots:
  /// Enables the chosen mode's field and disables the other.
  void AddTypeRadioGroupClick();
  /// Checks the fields, generates the series and appends it to the code box.
  void outputButtonClick();

 private:
  Prompter& prompter_;
  Output output_;
  QLineEdit* base_address_edit_ = nullptr;
  QLineEdit* address_add_edit_ = nullptr;
  QLineEdit* base_data_edit_ = nullptr;
  QLineEdit* data_add_edit_ = nullptr;
  QLineEdit* add_count_edit_ = nullptr;
  QLineEdit* arrival_address_edit_ = nullptr;
  QButtonGroup* add_type_ = nullptr;
};

}  // namespace morvane::gui
