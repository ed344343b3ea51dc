#pragma once

#include <functional>
#include <string_view>

namespace morvane {

/// The languages the interface is written in. Japanese is the program's own; English is the
/// translation.
enum class Language { kJapanese, kEnglish };

/// Reads one environment variable: its value, or nothing when it is unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

/// The interface language as gettext would choose it from the environment: the locale is the
/// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; unless it is C or POSIX,
/// the first entry of LANGUAGE whose language we have wins; otherwise the locale's language
/// decides (ja: Japanese; any other named language: English). An unset, C or POSIX locale
/// (C.UTF-8 too) gives Japanese. Only the variables count, not which locales are installed.
Language ChooseLanguage(const EnvironmentLookup& lookup);

/// ChooseLanguage over this process's environment.
Language LanguageOfEnvironment();

/// The language's code as translation files name it: "ja" or "en".
std::string_view LanguageCode(Language language);

}  // namespace morvane
