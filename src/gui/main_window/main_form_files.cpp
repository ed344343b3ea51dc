// The file commands: each runs its core command with RunDocumentCommand; those that read a
// list in also say how many of its codes carry a warning (RunEntryCommand).
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "app/open_commands.h"
#include "app/save_commands.h"
#include "app/text_list_commands.h"
#include "gui/main_window/main_form.h"

namespace morvane::gui {

void TMainForm::mnuNewFileClick() {
  RunDocumentCommand([this] { NewFile(session_, *prompter_); });
}

void TMainForm::mnuOpenFileClick() {
  RunEntryCommand([this] { OpenFile(session_, *prompter_); });
}

void TMainForm::mnuReOpenFileClick() {
  RunDocumentCommand([this] { ReopenFile(session_, *prompter_); });
}

// n is copied into the lambda, so the command sees the index that the menu or popup passed in.
void TMainForm::mnuLatelyFileClick(int n) {
  RunEntryCommand([this, n] { OpenRecentFile(session_, *prompter_, n); });
}

// The popup's recent-file list shares the menu's handler and its index.
void TMainForm::popLatelyFileClick(int n) { mnuLatelyFileClick(n); }

void TMainForm::mnuSaveFileClick() {
  RunDocumentCommand([this] { SaveFile(session_, *prompter_); });
}

void TMainForm::mnuSaveAsFileClick() {
  RunDocumentCommand([this] { SaveFileAs(session_, *prompter_); });
}

void TMainForm::mnuSaveAsFileAs18bClick() {
  RunDocumentCommand([this] { SaveFileAs18b(session_, *prompter_); });
}

void TMainForm::mnuOpenTextFileClick() {
  RunEntryCommand([this] { OpenTextFile(session_, *prompter_); });
}

void TMainForm::mnuSaveAsTextClick() {
  RunDocumentCommand([this] { SaveAsText(session_, *prompter_); });
}

void TMainForm::mnuSaveAsCsvClick() {
  RunDocumentCommand([this] { SaveAsCsv(session_, *prompter_); });
}

// Any drag that carries URLs is accepted here; links that are not local files are only sorted out
// at the drop.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Each local file name becomes a std::filesystem::path through its UTF-8 bytes, with the length
// passed so that the whole byte string is kept.
void TMainForm::dropEvent(QDropEvent* event) {
  std::vector<std::filesystem::path> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    const QByteArray utf8 = url.toLocalFile().toUtf8();
    files.emplace_back(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  }
  event->acceptProposedAction();
  // A drop of links only, with no local file, is accepted yet runs no command; otherwise the list
  // is captured by reference and read by OpenDroppedFiles.
  if (files.empty()) return;
  RunEntryCommand([&] { OpenDroppedFiles(session_, *prompter_, files); });
}

}  // namespace morvane::gui
