#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace morvane::cli {

namespace {

// The top level takes only flags, so its first argument that is not one names the
// subcommand. Empty when there is none or when it names a known subcommand.
std::string UnknownSubcommand(const CLI::App& app, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--data-dir") {
      ++i;  // its folder is no subcommand
      continue;
    }
    if (argument.empty() || argument[0] == '-') continue;
    for (const CLI::App* sub : app.get_subcommands({})) {
      if (sub->check_name(argument)) return {};
    }
    return argument;
  }
  return {};
}

// "classify, dump, ..." in the order of --help.
std::string SubcommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* sub : app.get_subcommands({})) {
    names += (names.empty() ? "" : ", ") + sub->get_name();
  }
  return names;
}

}  // namespace

int RunCli(int argc, const char* const* argv, CliContext& context) {
  CLI::App app{"Morvane command line: cheat lists of VisualBoyAdvance", "morvane-cli"};
  app.set_version_flag("--version", std::string("morvane-cli ") + MORVANE_VERSION_TEXT);
  app.require_subcommand(1);
  std::string data_dir;
  app.add_option("--data-dir", data_dir,
                 "Folder of the program's files (VbaAddress.dat, VbaSearchAddress.dat); default: "
                 "the editor's program folder");
  AddClassifyCommand(app, context);
  AddDumpCommand(app, context);
  AddConvertCommand(app, context);
  AddCipherCommands(app, context);
  AddEnterCommand(app, context);
  AddEditCommand(app, context);
  AddStepsCommand(app, context);
  AddRadixCommand(app, context);
  AddEmuCommand(app, context, data_dir);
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
    // Said first: the parser alone would say that a subcommand is required, or blame the
    // word on a subcommand named after it.
    if (const std::string unknown = UnknownSubcommand(app, argc, argv); !unknown.empty()) {
      context.err << "usage: morvane-cli ... (see --help): unknown subcommand \"" << unknown
                  << "\"; the subcommands are " << SubcommandNames(app) << '\n';
      return 2;
    }
    context.err << "usage: "
                << (failed == &app ? "morvane-cli" : "morvane-cli " + failed->get_name())
                << " ... (see --help): " << e.what() << '\n';
    return 2;
  }
  return context.exit_code;
}

}  // namespace morvane::cli
