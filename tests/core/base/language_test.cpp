#include "base/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace morvane {
namespace {

struct Case {
  std::map<std::string, std::string> variables;
  Language expected;
};

constexpr Language ja = Language::kJapanese;
constexpr Language en = Language::kEnglish;

TEST(ChooseLanguage, FollowsTheVariablesAsGettextReadsThem) {
  const Case cases[] = {
      {{}, ja},
      {{{"LANG", "C.UTF-8"}}, ja},
      {{{"LANG", "C"}}, ja},
      {{{"LANG", "POSIX"}}, ja},
      {{{"LANG", "ja_JP.UTF-8"}}, ja},
      {{{"LANG", "ja_JP.eucJP"}}, ja},
      {{{"LANG", "en_US.UTF-8"}}, en},
      {{{"LANG", "de_DE.UTF-8"}}, en},  // a language we lack: English
      {{{"LANG", "fr"}}, en},
      // The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty is the locale.
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, en},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, ja},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_GB.UTF-8"}}, en},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, ja},
      // LANGUAGE comes first for a real locale, its first entry we have wins.
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, ja},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_GB:ja"}}, en},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de:fr:en"}}, en},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:fr"}}, en},  // none we have: the locale
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "de::fr"}}, ja},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, en},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja_JP"}}, ja},
      // ... but not for C or POSIX, as gettext ignores it there.
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, ja},
      {{{"LANGUAGE", "en"}}, ja},
      {{{"LC_MESSAGES", "POSIX"}, {"LANGUAGE", "en_US"}}, ja},
  };
  for (const Case& c : cases) {
    const Language got = ChooseLanguage([&](const char* name) -> const char* {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    });
    std::string shown;
    for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
    EXPECT_EQ(got, c.expected) << shown;
  }
}

TEST(LanguageCode, NamesTheTranslationFiles) {
  EXPECT_EQ(LanguageCode(Language::kJapanese), "ja");
  EXPECT_EQ(LanguageCode(Language::kEnglish), "en");
}

}  // namespace
}  // namespace morvane
