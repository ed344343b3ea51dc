/*
 * Runs a test body in a death-test child. When running as root, it first gives the folder tree to
 * nobody and then takes on that user, so permission checks apply.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace morvane::testing {

namespace {

constexpr uid_t kNobody = 65534;

void GiveToNobody(const std::filesystem::path& path) {
  ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0) << path;
}

}  // namespace

void RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) {
    GiveToNobody(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      GiveToNobody(entry.path());
    }
  }
  EXPECT_EXIT(
      {
        // Root's groups go too, or a file writable by group root would still be writable.
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
          // Code 2 reports that privileges could not be dropped. _Exit ends the child without
          // running exit handlers, and any code but 0 fails the parent's expectation.
          std::_Exit(2);
        }
        body();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace morvane::testing
