#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace morvane::testing {

/// The whole content of a file as bytes ("" when it cannot be read).
std::string ReadBytes(const std::filesystem::path& path);
/// Writes `bytes` as the whole content of a file; fails the test when it cannot.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
/// The names in `folder`, to show that a save left nothing of its own behind.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace morvane::testing
