/*
 * Finds the help manual, the build's source tree and the web site address for the help menu
 * commands, and builds the texts shown when they are missing. BuildSourceTree turns the marker
 * file beside the executable into a folder path that can fill ManualPlaces.source_tree. FindManual
 * checks the installed share folder before that tree. FindHelpFile tries the bare help file in the
 * current folder first, then FindManual, and only with neither shows HelpMissingText.
 * WebSiteToOpen and AboutText both read HomePage, which is empty when the build sets no address.
 */
#include "app/frame_commands.h"

#include <climits>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/lines.h"

namespace morvane {

namespace {

// One path and its line end.
constexpr std::size_t kSourceTreeFileMaxBytes = PATH_MAX + 2;

}  // namespace

std::filesystem::path ManualFirstPage(const std::filesystem::path& share_folder,
                                      Language language) {
  return share_folder / "help" / std::string(LanguageCode(language)) / "index.html";
}

std::optional<std::filesystem::path> BuildSourceTree(
    const std::filesystem::path& executable_folder) {
  // At most one path plus its line end is read, so a longer marker file is cut short rather than
  // read whole; a failed read gives no tree.
  const FileBytes file =
      ReadFileHead(executable_folder / kSourceTreeFileName, kSourceTreeFileMaxBytes);
  if (file.error) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(file.bytes);
  // An empty file, or one whose first line is empty, names no tree.
  if (lines.empty() || lines.front().empty()) return std::nullopt;
  const std::filesystem::path tree(lines.front());
  std::error_code error;
  // With the error_code overload nothing throws; an error or a path that is not a folder gives
  // nothing.
  if (!std::filesystem::is_directory(tree, error)) return std::nullopt;
  return tree;
}

std::optional<std::filesystem::path> FindManual(const ManualPlaces& places, Language language) {
  // The source tree keeps the manual where the install step takes it from.
  const std::filesystem::path candidates[] = {
      places.share_folder.empty() ? std::filesystem::path()
                                  : ManualFirstPage(places.share_folder, language),
      places.source_tree.empty() ? std::filesystem::path()
                                 : ManualFirstPage(places.source_tree / "docs", language),
  };
  // An empty place leaves an empty candidate that is skipped, and the share folder wins when both
  // places have the page.
  for (const std::filesystem::path& page : candidates) {
    std::error_code error;
    if (!page.empty() && std::filesystem::is_regular_file(page, error)) return page;
  }
  return std::nullopt;
}

UiText HelpMissingText(Language language) {
  // A relative path used only to tell the user where an install keeps the page; it is never
  // checked on disk.
  const std::filesystem::path installed = ManualFirstPage("share/morvane", language);
  return UiText(
      "%1\n%2",
      {UiText(kHelpMissingMessage),
       UiText(MORVANE_TEXT("morvane",
                           "インストールしたMorvaneでは、マニュアルはインストール先（/usr など）の "
                           "%1 にあります"),
              {UiText::Verbatim(installed.string())})});
}

std::optional<std::filesystem::path> FindHelpFile(Prompter& prompter, const ManualPlaces& places,
                                                  Language language) {
  const std::filesystem::path help{std::string(kHelpFileName)};
  std::error_code error;
  // The bare name resolves against the current folder; a missing entry or an error just falls
  // through to the manual.
  if (std::filesystem::is_regular_file(help, error)) return help;
  if (std::optional<std::filesystem::path> manual = FindManual(places, language)) return manual;
  prompter.Message(HelpMissingText(language));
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
  // For example, with version text V and address H this gives "ver V\n\nMorvane
  // developers\n\nH\n"; an empty address still leaves a final line break.
  return std::string("ver ") + MORVANE_VERSION_TEXT + "\n\nMorvane developers\n\n" +
         std::string(HomePage()) + "\n";
}

}  // namespace morvane
