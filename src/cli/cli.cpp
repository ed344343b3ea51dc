#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace morvane::cli {

namespace {

// What is wrong before the subcommand, if anything: an option the top level does not have,
// or a first word that names no subcommand. The parser alone would only say that a
// subcommand is required, or blame the word on a subcommand named after it.
std::string UnknownBeforeSubcommand(const CLI::App& app, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!argument.empty() && argument[0] == '-') {
      const std::string name = argument.substr(0, argument.find('='));
      const CLI::Option* option = app.get_option_no_throw(name);
      if (option == nullptr) return "unknown option \"" + name + "\"";
      // An option's value follows it unless given after '='.
      if (option->get_expected_min() > 0 && name.size() == argument.size()) ++i;
      continue;
    }
    for (const CLI::App* sub : app.get_subcommands({})) {
      if (sub->check_name(argument)) return {};
    }
    return "unknown subcommand \"" + argument + "\"";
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
  AddCheckCommand(app, context);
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
  } catch (const CLI::CallForVersion& e) {
    context.out << e.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    const CLI::App* failed = &app;
    for (const CLI::App* sub : app.get_subcommands()) failed = sub;
    if (const std::string unknown = UnknownBeforeSubcommand(app, argc, argv); !unknown.empty()) {
      context.err << "usage: morvane-cli ... (see --help): " << unknown << "; the subcommands are "
                  << SubcommandNames(app) << '\n';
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
