#include "gui/adapters/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace morvane::gui {
namespace {

// The installed families, listed once: building the list walks every font on the system, and
// each of the window's fonts looks in it.
const QStringList& InstalledFamilies() {
  static const QStringList families = QFontDatabase::families();
  return families;
}

// The first of the families that is installed, else the system's own font of that kind.
// Unhinted: the light hinting fontconfig asks for runs FreeType's autohinter, which for a
// Japanese face reads samples all over the font file at its first use (a large part of
// start-up's memory); the outlines drawn unhinted look the same at these sizes.
QFont FirstInstalled(const QStringList& families, QFontDatabase::SystemFont fallback, int px) {
  const QStringList& installed = InstalledFamilies();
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

}  // namespace morvane::gui
