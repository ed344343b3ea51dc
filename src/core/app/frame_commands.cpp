#include "app/frame_commands.h"

#include <system_error>

namespace morvane {

std::optional<std::filesystem::path> FindHelpFile(Prompter& prompter) {
  const std::filesystem::path help{std::string(kHelpFileName)};
  std::error_code error;
  if (std::filesystem::is_regular_file(help, error)) return help;
  prompter.Message(kHelpMissingMessage);
  return std::nullopt;
}

std::string_view HomePage() { return MORVANE_HOME_PAGE; }

std::string NoWebSiteText() {
  return "このMorvaneにはWebサイトのアドレスが設定されていません。\n"
         "使い方と作り方はソースの最上位フォルダの README.md にあります。";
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
