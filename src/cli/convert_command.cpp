/*
 * Registers the `convert` subcommand, which opens one list file and saves it under another name,
 * the format of each chosen by its name's ending. The options sit in a shared_ptr so that the
 * callback, which runs after parsing, still reads the values CLI11 wrote into them. The callback
 * builds a fresh Session and copies the --fields choice into its output settings. It then prepares
 * a CliPrompter whose preset answers stand in for the editor's dialogs, and loads then saves
 * through that same prompter.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/edit_script.h"
#include "cli/list_io.h"

namespace morvane::cli {

void AddConvertCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "convert",
      "Open IN and save it as OUT, each by its name's ending (any case): .txt/.text and .csv as "
      "the text and CSV export and import do, .cht as RetroArch's and .cheats as mGBA's cheat "
      "file, any other name as a .clt file as Open and Save As do");
  struct Options {
    std::string in;
    std::string out;
    std::string fields = "mark,code,comment";
    bool layout_18b = false;
    bool close_up = false;
    bool vbam = false;
    std::string long_codes;
  };
  auto options = std::make_shared<Options>();
  sub->add_option("IN", options->in,
                  "List to read (.clt of VBA-M or either VBA layout, .cht, .cheats, .txt, .text "
                  "or .csv)")
      ->required();
  sub->add_option("OUT", options->out,
                  "List to write: .txt/.text, .csv, .cht or .cheats exactly as named, else a .clt "
                  "(\".clt\" is added when missing)")
      ->required();
  sub->add_option("--fields", options->fields,
                  "What a text or CSV OUT holds: a comma list of mark, code and comment, or "
                  "none (default: all three)")
      ->check(CLI::Validator([](std::string& word) { return OutputFieldsError(word); }, "LIST",
                             "fields list"));
  sub->add_flag("--18b", options->layout_18b, "Write the VBA 1.8b layout (8412 bytes)");
  sub->add_flag("--vbam", options->vbam, "Write a .clt OUT in VBA-M's layout");
  AddLongCodesOption(sub, options->long_codes);
  sub->add_flag("--close-up", options->close_up,
                "Close up blank rows between entries instead of refusing");
  sub->callback([options, &context] {
    Session session;
    // The option's validator has already refused any list ParseOutputFields cannot read, and the
    // default covers an omitted --fields, so the optional holds a value here.
    const TextOutputOptions fields = *ParseOutputFields(options->fields);
    session.settings.output_on_off = fields.mark;
    session.settings.output_code = fields.code;
    session.settings.output_comment = fields.comment;
    CliPrompter prompter(context.err, context.translate);
    // Every Yes/No question, such as whether to close up blank rows between entries, gets Yes only
    // under --close-up; otherwise it gets No and the operation refuses.
    prompter.answer = options->close_up ? Answer::kYes : Answer::kNo;
    // The --long-codes word, through LongCodesChoice, is how a question of choices asked while
    // loading gets its answer.
    prompter.choice = LongCodesChoice(options->long_codes);
    if (!LoadListFile(session, prompter, options->in)) {
      // A failed load is a usage error (2) when LongCodesUsageError says it came from the
      // long-codes question, and otherwise a refusal (1).
      context.exit_code = LongCodesUsageError(context, prompter, "convert") ? 2 : 1;
      return;
    }
    const bool done =
        SaveListFile(session, prompter, options->out,
                     options->layout_18b ? CltLayout::k18b : CltLayout::kCurrent, options->vbam);
    context.exit_code = done ? 0 : 1;
  });
}

}  // namespace morvane::cli
