#pragma once

#include <QWidget>

#include "tools/code_type_transform.h"

class QPlainTextEdit;

namespace morvane::gui {

/// The code type window ("コードタイプ変更"): two code boxes with the four cipher buttons
/// between them. It converts only its own boxes and never touches the cheat list.
class TCheatTypeTransform : public QWidget {
  Q_OBJECT

 public:
  /// Builds the window, hidden and centred on the desktop; `parent` is the main window.
  explicit TCheatTypeTransform(QWidget* parent);

 public slots:
  void VbaToGsButtonClick();
  void GsToVbaButtonClick();
  void VbaToAr3ButtonClick();
  void Ar3ToVbaButtonClick();

 private:
  // Converts the conversion's source box into its target box, line by line.
  void Convert(CodeTypeConversion conversion);

  QPlainTextEdit* vba_memo_ = nullptr;
  QPlainTextEdit* encryption_memo_ = nullptr;
};

}  // namespace morvane::gui
