// The settings menu: every check item goes through CheckItemClick, which lets the core decide
// the new settings and then applies what the item changes on screen.
#include <QAction>
#include <QPushButton>

#include "app/dialog_folders.h"
#include "gui/grid/cheat_grid.h"
#include "gui/main_window/main_form.h"

namespace morvane::gui {
namespace {

struct RowLook {
  int row_px;
  int font_px;
};

RowLook RowLookOf(RowHeight height) {
  switch (height) {
    case RowHeight::k16px:
      return {16, 12};
    case RowHeight::k18px:
      return {18, 13};
    case RowHeight::k20px:
      return {20, 15};
    case RowHeight::k22px:
      return {22, 16};
    case RowHeight::k24px:
      return {24, 17};
  }
  return {22, 16};
}

}  // namespace

void TMainForm::CheckItemClick(CheckItem item) {
  SelectItem(session_.settings, item);
  SyncCheckItems();
  ApplyCheckItemEffect(item);
}

void TMainForm::ApplyCheckItemEffect(CheckItem item) {
  const Settings& s = session_.settings;
  switch (item) {
    case CheckItem::kRowSize16px:
    case CheckItem::kRowSize18px:
    case CheckItem::kRowSize20px:
    case CheckItem::kRowSize22px:
    case CheckItem::kRowSize24px:
      ApplyRowHeight();
      break;
    case CheckItem::kVertLineExpression:
    case CheckItem::kHorzLineExpression:
      grid_->SetGridLines(s.vertical_lines, s.horizontal_lines);
      break;
    case CheckItem::kDivideCodeWithComment:
    case CheckItem::kCombineCodeWithComment:
      ApplyEntryModeButtons();
      break;
    case CheckItem::kBottomExpression:
      RelayoutWindow();
      break;
    case CheckItem::kAlwaysForeGround: {
      const bool on = s.always_on_top;
      if (on == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) break;
      // Changing the flag re-creates the native window; position and size stay.
      const bool visible = isVisible();
      const QPoint position = pos();
      setWindowFlag(Qt::WindowStaysOnTopHint, on);
      if (visible) {
        move(position);
        show();
      }
      break;
    }
    case CheckItem::kAlwaysReadVbaCheat:
      tool_open_vba_->setChecked(s.always_read_vba);
      if (s.always_read_vba) ToolOpenVbaCheatClick();
      break;
    default:
      // Search scope, text output, folder priority, activating the emulator: read by the
      // commands that use them.
      break;
  }
}

void TMainForm::SyncCheckItems() {
  for (int position = 2; position <= kFlagStringLength; ++position) {
    QAction* action = check_items_[static_cast<std::size_t>(position)];
    if (action == nullptr) continue;
    action->setChecked(IsItemChecked(session_.settings, *CheckItemAt(position)));
  }
}

void TMainForm::ApplyRowHeight() {
  const RowLook look = RowLookOf(session_.settings.row_height);
  grid_->SetRowHeight(look.row_px, look.font_px);
}

void TMainForm::ApplyEntryModeButtons() {
  // The active mode's button is disabled, the other one offers the switch.
  const bool divided = session_.settings.entry_mode == EntryMode::kDivided;
  divide_button_->setEnabled(!divided);
  combine_button_->setEnabled(divided);
}

void TMainForm::mnuDivideCodeWithCommentClick() {
  CheckItemClick(CheckItem::kDivideCodeWithComment);
}
void TMainForm::mnuCombineCodeWithCommentClick() {
  CheckItemClick(CheckItem::kCombineCodeWithComment);
}

void TMainForm::mnuAssignDirectoryClick() { AssignDirectory(session_, *prompter_); }

}  // namespace morvane::gui
