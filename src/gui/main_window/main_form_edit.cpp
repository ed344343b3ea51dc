// Undo and redo of the edit menu, the grid popup and the toolbar.
#include "gui/main_window/main_form.h"
#include "model/document.h"

namespace morvane::gui {
namespace {

// Undo and redo keep the selection; the counters and the code type follow the restored list.
constexpr StatusLabelSet kRestoredListLabels{
    .code_type = true, .code_count = true, .line_count = true};

}  // namespace

void TMainForm::popUndoClick() {
  RunDocumentCommand([this] { Undo(session_.doc); }, kRestoredListLabels);
}

void TMainForm::popRepeatClick() {
  RunDocumentCommand([this] { Redo(session_.doc); }, kRestoredListLabels);
}

}  // namespace morvane::gui
