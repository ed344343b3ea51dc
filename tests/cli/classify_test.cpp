#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace morvane::cli {
namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunWith(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "morvane-cli");
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CliContext context{in, out, err};
  const int status = RunCli(static_cast<int>(arguments.size()), arguments.data(), context);
  return {status, out.str(), err.str()};
}

TEST(ClassifyCliTest, PrintsOneLabelPerCode) {
  CliRun run = RunWith({"classify", "12345678:9a", "0123456789ABCDEF", ""});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[Cheat]\n[  GS  ]\n[-----]\n");
  EXPECT_EQ(run.err, "");
}

TEST(ClassifyCliTest, BadUsageExitsTwoWithAUsageLine) {
  for (const auto& arguments : {std::vector<const char*>{}, std::vector<const char*>{"classify"}}) {
    CliRun run = RunWith(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("usage: morvane-cli", 0), 0u) << run.err;
  }
}

TEST(ClassifyCliTest, VersionExitsZero) {
  CliRun run = RunWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "morvane-cli 2.62\n");
}

}  // namespace
}  // namespace morvane::cli
