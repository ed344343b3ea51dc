// The tool windows: the "+h" generator, the radix and code type windows from the Tools menu,
// and the enlarged code box from CodeMagButton. Each is created on its first opening and kept;
// closing one only hides it, and opening it again shows it as it was left.
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>

#include "codes/doctor_commands.h"
#include "gui/adapters/cp932_text.h"
#include "gui/grid/cheat_grid.h"
#include "gui/grid/cheat_grid_model.h"
#include "gui/main_window/main_form.h"
#include "gui/tool_windows/add_form.h"
#include "gui/tool_windows/cheat_type_transform.h"
#include "gui/tool_windows/code_doctor_form.h"
#include "gui/tool_windows/code_memo_form.h"
#include "gui/tool_windows/radix_transform.h"
#include "gui/tool_windows/tool_window.h"
#include "tools/code_box_append.h"

namespace morvane::gui {

void TMainForm::LeaveAlwaysOnTop() {
  // As if the user had chosen the item: its check and the window's state follow.
  if (session_.settings.always_on_top) CheckItemClick(CheckItem::kAlwaysForeGround);
}

void TMainForm::mnuAddFormClick() {
  LeaveAlwaysOnTop();
  if (add_form_ == nullptr) {
    add_form_ = new TAddForm(
        *prompter_, [this](const std::vector<std::string>& lines) { AppendToCodeMemo(lines); },
        this);
  }
  BringForward(add_form_);
}

void TMainForm::mnuRadixTransformClick() {
  LeaveAlwaysOnTop();
  if (radix_transform_ == nullptr) radix_transform_ = new TRadixTransform(this);
  BringForward(radix_transform_);
}

void TMainForm::mnuCheatTypeTransformClick() {
  LeaveAlwaysOnTop();
  if (cheat_type_transform_ == nullptr) cheat_type_transform_ = new TCheatTypeTransform(this);
  BringForward(cheat_type_transform_);
}

void TMainForm::mnuCodeDoctorClick() {
  LeaveAlwaysOnTop();
  if (code_doctor_form_ == nullptr) {
    TCodeDoctorForm::Actions actions;
    actions.select_row = [this](int row) { SelectRowFromCodeDoctor(row); };
    actions.store_likely = [this](const std::vector<int>& rows) {
      RunDocumentCommand([&] { StoreInLikelyFamily(session_.doc, rows); });
    };
    actions.store_decrypted = [this] {
      RunDocumentCommand([this] { StoreCodeBreakerDecrypted(session_.doc); });
    };
    code_doctor_form_ = new TCodeDoctorForm(session_.doc.list, std::move(actions), this);
    // Every change of the list reaches the grid's model first.
    connect(model_, &CheatGridModel::dataChanged, code_doctor_form_, &TCodeDoctorForm::Refresh);
  }
  BringForward(code_doctor_form_);
}

void TMainForm::SelectRowFromCodeDoctor(int row) {
  grid_->MoveTo(row, 1, row, row);
  CheatGridCursorMoved();
  activateWindow();
  grid_->setFocus();
}

void TMainForm::CodeMagButtonClick() {
  LeaveAlwaysOnTop();
  if (code_memo_form_ == nullptr) {
    code_memo_form_ = new TCodeMemoForm(code_memo_, this);
    // Just right of the main window, its bottom level with the bottom of the code box; its
    // title bar and border are taken to be as high as the main window's.
    const QRect frame = frameGeometry();
    const int decoration = frame.height() - geometry().height();
    const int memo_bottom = code_memo_->mapToGlobal(QPoint(0, code_memo_->height())).y();
    QPoint place(frame.x() + frame.width(), memo_bottom - code_memo_form_->height() - decoration);
    // Moved in as far as it takes to be seen whole on the main window's screen.
    if (const QScreen* screen = this->screen()) {
      const QRect area = screen->availableGeometry();
      const QSize outer = code_memo_form_->size() + QSize(frame.width() - width(), decoration);
      place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - outer.width())));
      place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - outer.height())));
    }
    code_memo_form_->move(place);
  }
  BringForward(code_memo_form_);
}

void TMainForm::CodeMemoChange() {
  if (code_memo_form_ != nullptr) code_memo_form_->CodeMemoChange();
}

void TMainForm::AppendToCodeMemo(const std::vector<std::string>& lines) {
  const std::string text = TextToAppend(ToCp932(code_memo_->toPlainText()), lines);
  if (text.empty()) return;
  // One edit at the end of the box: the user's caret stays, and the box can undo it.
  QTextCursor cursor(code_memo_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(FromCp932(text));
}

}  // namespace morvane::gui
