// The help menu: help file, web site and version box.
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/frame_commands.h"
#include "gui/adapters/cp932_text.h"
#include "gui/main_window/main_form.h"

namespace morvane::gui {

// A relative help path is made absolute against the current directory before opening; if no help
// file is found nothing happens, and a failed open shows a message naming the page.
void TMainForm::mnuHelpOpenClick() {
  const auto help = FindHelpFile(
      *prompter_, ManualPlaces{options_.share_folder, options_.source_tree}, options_.language);
  if (!help) return;
  const QString page = QDir::current().absoluteFilePath(FromUtf8(help->string()));
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    prompter_->Message(HelpNotOpenedText(std::filesystem::path(page.toStdString())));
  }
}

// The site opens only when WebSiteToOpen returns an address; unlike help, a failed open is not
// reported.
void TMainForm::mnuWebSiteOpenClick() {
  const auto address = WebSiteToOpen(*prompter_);
  if (address) QDesktopServices::openUrl(QUrl(FromUtf8(*address)));
}

void TMainForm::mnuAboutSoftClick() { prompter_->Message(AboutText()); }

}  // namespace morvane::gui
