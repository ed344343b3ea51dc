#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"

namespace morvane::cli::testing {

/// What one in-process run of morvane-cli printed and returned.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

/// Runs morvane-cli with `arguments` (without the program name) and `input` as standard input;
/// `translate` puts the messages into a language, as main() does for the locale (none:
/// Japanese).
inline CliRun RunCliWith(std::vector<std::string> arguments, const std::string& input = "",
                         Translator translate = {}) {
  arguments.insert(arguments.begin(), "morvane-cli");
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CliContext context{in, out, err};
  context.translate = std::move(translate);
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), context);
  return {status, out.str(), err.str()};
}

}  // namespace morvane::cli::testing
