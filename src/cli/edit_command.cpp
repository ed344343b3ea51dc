#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/edit_script.h"
#include "cli/list_io.h"
#include "cli/rows_json.h"

namespace morvane::cli {

namespace {

// One command a line; a line of blanks only counts as empty, and a CR before the line end
// (a file written on Windows) is no part of the command.
std::vector<std::string> CommandLines(std::istream& in) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void AddEditCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "edit", "Open IN, run grid commands over it as the editor does, then save OUT");
  struct Options {
    std::string in;
    std::string out;
    std::vector<std::string> commands;
    bool json = false;
    bool layout_18b = false;
    bool close_up = false;
    bool vbam = false;
    std::string long_codes;
  };
  auto options = std::make_shared<Options>();
  sub->add_option("IN", options->in,
                  "List to open, as Open does (.clt of VBA-M or either VBA layout, .cht, .cheats; "
                  ".txt/.text and .csv as the text/CSV import does)")
      ->required();
  sub->add_option("OUT", options->out,
                  "List to write as Save As does (.txt/.text, .csv, .cht and .cheats under "
                  "exactly that name); without it the result prints as JSON");
  // One word per -e, so that OUT after an -e stays OUT.
  sub->add_option("-e", options->commands,
                  "A command to run (repeatable, in order); without -e, one per input line")
      ->allow_extra_args(false);
  sub->add_flag("--json", options->json, "Print the result as JSON also when OUT is given");
  sub->add_flag("--18b", options->layout_18b, "Write the VBA 1.8b layout (8412 bytes)");
  sub->add_flag("--vbam", options->vbam, "Write a .clt OUT in VBA-M's layout");
  AddLongCodesOption(sub, options->long_codes);
  sub->add_flag("--close-up", options->close_up,
                "Close up blank rows between entries instead of refusing");
  sub->footer(
      "Commands: select T [B], copy, cut, paste, delete, copy-all, cut-all, delete-all,\n"
      "delete-blank-input, close-up, cut-close-up, delete-close-up, close-up-all, insert,\n"
      "move-up, move-down, select-all, copy-text, on, off, reverse, upper, lower, on-all,\n"
      "off-all, reverse-all, upper-all, lower-all, sort-up, sort-down, sort-all-up,\n"
      "sort-all-down, scope both|code|comment, fields mark,code,comment|none, search TEXT,\n"
      "replace TEXT NEW, replace-all TEXT NEW, undo, redo.");
  sub->callback([options, &context] {
    const std::vector<std::string> texts =
        options->commands.empty() ? CommandLines(context.in) : options->commands;
    // Every command is checked before the first runs, so a bad script changes nothing.
    std::vector<EditCommand> commands;
    for (const std::string& text : texts) {
      std::string error;
      std::optional<EditCommand> command = ParseEditCommand(text, error);
      if (!command) {
        context.err << "usage: morvane-cli edit ... (see --help): " << error << '\n';
        context.exit_code = 2;
        return;
      }
      commands.push_back(std::move(*command));
    }

    EditRun run;
    CliPrompter prompter(context.err, context.translate);
    std::vector<std::string> messages;
    // What opening IN shows belongs to the run's messages too.
    prompter.shown = &messages;
    prompter.choice = LongCodesChoice(options->long_codes);
    if (!LoadListFile(run.session, prompter, options->in)) {
      context.exit_code = LongCodesUsageError(context, prompter, "edit") ? 2 : 1;
      return;
    }
    // The state the editor is in right after opening the file, with a fresh config.cfg.
    run.session.doc.cursor = GridCursor{};
    run.state.search_scope = run.session.settings.search_scope;
    run.state.output = {run.session.settings.output_on_off, run.session.settings.output_code,
                        run.session.settings.output_comment};

    for (const EditCommand& command : commands) RunEditCommand(command, run, prompter);
    prompter.shown = nullptr;

    if (!options->out.empty()) {
      // A text or CSV OUT holds the fields the script's `fields` left on, as the menu's
      // check items govern both Copy to clipboard and the export in the editor.
      run.session.settings.output_on_off = run.state.output.mark;
      run.session.settings.output_code = run.state.output.code;
      run.session.settings.output_comment = run.state.output.comment;
      prompter.answer = options->close_up ? Answer::kYes : Answer::kNo;
      prompter.no_hint = "edit: --close-up answers Yes (closes up the blank rows)";
      if (!SaveListFile(run.session, prompter, options->out,
                        options->layout_18b ? CltLayout::k18b : CltLayout::kCurrent,
                        options->vbam)) {
        context.exit_code = 1;
        return;
      }
    }
    if (options->out.empty() || options->json) {
      context.out << DocumentJsonText(run.session.doc, messages, run.clipboard_text) << '\n';
    }
    context.exit_code = 0;
  });
}

}  // namespace morvane::cli
