/*
 * Adds the `enter` subcommand, which reads all of standard input as the code box's text and enters
 * it into a document, either empty or opened from --into, starting at --row. It then prints the
 * rows as JSON or saves them to OUT. The options live in a shared_ptr struct so the callback,
 * which runs after parsing, can read them, and comment_option is kept to tell whether --comment
 * was given at all. One prompter carries the messages to context.err and gives the single save
 * answer.
 */
#include <CLI/CLI.hpp>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/session.h"
#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/list_io.h"
#include "cli/rows_json.h"
#include "codes/code_box_entry.h"

namespace morvane::cli {

void AddEnterCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "enter", "Enter the codes read from standard input as the code box does, then save OUT");
  struct Options {
    bool combined = false;
    std::string comment;
    int row = 1;
    std::string into;
    bool layout_18b = false;
    bool close_up = false;
    std::string out;
  };
  auto options = std::make_shared<Options>();
  sub->add_flag("--combined", options->combined,
                "Codes and comments mixed in the text (default: one code a line)");
  const CLI::Option* comment_option =
      sub->add_option("--comment", options->comment, "The comment of every code (one code a line)");
  sub->add_option("--row", options->row, "Selected row the entries start from (1-100)")
      ->check(CLI::Range(1, kMaxRows));
  sub->add_option("--into", options->into, "Cheat list (.clt) to enter into, opened as Open does");
  sub->add_flag("--18b", options->layout_18b, "Write the VBA 1.8b layout (8412 bytes)");
  sub->add_flag("--close-up", options->close_up,
                "Close up blank rows between entries instead of refusing");
  sub->add_option("OUT", options->out,
                  "Cheat list to write as Save As does; without it the rows print as JSON");
  sub->callback([options, comment_option, &context] {
    // Combined entry takes each code's comment from the text, as the code box does.
    if (options->combined && comment_option->count() > 0) {
      // This is only a warning: the entry still goes on.
      context.err << "enter: --comment has no effect with --combined\n";
    }
    Session session;
    CliPrompter prompter(context.err, context.translate);
    if (!options->into.empty() && !LoadListFile(session, prompter, options->into)) {
      context.exit_code = 1;
      return;
    }
    // The whole stream is read at once and converted from UTF-8 to code page 932 before entry, as
    // the comment is.
    const std::string box = Utf8ToCp932(
        std::string(std::istreambuf_iterator<char>(context.in), std::istreambuf_iterator<char>()));
    Document& doc = session.doc;
    // All three cursor fields get the same row, a one-row selection at --row, so the entries start
    // there.
    doc.cursor.row = doc.cursor.top = doc.cursor.bottom = options->row;
    const CodeEntryResult result =
        EnterCodeBox(doc, box, Utf8ToCp932(options->comment),
                     options->combined ? EntryMode::kCombined : EntryMode::kDivided, prompter);
    // A message that stopped the entry before anything was placed leaves nothing to write.
    if (result.outcome != CodeEntryOutcome::kPlaced && result.placed == 0) {
      context.exit_code = 1;
      return;
    }
    if (options->out.empty()) {
      // Only the rows are printed, not the whole document JSON; replace turns bytes that are not
      // valid UTF-8 into the replacement character instead of throwing.
      context.out << nlohmann::ordered_json{{"rows", RowsJson(doc.list)}}.dump(
                         2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
      context.exit_code = 0;
      return;
    }
    // Without --close-up the answer is No.
    prompter.answer = options->close_up ? Answer::kYes : Answer::kNo;
    // Saving asks one question only: whether to close up blank rows between the entries.
    prompter.no_hint = "enter: --close-up answers Yes (closes up the blank rows)";
    const bool saved = SaveListFile(session, prompter, options->out,
                                    options->layout_18b ? CltLayout::k18b : CltLayout::kCurrent);
    context.exit_code = saved ? 0 : 1;
  });
}

}  // namespace morvane::cli
