/*
 * Loads translation catalogues for the program and for Qt, and looks up core texts either through
 * one given translator or through all the translators installed in the application.
 */
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace morvane::i18n {

bool LoadProgramTexts(Language language, TextSet set, QTranslator& translator) {
  if (language == Language::kJapanese) return false;
  const QString name = set == TextSet::kCore ? QStringLiteral("core") : QStringLiteral("editor");
  // The resource name is built from the set and the language code, as morvane_core_ or
  // morvane_editor_, then the code, then .qm.
  return translator.load(QStringLiteral(":/i18n/morvane_") + name + QLatin1Char('_') +
                         QString::fromLatin1(LanguageCode(language)) + QStringLiteral(".qm"));
}

bool LoadToolkitTexts(Language language, QTranslator& translator) {
  if (language == Language::kEnglish) return false;
  return translator.load(QStringLiteral("qtbase_") + QString::fromLatin1(LanguageCode(language)),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::string TranslateCoreText(const QTranslator& translator, std::string_view source) {
  const std::string key(source);
  const QString translated = translator.translate(kCoreContext, key.c_str());
  // An empty translation means the catalogue has no entry, so the source text itself is returned.
  return translated.isEmpty() ? key : translated.toStdString();
}

QString ShowText(const UiText& text) {
  return QString::fromStdString(text.Render([](std::string_view source) {
    const std::string key(source);
    return QCoreApplication::translate(kCoreContext, key.c_str()).toStdString();
  }));
}

}  // namespace morvane::i18n
