#include <gtest/gtest.h>

#include <QTranslator>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "cli/cli_run.h"
#include "i18n/translations.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane::cli {
namespace {

namespace fs = std::filesystem;
using morvane::testing::TempDir;
using morvane::testing::WriteBytes;
using testing::CliRun;
using testing::RunCliWith;

// An mGBA list of 130 codes, more than the grid takes, whose rows 1 and 3 hold placeholders.
fs::path ManyCodes(const TempDir& dir) {
  std::string file = "# many\n320232DA 000X\n82025840 03E7\n3300075C 00??\n";
  for (int i = 3; i < 130; ++i) file += "82025840 03E7\n";
  const fs::path path = dir / "many.cheats";
  WriteBytes(path, file);
  return path;
}

// What a person reads on stderr follows the language main() chose from the locale: English
// through the real translation file, Japanese without one. A number or a path keeps its place
// in either language, the system's own words stay as they are, and what programs read (edit's
// JSON "messages") stays Japanese in both.
TEST(MessageLanguageTest, StderrFollowsTheLanguageWhileTheJsonStaysJapanese) {
  QTranslator english;
  ASSERT_TRUE(i18n::LoadProgramTexts(Language::kEnglish, i18n::TextSet::kCore, english));
  const Translator to_english = [&english](std::string_view source) {
    return i18n::TranslateCoreText(english, source);
  };
  TempDir dir;
  const std::string many = ManyCodes(dir).string();
  const std::string missing = (dir / "missing.clt").string();
  const std::vector<std::string> kCutJapanese = {
      "コードが100個を超えているため、30個のコードを読み込みませんでした", "検索が終了しました"};
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string japanese;  // stderr without a translator
    std::string english;   // stderr with the English one
  };
  const Case cases[] = {
      {{"edit", many, "-e", "search zzz"},
       0,
       "コードが100個を超えているため、30個のコードを読み込みませんでした\n"
       "検索が終了しました\n",
       "The file holds more than 100 codes; codes not loaded: 30\n"
       "The search has finished\n"},
      {{"convert", many, (dir / "out.clt").string()},
       1,
       "コードが100個を超えているため、30個のコードを読み込みませんでした\n"
       "不正なコードが含まれています\n\n1行目\n3行目\n",
       "The file holds more than 100 codes; codes not loaded: 30\n"
       "The list contains invalid codes\n\nRow 1\nRow 3\n"},
      // The path and strerror's words (English in the C locale the tests run in) are verbatim.
      {{"dump", missing},
       1,
       missing + "\nNo such file or directory\n",
       missing + "\nNo such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const CliRun japanese = RunCliWith(c.arguments);
    EXPECT_EQ(japanese.status, c.status);
    EXPECT_EQ(japanese.err, c.japanese);
    const CliRun run = RunCliWith(c.arguments, "", to_english);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.english);
    EXPECT_EQ(run.out, japanese.out);
    if (c.arguments[0] == "edit") {
      EXPECT_EQ(nlohmann::json::parse(run.out)["messages"], nlohmann::json(kCutJapanese));
    }
  }
}

}  // namespace
}  // namespace morvane::cli
