// The emulator link: reading and writing the running emulator's cheat list, the activation
// handler that reads it whenever the program becomes active, and the search-result assistant.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "app/emulator_commands.h"
#include "gui/adapters/cp932_text.h"
#include "gui/adapters/emulator_windows.h"
#include "gui/main_window/main_form.h"
#include "gui/tool_windows/search_data_input_form.h"
#include "i18n/translations.h"

namespace morvane::gui {

namespace {

// A command found no emulator: the status bar says so, where no box is shown.
void NoticeNoEmulator(TMainForm& form, EmulatorOutcome outcome) {
  if (outcome == EmulatorOutcome::kNotFound) {
    form.ShowNotice(i18n::ShowText(UiText(kEmulatorNotFoundNotice)));
  }
}

}  // namespace

void TMainForm::ToolOpenVbaCheatClick() { NoticeNoEmulator(*this, ReadEmulatorList()); }

EmulatorOutcome TMainForm::ReadEmulatorList() {
  // The button shows the always-read setting, not a toggle of its own.
  tool_open_vba_->setChecked(session_.settings.always_read_vba);
  TakeCursorFromGrid();
  const EmulatorOutcome outcome = ReadFromEmulator(session_, *process_system_, *prompter_);
  if (outcome == EmulatorOutcome::kDone) ShowDocument();
  return outcome;
}

void TMainForm::ToolSaveVbaCheatClick() {
  TakeCursorFromGrid();
  const EmulatorOutcome outcome = WriteToEmulator(session_, *process_system_, *prompter_);
  // Closing up blank rows on the way changes the grid.
  ShowDocument();
  NoticeNoEmulator(*this, outcome);
  if (session_.settings.activate_vba_after_write && EmulatorWasFound(outcome)) {
    if (options_.raise_emulator_windows) {
      options_.raise_emulator_windows();
    } else {
      RaiseEmulatorWindows();
    }
  }
}

void TMainForm::AppOnActivate() {
  // Coming back to the window says nothing when no emulator runs: that is no command's answer.
  if (session_.settings.always_read_vba) ReadEmulatorList();
}

void TMainForm::mnuSearchDataInputFormClick() {
  LeaveAlwaysOnTop();
  if (search_form_ == nullptr) {
    search_form_ = new TSearchDataInputForm(
        session_.program_folder, *process_system_, *prompter_,
        [this](const QStringList& lines) {
          std::vector<std::string> codes;
          for (const QString& line : lines) codes.push_back(ToCp932(line));
          AppendToCodeMemo(codes);
        },
        this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      search_form_->move(area.center() -
                         QPoint(search_form_->width() / 2, search_form_->height() / 2));
    }
  }
  search_form_->show();
  search_form_->raise();
  search_form_->activateWindow();
}

}  // namespace morvane::gui
