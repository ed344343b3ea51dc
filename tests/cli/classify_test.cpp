#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_run.h"

namespace morvane::cli {
namespace {

using testing::CliRun;

CliRun RunWith(const std::vector<std::string>& arguments) { return testing::RunCliWith(arguments); }

TEST(ClassifyCliTest, PrintsOneLabelPerCode) {
  CliRun run = RunWith({"classify", "12345678:9a", "0123456789ABCDEF", ""});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[Cheat]\n[  GS  ]\n[-----]\n");
  EXPECT_EQ(run.err, "");
}

TEST(ClassifyCliTest, BadUsageExitsTwoWithAUsageLine) {
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"classify"}}) {
    CliRun run = RunWith(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("usage: morvane-cli", 0), 0u) << run.err;
  }
}

TEST(ClassifyCliTest, AnUnknownSubcommandIsNamed) {
  for (const auto& arguments :
       {std::vector<std::string>{"bogus"}, std::vector<std::string>{"bogus", "classify", "1"}}) {
    CliRun run = RunWith(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "usage: morvane-cli ... (see --help): unknown subcommand \"bogus\"; the subcommands "
              "are classify, dump, convert, vba-to-gs, gs-to-vba, vba-to-ar3, ar3-to-vba, enter, "
              "edit, steps, radix, emu\n");
  }
}

TEST(ClassifyCliTest, VersionExitsZero) {
  CliRun run = RunWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "morvane-cli 2.62\n");
}

}  // namespace
}  // namespace morvane::cli
