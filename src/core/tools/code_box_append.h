#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// The text to add at the end of a code box holding `box` so that `lines` follow its existing
/// lines, one line each: a line break first when the box's last line is not ended, and every
/// added line ended by one, so that a later addition follows straight on. Empty for no lines.
std::string TextToAppend(std::string_view box, const std::vector<std::string>& lines);

}  // namespace morvane
