/*
 * Runs morvane-cli in process to check the classify subcommand's labels and the top-level argument
 * handling every subcommand shares: usage errors exit 2 with a single usage line on standard
 * error, top-level options may come before the subcommand, and --version prints the version.
 */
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
  // There is one label per argument, in order: an address:value code gives [Cheat], a 16-digit
  // code [  GS  ] and the empty string [-----].
  CliRun run = RunWith({"classify", "12345678:9a", "0123456789ABCDEF", ""});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[Cheat]\n[  GS  ]\n[-----]\n");
  EXPECT_EQ(run.err, "");
}

TEST(ClassifyCliTest, BadUsageExitsTwoWithAUsageLine) {
  // Both an empty command line and a classify with no codes are usage errors.
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"classify"}}) {
    CliRun run = RunWith(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("usage: morvane-cli", 0), 0u) << run.err;
  }
}

TEST(ClassifyCliTest, AnUnknownWordOrOptionBeforeTheSubcommandIsNamed) {
  const struct {
    std::vector<std::string> arguments;
    std::string named;
  } cases[] = {
      {{"bogus"}, "unknown subcommand \"bogus\""},
      {{"bogus", "classify", "1"}, "unknown subcommand \"bogus\""},
      {{"--data-dir", "classify", "bogus"}, "unknown subcommand \"bogus\""},
      {{"--data-dir=/tmp", "bogus"}, "unknown subcommand \"bogus\""},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--bogus=1", "classify", "1"}, "unknown option \"--bogus\""},
      {{"-x", "classify", "1"}, "unknown option \"-x\""},
  };
  // An unknown word is named as a subcommand even after --data-dir, because --data-dir takes the
  // following word, classify, as its value; an unknown option is named without its =value.
  for (const auto& c : cases) {
    CliRun run = RunWith(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "usage: morvane-cli ... (see --help): " + c.named +
                  "; the subcommands are classify, dump, convert, check, vba-to-gs, gs-to-vba, "
                  "vba-to-ar3, ar3-to-vba, enter, edit, steps, radix, emu\n")
        << c.arguments[0];
  }
}

TEST(ClassifyCliTest, TopLevelOptionsBeforeTheSubcommandAreTaken) {
  for (const auto& arguments : {std::vector<std::string>{"--data-dir", "/tmp", "classify", "1"},
                                std::vector<std::string>{"--data-dir=/tmp", "classify", "1"}}) {
    CliRun run = RunWith(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // The argument 1 gets the same label as the empty code.
    EXPECT_EQ(run.out, "[-----]\n");
  }
}

TEST(ClassifyCliTest, VersionExitsZero) {
  CliRun run = RunWith({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "morvane-cli 2.62\n");
}

}  // namespace
}  // namespace morvane::cli
