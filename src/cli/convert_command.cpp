#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/list_io.h"

namespace morvane::cli {

void AddConvertCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "convert", "Open IN (.clt of either layout) and save it as OUT as Save As does");
  struct Options {
    std::string in;
    std::string out;
    bool layout_18b = false;
    bool close_up = false;
  };
  auto options = std::make_shared<Options>();
  sub->add_option("IN", options->in, "Cheat list to read")->required();
  sub->add_option("OUT", options->out, "Cheat list to write (\".clt\" is added when missing)")
      ->required();
  sub->add_flag("--18b", options->layout_18b, "Write the VBA 1.8b layout (8412 bytes)");
  sub->add_flag("--close-up", options->close_up,
                "Close up blank rows between entries instead of refusing");
  sub->callback([options, &context] {
    Session session;
    CliPrompter prompter(context.err);
    prompter.answer = options->close_up ? Answer::kYes : Answer::kNo;
    const bool done = LoadListFile(session, prompter, options->in) &&
                      SaveListFile(session, prompter, options->out,
                                   options->layout_18b ? CltLayout::k18b : CltLayout::kCurrent);
    context.exit_code = done ? 0 : 1;
  });
}

}  // namespace morvane::cli
