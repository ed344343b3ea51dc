#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace morvane::cli {

/// The streams a run of the command line reads and writes (files in tests, std ones in main).
struct CliContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  int exit_code = 0;  ///< set by the subcommand that ran
};

/// Runs morvane-cli with the given arguments; returns the process exit status
/// (0 done, 1 refused by the program, 2 bad usage).
int RunCli(int argc, const char* const* argv, CliContext& context);

/// Each subcommand registers itself on the app; its callback sets context.exit_code.
void AddClassifyCommand(CLI::App& app, CliContext& context);

}  // namespace morvane::cli
