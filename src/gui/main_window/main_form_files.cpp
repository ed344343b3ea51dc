// The file commands: each syncs the grid cursor, runs the core command and shows the result.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/file_commands.h"
#include "gui/main_window/main_form.h"

namespace morvane::gui {

void TMainForm::mnuNewFileClick() {
  SyncCursorFromView();
  NewFile(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuOpenFileClick() {
  SyncCursorFromView();
  OpenFile(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuReOpenFileClick() {
  SyncCursorFromView();
  ReopenFile(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuLatelyFileClick(int n) {
  SyncCursorFromView();
  OpenRecentFile(session_, *prompter_, n);
  ShowDocument();
}

void TMainForm::popLatelyFileClick(int n) { mnuLatelyFileClick(n); }

void TMainForm::mnuSaveFileClick() {
  SyncCursorFromView();
  SaveFile(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuSaveAsFileClick() {
  SyncCursorFromView();
  SaveFileAs(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuSaveAsFileAs18bClick() {
  SyncCursorFromView();
  SaveFileAs18b(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuOpenTextFileClick() {
  SyncCursorFromView();
  OpenTextFile(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuSaveAsTextClick() {
  SyncCursorFromView();
  SaveAsText(session_, *prompter_);
  ShowDocument();
}

void TMainForm::mnuSaveAsCsvClick() {
  SyncCursorFromView();
  SaveAsCsv(session_, *prompter_);
  ShowDocument();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  std::vector<std::filesystem::path> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    const QByteArray utf8 = url.toLocalFile().toUtf8();
    files.emplace_back(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  }
  event->acceptProposedAction();
  if (files.empty()) return;
  SyncCursorFromView();
  OpenDroppedFiles(session_, *prompter_, files);
  ShowDocument();
}

}  // namespace morvane::gui
