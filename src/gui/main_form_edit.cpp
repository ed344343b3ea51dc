// Undo and redo of the edit menu, the grid popup and the toolbar.
#include "gui/main_form.h"
#include "model/document.h"

namespace morvane::gui {

void TMainForm::popUndoClick() {
  SyncCursorFromView();
  Undo(session_.doc);
  ShowDocument();
}

void TMainForm::popRepeatClick() {
  SyncCursorFromView();
  Redo(session_.doc);
  ShowDocument();
}

}  // namespace morvane::gui
