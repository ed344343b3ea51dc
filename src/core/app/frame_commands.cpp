#include "app/frame_commands.h"

#include <system_error>

namespace morvane {

std::filesystem::path ManualFirstPage(const std::filesystem::path& share_folder,
                                      Language language) {
  return share_folder / "help" / std::string(LanguageCode(language)) / "index.html";
}

std::optional<std::filesystem::path> FindHelpFile(Prompter& prompter,
                                                  const std::filesystem::path& share_folder,
                                                  Language language) {
  const std::filesystem::path help{std::string(kHelpFileName)};
  std::error_code error;
  if (std::filesystem::is_regular_file(help, error)) return help;
  if (!share_folder.empty()) {
    const std::filesystem::path manual = ManualFirstPage(share_folder, language);
    if (std::filesystem::is_regular_file(manual, error)) return manual;
  }
  prompter.Message(kHelpMissingMessage);
  return std::nullopt;
}

UiText HelpNotOpenedText(const std::filesystem::path& page) {
  return UiText(MORVANE_TEXT("morvane", "ヘルプをブラウザで開けませんでした。\n%1"),
                {UiText::Verbatim(page.string())});
}

std::string_view HomePage() { return MORVANE_HOME_PAGE; }

UiText NoWebSiteText() {
  return MORVANE_TEXT("morvane",
                      "このMorvaneにはWebサイトのアドレスが設定されていません。\n"
                      "使い方と作り方はソースの最上位フォルダの README.md にあります。");
}

std::optional<std::string> WebSiteToOpen(Prompter& prompter) {
  if (HomePage().empty()) {
    prompter.Message(NoWebSiteText());
    return std::nullopt;
  }
  return std::string(HomePage());
}

std::string AboutText() {
  return std::string("ver ") + MORVANE_VERSION_TEXT + "\n\nMorvane developers\n\n" +
         std::string(HomePage()) + "\n";
}

}  // namespace morvane
