#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::cli {

/// Splits one `edit` command into words at ASCII spaces and tabs only (U+3000 and every other
/// character belong to a word). Double quotes group a part of a word that may hold blanks,
/// with \" and \\ as the only escapes inside them; "" makes an empty word. Nullopt when a
/// quote is left open.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view command);

}  // namespace morvane::cli
