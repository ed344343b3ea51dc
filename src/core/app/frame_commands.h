#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "base/prompter.h"
#include "base/ui_text.h"

namespace morvane {

/// The help file, looked for under this bare name in the process's current folder.
inline constexpr std::string_view kHelpFileName = "Help Morvane.chm";
/// Shown when the help file is missing.
inline constexpr std::string_view kHelpMissingMessage =
    MORVANE_TEXT("morvane", "ヘルプファイルが見つかりません");

/// The first page of the manual in `language` under an installed program's share folder (each
/// language's pages link to the other's).
std::filesystem::path ManualFirstPage(const std::filesystem::path& share_folder, Language language);

/// The file the build puts beside the programs it makes, naming the source tree they were
/// built from (one line, UTF-8); an installed program has none.
inline constexpr std::string_view kSourceTreeFileName = "morvane-source-tree";

/// The source tree named by kSourceTreeFileName in `executable_folder`, when that file is
/// there and names a folder; nothing for an installed program or a copied one.
std::optional<std::filesystem::path> BuildSourceTree(
    const std::filesystem::path& executable_folder);

/// Where the manual is looked for.
struct ManualPlaces {
  std::filesystem::path share_folder = {};  ///< an installed program's share/morvane; empty: none
  std::filesystem::path source_tree = {};   ///< a build's source tree (its docs/help); empty: none
};

/// The manual's first page in `language`: the installed one, else the source tree's (a
/// program run from its build folder); nothing when neither has it.
std::optional<std::filesystem::path> FindManual(const ManualPlaces& places, Language language);

/// Shown when no help is found: kHelpMissingMessage, and where an installed copy keeps the
/// manual in `language`.
UiText HelpMissingText(Language language);

/// mnuHelpOpenClick: the help file to open: "Help Morvane.chm" when it exists in the current
/// folder, else FindManual's page; with neither, shows HelpMissingText and gives nothing.
std::optional<std::filesystem::path> FindHelpFile(Prompter& prompter, const ManualPlaces& places,
                                                  Language language);

/// Shown when the desktop could not open the help file `page` (no browser, say): where the
/// file is, so that the user can open it by hand.
UiText HelpNotOpenedText(const std::filesystem::path& page);

/// The web site address, empty when this build has none.
std::string_view HomePage();
/// mnuWebSiteOpenClick: the address to open in the browser; when this build has none, tells
/// the user where the README is instead and gives nothing.
std::optional<std::string> WebSiteToOpen(Prompter& prompter);
/// The text shown instead of opening a web site when this build has no address.
UiText NoWebSiteText();

/// mnuAboutSoftClick: the version box text, each line ended by a line break.
std::string AboutText();

}  // namespace morvane
