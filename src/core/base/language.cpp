#include "base/language.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace morvane {
namespace {

// The language part of a locale or LANGUAGE entry: what comes before "_", "." or "@".
std::string_view LanguagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@"));
}

// Whether a locale name means the untranslated program (C or POSIX, with any codeset or
// modifier, as in C.UTF-8).
bool IsPortableLocale(std::string_view locale) {
  const std::string_view language = LanguagePart(locale);
  return language == "C" || language == "POSIX";
}

std::optional<Language> KnownLanguage(std::string_view name) {
  const std::string_view language = LanguagePart(name);
  if (language == "ja") return Language::kJapanese;
  if (language == "en") return Language::kEnglish;
  return std::nullopt;
}

}  // namespace

Language ChooseLanguage(const EnvironmentLookup& lookup) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty() || IsPortableLocale(locale)) return Language::kJapanese;
  // gettext reads LANGUAGE only for a real locale; its entries are separated by colons.
  if (const char* list = lookup("LANGUAGE"); list != nullptr) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (const auto known = KnownLanguage(rest.substr(0, colon))) return *known;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return KnownLanguage(locale).value_or(Language::kEnglish);
}

Language LanguageOfEnvironment() {
  return ChooseLanguage([](const char* name) { return std::getenv(name); });
}

std::string_view LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "ja";
}

}  // namespace morvane
