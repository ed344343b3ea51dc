#pragma once

#include <filesystem>
#include <functional>

namespace morvane::testing {

/// Runs `body` in a child process as an ordinary user, so that permission checks apply even
/// when the tests run as root, who passes them all. A root parent first gives `folder` and
/// everything in it to user nobody; the child then gives up root for nobody. The calling test
/// fails when `body` records a failure.
void RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& body);

}  // namespace morvane::testing
