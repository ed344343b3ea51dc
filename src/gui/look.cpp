#include "gui/look.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

// The icons are compiled into this static library, whose resource registration the linker
// would drop unless something calls it; Q_INIT_RESOURCE must be called outside any namespace.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace morvane::gui {
namespace {

// The first of the families that is installed, else the system's own font of that kind.
// Unhinted: the light hinting fontconfig asks for runs FreeType's autohinter, which for a
// Japanese face reads samples all over the font file at its first use (a large part of
// start-up's memory); the outlines drawn unhinted look the same at these sizes.
QFont FirstInstalled(const QStringList& families, QFontDatabase::SystemFont fallback, int px) {
  const QStringList installed = QFontDatabase::families();
  QFont font = QFontDatabase::systemFont(fallback);
  for (const QString& family : families) {
    if (installed.contains(family)) {
      font = QFont(family);
      break;
    }
  }
  font.setPixelSize(px);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

struct GlyphLook {
  const char* theme_name;
  QStyle::StandardPixmap standard;  // SP_CustomBase: drawn by DrawGlyph
};

GlyphLook LookOf(ToolGlyph glyph) {
  switch (glyph) {
    case ToolGlyph::kNew:
      return {"document-new", QStyle::SP_FileIcon};
    case ToolGlyph::kOpen:
      return {"document-open", QStyle::SP_DialogOpenButton};
    case ToolGlyph::kReopen:
      return {"document-revert", QStyle::SP_BrowserReload};
    case ToolGlyph::kSave:
      return {"document-save", QStyle::SP_DialogSaveButton};
    case ToolGlyph::kReadVba:
    case ToolGlyph::kWriteVba:
      return {"", QStyle::SP_CustomBase};
    case ToolGlyph::kUndo:
      return {"edit-undo", QStyle::SP_ArrowBack};
    case ToolGlyph::kRedo:
      return {"edit-redo", QStyle::SP_ArrowForward};
    case ToolGlyph::kMoveUp:
    case ToolGlyph::kMoveDown:
      // Themes draw these arrows pale, like disabled buttons; a drawn row arrow reads better.
      return {"", QStyle::SP_CustomBase};
    case ToolGlyph::kSearch:
    case ToolGlyph::kReplace:
      return {"", QStyle::SP_CustomBase};
    case ToolGlyph::kHelp:
      return {"help-browser", QStyle::SP_DialogHelpButton};
  }
  return {"", QStyle::SP_CustomBase};
}

// The pictures no theme names well: the emulator link, moving rows and the search boxes.
QIcon DrawGlyph(ToolGlyph glyph) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0x30, 0x30, 0x30);
  if (glyph == ToolGlyph::kMoveUp || glyph == ToolGlyph::kMoveDown) {
    // A row bar with a solid arrow leaving it upwards or downwards.
    const bool up = glyph == ToolGlyph::kMoveUp;
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0xf0, 0xf0, 0xf0));
    p.drawRect(QRectF(1.5, up ? 11.5 : 1.5, 13, 3));
    QPainterPath arrow;
    if (up) {
      arrow.moveTo(8, 1);
      arrow.lineTo(14, 7);
      arrow.lineTo(10, 7);
      arrow.lineTo(10, 10);
      arrow.lineTo(6, 10);
      arrow.lineTo(6, 7);
      arrow.lineTo(2, 7);
    } else {
      arrow.moveTo(8, 15);
      arrow.lineTo(14, 9);
      arrow.lineTo(10, 9);
      arrow.lineTo(10, 6);
      arrow.lineTo(6, 6);
      arrow.lineTo(6, 9);
      arrow.lineTo(2, 9);
    }
    arrow.closeSubpath();
    p.setBrush(QColor(0x2a, 0x7a, 0x2a));
    p.drawPath(arrow);
  } else if (glyph == ToolGlyph::kReadVba || glyph == ToolGlyph::kWriteVba) {
    // A handheld with an arrow out of it (read) or into it (write).
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0x8a, 0x7c, 0xc8));
    p.drawRoundedRect(QRectF(0.5, 3.5, 10, 12), 2, 2);
    p.setBrush(QColor(0xd8, 0xf0, 0xd0));
    p.drawRect(QRectF(2.5, 5.5, 6, 4));
    const QColor arrow =
        glyph == ToolGlyph::kReadVba ? QColor(0x1d, 0x6f, 0xd0) : QColor(0xd0, 0x4a, 0x1d);
    p.setPen(QPen(arrow, 2));
    if (glyph == ToolGlyph::kReadVba) {
      p.drawLine(QPointF(9, 4), QPointF(15, 4));
      p.drawLine(QPointF(12, 1), QPointF(15, 4));
      p.drawLine(QPointF(12, 7), QPointF(15, 4));
    } else {
      p.drawLine(QPointF(15, 4), QPointF(9, 4));
      p.drawLine(QPointF(12, 1), QPointF(9, 4));
      p.drawLine(QPointF(12, 7), QPointF(9, 4));
    }
  } else {
    // A magnifier; the replace picture adds a pencil stroke.
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor(0xe0, 0xf0, 0xff));
    p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
    p.setPen(QPen(ink, 2.4));
    p.drawLine(QPointF(8.5, 8.5), QPointF(14, 14));
    if (glyph == ToolGlyph::kReplace) {
      p.setPen(QPen(QColor(0xd0, 0x4a, 0x1d), 2));
      p.drawLine(QPointF(10, 2), QPointF(15, 2));
      p.drawLine(QPointF(12.5, 2), QPointF(12.5, 7));
    }
  }
  p.end();
  return QIcon(pixmap);
}

// Adwaita keeps the classic toolbar pictures as PNG files of fixed sizes under "legacy". For
// the toolbar's 16 pixels the theme lookup takes the file of the nearest size; taking that
// file straight gives the same picture without parsing the theme's long index (a large part
// of start-up).
QIcon AdwaitaLegacyIcon(const QString& name) {
  for (const QString& base : QIcon::themeSearchPaths()) {
    for (int size : {16, 22, 24, 32, 48}) {  // nearest to 16 first
      const QString file =
          QStringLiteral("%1/Adwaita/%2x%2/legacy/%3.png").arg(base).arg(size).arg(name);
      if (QFileInfo::exists(file)) {
        QIcon icon;
        icon.addFile(file, QSize(size, size));
        return icon;
      }
    }
  }
  return {};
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

QFont ProportionalFont(int px) {
  return FirstInstalled({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("IPAPGothic")},
                        QFontDatabase::GeneralFont, px);
}

QFont FixedFont(int px) {
  return FirstInstalled(
      {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")},
      QFontDatabase::FixedFont, px);
}

QIcon ApplicationIcon() {
  InitIconResources();
  // The small picture only: the window hands every size of its icon to the X server as raw
  // pixels when it is first shown, and the large one (a quarter of a megabyte to decode and
  // send) would be a good part of start-up. Task switchers and docks take the large picture
  // from the installed icon theme through the desktop entry.
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/morvane-48.png"), QSize(48, 48));
  return icon;
}

QIcon ToolIcon(ToolGlyph glyph) {
  const GlyphLook look = LookOf(glyph);
  if (look.standard == QStyle::SP_CustomBase) return DrawGlyph(glyph);
  const QString name = QString::fromLatin1(look.theme_name);
  if (QIcon::themeName() == QLatin1String("Adwaita")) {
    const QIcon legacy = AdwaitaLegacyIcon(name);
    if (!legacy.isNull()) return legacy;
  }
  const QIcon themed = QIcon::fromTheme(name);
  if (!themed.isNull()) return themed;
  return QApplication::style()->standardIcon(look.standard);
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
