#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompter.h"

namespace morvane {

/// The help file, looked for under this bare name in the process's current folder.
inline constexpr std::string_view kHelpFileName = "Help Morvane.chm";
/// Shown when the help file is missing.
inline constexpr std::string_view kHelpMissingMessage = "ヘルプファイルが見つかりません";

/// mnuHelpOpenClick: the help file to open when it exists in the current folder; otherwise
/// tells the user it is missing and gives nothing.
std::optional<std::filesystem::path> FindHelpFile(Prompter& prompter);

/// The web site address, empty when this build has none.
std::string_view HomePage();
/// mnuWebSiteOpenClick: the address to open in the browser; when this build has none, tells
/// the user where the README is instead and gives nothing.
std::optional<std::string> WebSiteToOpen(Prompter& prompter);
/// The text shown instead of opening a web site when this build has no address.
std::string NoWebSiteText();

/// mnuAboutSoftClick: the version box text, each line ended by a line break.
std::string AboutText();

}  // namespace morvane
