#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace morvane::cli {

int RunCli(int argc, const char* const* argv, CliContext& context) {
  CLI::App app{"Morvane command line: cheat lists of VisualBoyAdvance", "morvane-cli"};
  app.set_version_flag("--version", std::string("morvane-cli ") + MORVANE_VERSION_TEXT);
  app.require_subcommand(1);
  AddClassifyCommand(app, context);
  AddDumpCommand(app, context);
  AddConvertCommand(app, context);
  AddCipherCommands(app, context);
  AddEnterCommand(app, context);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    context.out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    context.out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    context.out << e.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    const CLI::App* failed = &app;
    for (const CLI::App* sub : app.get_subcommands()) failed = sub;
    context.err << "usage: " << (failed == &app ? "morvane-cli" : "morvane-cli " + failed->get_name())
                << " ... (see --help): " << e.what() << '\n';
    return 2;
  }
  return context.exit_code;
}

}  // namespace morvane::cli
