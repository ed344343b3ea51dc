#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/language.h"
#include "base/ui_text.h"

class QTranslator;

namespace morvane::i18n {

/// The translation context of every text the core and the command line mark with
/// MORVANE_TEXT.
inline constexpr char kCoreContext[] = "morvane";

/// The program's translation files: the texts of the core and the command line, and those of
/// the editor's windows.
enum class TextSet { kCore, kEditor };

/// Loads the program's translation of `set` for `language` into `translator`. Japanese is the
/// program's own language and has none; false when nothing was loaded.
bool LoadProgramTexts(Language language, TextSet set, QTranslator& translator);

/// Loads Qt's own texts (dialog buttons) for `language`; English is Qt's own language.
bool LoadToolkitTexts(Language language, QTranslator& translator);

/// The translation of a core text through `translator` (the source itself when it has none).
std::string TranslateCoreText(const QTranslator& translator, std::string_view source);

/// A core text for a person, translated through the application's installed translators.
QString ShowText(const UiText& text);

}  // namespace morvane::i18n
