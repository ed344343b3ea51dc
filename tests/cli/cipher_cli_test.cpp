#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace morvane::cli {
namespace {

using testing::CliRun;
using testing::RunCliWith;

TEST(CipherCliTest, AnArgumentThatIsNoCodeIsRefused) {
  struct Case {
    std::vector<std::string> arguments;
    std::string refused;
  };
  const Case cases[] = {
      {{"gs-to-vba", "zz"}, "zz"},
      {{"vba-to-gs", "02000000:12", "０２０００００:12"}, "０２０００００:12"},
      {{"ar3-to-vba", ""}, ""},
      {{"vba-to-ar3", " : "}, " : "},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.arguments);
    EXPECT_EQ(run.status, 1) << c.refused;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.arguments[0] + ": not a code: \"" + c.refused + "\"\n");
  }
  // Standard input keeps one output line per line, empty for a line that is no code.
  const CliRun piped = RunCliWith({"gs-to-vba"}, "zz\nA9873144203A53CE\n");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "\n120048E0:0000270F\n");
}

}  // namespace
}  // namespace morvane::cli
