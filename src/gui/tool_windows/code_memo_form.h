#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace morvane::gui {

/// The enlarged code box ("コード"): a resizable window whose box, CodeFMemo, holds the same
/// text as the main window's CodeMemo. An edit in either box is copied into the other at once,
/// whichever window is active; a copy is never copied back.
class TCodeMemoForm : public QWidget {
  Q_OBJECT

 public:
  /// Builds the window, hidden, with the text of `code_memo` (the main window's box, which
  /// must outlive it); `parent` is the main window.
  TCodeMemoForm(QPlainTextEdit* code_memo, QWidget* parent);

  /// CodeMemoChange: CodeMemo changed; while the window is shown, CodeFMemo follows.
  void CodeMemoChange();

 public slots:
  /// CodeFMemo changed: CodeMemo follows.
  void CodeFMemoChange();

 protected:
  /// FormShow: the box shows what CodeMemo holds now.
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* code_memo_;
  QPlainTextEdit* code_f_memo_ = nullptr;
  // Set while one box is being brought in step with the other, so the copy is not copied back.
  bool syncing_ = false;
};

}  // namespace morvane::gui
