#include "gui/tool_windows/code_memo_form.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/adapters/fonts.h"

namespace morvane::gui {
namespace {

// Makes `box` hold `text` by replacing only the part that differs, as one edit: the caret,
// the selection and the scroll position stay where they were relative to the text around them,
// and the box keeps its undo history.
void ReplaceDifference(QPlainTextEdit* box, const QString& text) {
  const QString old = box->toPlainText();
  if (old == text) return;
  const qsizetype shorter = std::min(old.size(), text.size());
  qsizetype prefix = 0;
  while (prefix < shorter && old[prefix] == text[prefix]) ++prefix;
  // Never between the two halves of a surrogate pair.
  if (prefix > 0 && old[prefix - 1].isHighSurrogate()) --prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix &&
         old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix]) {
    ++suffix;
  }
  if (suffix > 0 && text[text.size() - suffix].isLowSurrogate()) --suffix;
  QTextCursor cursor(box->document());
  cursor.setPosition(static_cast<int>(prefix));
  cursor.setPosition(static_cast<int>(old.size() - suffix), QTextCursor::KeepAnchor);
  cursor.insertText(text.mid(prefix, text.size() - prefix - suffix));
}

}  // namespace

TCodeMemoForm::TCodeMemoForm(QPlainTextEdit* code_memo, QWidget* parent)
    : QWidget(parent), code_memo_(code_memo) {
  setObjectName(QStringLiteral("CodeMemoForm"));
  setWindowTitle(tr("コード"));
  setWindowFlags(Qt::Window);

  code_f_memo_ = new QPlainTextEdit(this);
  code_f_memo_->setObjectName(QStringLiteral("CodeFMemo"));
  code_f_memo_->setFont(FixedFont(12));
  code_f_memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  code_f_memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  code_f_memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The box fills the window and grows and shrinks with it.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(code_f_memo_);
  // 270 x 289 outside with the sizeable frame: this client area.
  resize(262, 255);

  code_f_memo_->setPlainText(code_memo_->toPlainText());
  connect(code_f_memo_, &QPlainTextEdit::textChanged, this, &TCodeMemoForm::CodeFMemoChange);
}

void TCodeMemoForm::CodeMemoChange() {
  if (syncing_ || !isVisible()) return;
  syncing_ = true;
  ReplaceDifference(code_f_memo_, code_memo_->toPlainText());
  syncing_ = false;
}

void TCodeMemoForm::CodeFMemoChange() {
  if (syncing_) return;
  syncing_ = true;
  ReplaceDifference(code_memo_, code_f_memo_->toPlainText());
  syncing_ = false;
}

void TCodeMemoForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  syncing_ = true;
  ReplaceDifference(code_f_memo_, code_memo_->toPlainText());
  syncing_ = false;
}

}  // namespace morvane::gui
