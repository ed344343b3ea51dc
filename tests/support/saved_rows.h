#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

/// The entries of a written .clt file of either layout, one "code|comment" (UTF-8) each;
/// fails the test when the file cannot be read.
std::vector<std::string> SavedRows(const std::filesystem::path& file);

}  // namespace morvane::testing
