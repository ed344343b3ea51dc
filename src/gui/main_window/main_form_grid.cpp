// The grid commands of the edit menu, the grid popup and the toolbar: rows and clipboards,
// state, case and sort, search and replace, and the double click on the state column. Each
// handler hands one core command to RunGridCommand; no rule of the commands lives here.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "editing/clipboard_text.h"
#include "editing/current_cell.h"
#include "editing/grid_double_click.h"
#include "editing/row_commands.h"
#include "editing/search_replace.h"
#include "editing/sort_rows.h"
#include "editing/state_commands.h"
#include "gui/adapters/cp932_text.h"
#include "gui/grid/cheat_grid.h"
#include "gui/main_window/main_form.h"
#include "i18n/translations.h"
#include "model/list_messages.h"

namespace morvane::gui {

// Copies the grid's edit mode, the search and output settings and both search boxes (as CP932)
// into grid_state_, the shared state that every grid command reads and may change; RunGridCommand
// calls it before each command, so the boxes' latest text counts.
void TMainForm::ReadGridState() {
  const Settings& s = session_.settings;
  grid_state_.edit_mode = grid_->IsEditMode();
  grid_state_.search_scope = s.search_scope;
  grid_state_.output = TextOutputOptions{s.output_on_off, s.output_code, s.output_comment};
  grid_state_.search_text = ToCp932(search_edit_->text());
  grid_state_.replace_text = ToCp932(replace_edit_->text());
}

// Order matters: the cursor is taken from the grid and the state is read before the command runs,
// and the grid is redrawn before rows are revealed, the clipboard is set or the notice is shown.
void TMainForm::RunGridCommand(const std::function<GridCommandResult()>& command) {
  TakeCursorFromGrid();
  ReadGridState();
  GridCommandResult result = command();
  // Pasted rows out of sight are selected and brought into view, so that they are found.
  const auto filled = result.filled_rows;
  // filled holds the first and last filled rows; reveal is true only if some of them are out of
  // view, e.g. rows 40 to 45 pasted while rows 1 to 30 show.
  const bool reveal = filled && !grid_->ShowsRows(filled->first, filled->second);
  if (reveal && SelectRows(session_.doc, grid_state_, filled->first, filled->second)) {
    // The type and row labels are added to the refresh only when SelectRows returns true.
    result.labels.code_type = result.labels.row = true;
  }
  // A command may end edit mode (a double click on the state column, selecting rows).
  if (grid_state_.edit_mode != grid_->IsEditMode()) grid_->SetEditMode(grid_state_.edit_mode);
  ShowDocument(result.labels);
  // Scrolling comes after ShowDocument, so it works on the grid as redrawn.
  if (reveal) grid_->RevealRows(filled->first, filled->second);
  // A command that hands back text has it put on the system clipboard, converted from CP932.
  if (result.clipboard_text) {
    QGuiApplication::clipboard()->setText(FromCp932(*result.clipboard_text));
  }
  if (result.not_entered > 0) ShowNotice(i18n::ShowText(NotEnteredNotice(result.not_entered)));
}

// Overload for commands with the shared signature: document, row clipboard, grid state and
// prompter.
void TMainForm::RunGridCommand(GridCommand command) {
  RunGridCommand([&] { return command(session_.doc, row_clipboard_, grid_state_, *prompter_); });
}

void TMainForm::popCopyClick() { RunGridCommand(&CopyRows); }
void TMainForm::popCutClick() { RunGridCommand(&CutRows); }
// A full copy of the list is kept so that NoticeWarnedEntries can compare it with the list after
// pasting.
void TMainForm::popPasteClick() {
  const CheatList before = session_.doc.list;
  RunGridCommand(&PasteRows);
  NoticeWarnedEntries(before);
}
void TMainForm::popDeleteClick() { RunGridCommand(&DeleteRows); }
void TMainForm::mnuAllCopyClick() { RunGridCommand(&CopyAllRows); }
void TMainForm::mnuAllCutClick() { RunGridCommand(&CutAllRows); }
void TMainForm::mnuAllDeleteClick() { RunGridCommand(&DeleteAllRows); }
void TMainForm::popSpaceColumnDeleteClick() { RunGridCommand(&DeleteBlankInputRows); }
void TMainForm::popSpacePlugClick() { RunGridCommand(&CloseUpBlankRows); }
void TMainForm::popCutAndPlugClick() { RunGridCommand(&CutAndCloseUp); }
void TMainForm::popDeleteAndPlugClick() { RunGridCommand(&DeleteAndCloseUp); }
void TMainForm::mnuAllSpacePlugClick() {
  RunGridCommand(static_cast<GridCommand>(&CloseUpAllBlankRows));
}
void TMainForm::popSpaceInsertClick() { RunGridCommand(&InsertBlankRows); }
void TMainForm::popMoveUpClick() { RunGridCommand(&MoveRowsUp); }
void TMainForm::popMoveDownClick() { RunGridCommand(&MoveRowsDown); }
void TMainForm::popCopyToClipboardClick() { RunGridCommand(&CopyToClipboard); }
void TMainForm::popAllSelectClick() { RunGridCommand(&SelectAllRows); }

// State and case commands take only the document, so each is wrapped in a lambda that returns its
// result.
void TMainForm::popOnClick() {
  RunGridCommand([this] { return EnableRows(session_.doc); });
}
void TMainForm::popOffClick() {
  RunGridCommand([this] { return DisableRows(session_.doc); });
}
void TMainForm::popReverseClick() {
  RunGridCommand([this] { return ReverseRows(session_.doc); });
}
void TMainForm::mnuAllOnClick() {
  RunGridCommand([this] { return EnableAllRows(session_.doc); });
}
void TMainForm::mnuAllOffClick() {
  RunGridCommand([this] { return DisableAllRows(session_.doc); });
}
void TMainForm::mnuAllReverseClick() {
  RunGridCommand([this] { return ReverseAllRows(session_.doc); });
}
void TMainForm::popCheatCodeUpperCaseClick() {
  RunGridCommand([this] { return CodesToUpperCase(session_.doc); });
}
void TMainForm::popCheatCodeLowerCaseClick() {
  RunGridCommand([this] { return CodesToLowerCase(session_.doc); });
}
void TMainForm::mnuAllCheatCodeUpperCaseClick() {
  RunGridCommand([this] { return AllCodesToUpperCase(session_.doc); });
}
void TMainForm::mnuAllCheatCodeLowerCaseClick() {
  RunGridCommand([this] { return AllCodesToLowerCase(session_.doc); });
}
void TMainForm::mnuUpSortClick() {
  RunGridCommand([this] { return SortRows(session_.doc, SortDirection::kUp); });
}
void TMainForm::mnuDownSortClick() {
  RunGridCommand([this] { return SortRows(session_.doc, SortDirection::kDown); });
}
void TMainForm::mnuAllUpSortClick() {
  // Unlike SortRows, sorting the whole list also reads grid_state_.
  RunGridCommand([this] { return SortAllRows(session_.doc, grid_state_, SortDirection::kUp); });
}
void TMainForm::mnuAllDownSortClick() {
  RunGridCommand([this] { return SortAllRows(session_.doc, grid_state_, SortDirection::kDown); });
}

void TMainForm::mnuSearchClick() {
  // Search and replace take their texts and scope from grid_state_, as ReadGridState has just
  // filled it.
  RunGridCommand([this] { return Search(session_.doc, grid_state_, *prompter_); });
}
void TMainForm::mnuReplaceClick() {
  RunGridCommand([this] { return Replace(session_.doc, grid_state_, *prompter_); });
}
void TMainForm::mnuAllReplaceClick() {
  RunGridCommand([this] { return ReplaceAll(session_.doc, grid_state_, *prompter_); });
}

void TMainForm::CheatGridStateDblClick() { RunGridCommand(&DoubleClickStateCell); }

// start_row and drop_row come from the grid's RowBlockDropped signal; RunGridCommand calls the
// lambda before returning, so capturing them by reference holds.
void TMainForm::CheatGridDrop(int start_row, int drop_row) {
  RunGridCommand([&] { return DropRowBlock(session_.doc, start_row, drop_row); });
}

// Called from the model's CellTyped signal; each effect refreshes only the labels it can change.
void TMainForm::CheatGridSetEditText(TypingEffect effect) {
  switch (effect) {
    case TypingEffect::kTextOnly:
      // The counters stay; the current row's verdict follows its code.
      RefreshVerdictLabel();
      break;
    case TypingEffect::kRowTaken:
      RefreshStatusLabels({.code_count = true, .line_count = true});
      break;
    case TypingEffect::kRowFreed:
      // The type label reads the selection's top row, as the grid shows it now.
      TakeCursorFromGrid();
      RefreshStatusLabels({.code_type = true, .code_count = true, .line_count = true});
      break;
  }
}

}  // namespace morvane::gui
