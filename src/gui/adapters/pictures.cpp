#include "gui/adapters/pictures.h"

#include <QFileInfo>
#include <string>

#include "gui/adapters/icon_pixels.h"

namespace morvane::gui {
namespace {

// The file stem of a toolbar picture under data/icons/toolbar.
const char* PictureName(ToolGlyph glyph) {
  switch (glyph) {
    case ToolGlyph::kNew:
      return "new";
    case ToolGlyph::kOpen:
      return "open";
    case ToolGlyph::kReopen:
      return "reopen";
    case ToolGlyph::kSave:
      return "save";
    case ToolGlyph::kReadVba:
      return "read-vba";
    case ToolGlyph::kWriteVba:
      return "write-vba";
    case ToolGlyph::kUndo:
      return "undo";
    case ToolGlyph::kRedo:
      return "redo";
    case ToolGlyph::kMoveUp:
      return "move-up";
    case ToolGlyph::kMoveDown:
      return "move-down";
    case ToolGlyph::kSearch:
      return "search";
    case ToolGlyph::kReplace:
      return "replace";
    case ToolGlyph::kHelp:
      return "help";
  }
  return "help";
}

// Whether the icon theme is installed in one of the search paths (its index file is there).
bool ThemeInstalled(const QString& theme) {
  for (const QString& base : QIcon::themeSearchPaths()) {
    if (QFileInfo::exists(base + QLatin1Char('/') + theme + QStringLiteral("/index.theme"))) {
      return true;
    }
  }
  return false;
}

}  // namespace

QIcon ApplicationIcon() {
  // The small picture only: the window hands every size of its icon to the X server as raw
  // pixels when it is first shown, and a large one would be a good part of start-up. Task
  // switchers and docks take the large picture from the installed icon theme through the
  // desktop entry.
  return QIcon(BuiltInPixmap("morvane-48"));
}

QIcon ToolIcon(ToolGlyph glyph) {
  // The pictures are compiled in as pixels: the toolbar looks the same on every desktop, and
  // start-up reads and decompresses no image file for it.
  const std::string name = PictureName(glyph);
  QIcon icon;
  for (const char* size : {"-16", "-32"}) icon.addPixmap(BuiltInPixmap(name + size));
  return icon;
}

void ChooseIconTheme() {
  // hicolor is only the fallback every theme inherits and holds no document pictures; asking
  // it would read its long index (a large part of start-up), so it counts as no theme.
  const QString platform_theme = QIcon::themeName();
  if (!platform_theme.isEmpty() && platform_theme != QLatin1String("hicolor") &&
      QIcon::hasThemeIcon(QStringLiteral("document-open"))) {
    return;
  }
  // Each of these holds the document pictures; a look at its index file tells whether it is
  // installed without reading the index.
  for (const QString& theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze"),
                               QStringLiteral("oxygen"), QStringLiteral("Tango")}) {
    if (ThemeInstalled(theme)) {
      QIcon::setThemeName(theme);
      return;
    }
  }
  QIcon::setThemeName(QString());
}

}  // namespace morvane::gui
