/*
 * Adds the "check" subcommand: it loads IN into a Session through a prompter whose long-codes
 * choice comes from the option, turns each row verdict from ListVerdicts into a JSON object and
 * each list warning into a word, and prints both arrays together. Any row or list warning makes
 * the exit status 3; a failed load gives 2 when it is a long-codes usage error and 1 otherwise.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/session.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/list_io.h"
#include "cli/rows_json.h"
#include "codes/code_doctor.h"

namespace morvane::cli {

namespace {

// An empty text prints as null rather than as "".
nlohmann::ordered_json TextOrNull(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

// A row as `edit` prints it, after its number and before the doctor's fields.
nlohmann::ordered_json VerdictJson(const CheatList& list, const RowVerdict& row) {
  // Setting "row" first keeps it first, since ordered_json keeps insertion order.
  nlohmann::ordered_json out = {{"row", row.row}};
  out.update(RowJson(list.Row(row.row), true));
  const CodeVerdict& verdict = row.verdict;
  out["family"] = FamilyWord(verdict.family);
  out["plain"] = verdict.plain;
  out["kind"] = KindWord(verdict.kind);
  out["address"] = TextOrNull(AddressText(verdict));
  // A width of 0 prints as null.
  out["width"] =
      verdict.width == 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(verdict.width);
  out["value"] = TextOrNull(ValueText(verdict));
  out["region"] = RegionWord(verdict.region);
  out["likely"] = FamilyWord(verdict.likely);
  nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
  for (CodeWarning warning : verdict.warnings) warnings.push_back(WarningWord(warning));
  out["warnings"] = warnings;
  return out;
}

}  // namespace

void AddCheckCommand(CLI::App& app, CliContext& context) {
  auto* sub = app.add_subcommand(
      "check",
      "Say what each code of IN does, for which device, and what may be wrong with it, as "
      "JSON; exit status 3 when a row or the list has a warning");
  struct Options {
    std::string in;
    std::string long_codes;
  };
  // Shared so that the callback, which runs after this function returns, still owns the options
  // the parser fills in.
  auto options = std::make_shared<Options>();
  sub->add_option("IN", options->in,
                  "List to read, as convert reads it (.clt, .cht, .cheats, .txt, .text or .csv)")
      ->required();
  AddLongCodesOption(sub, options->long_codes);
  sub->callback([options, &context] {
    Session session;
    CliPrompter prompter(context.err, context.translate);
    prompter.choice = LongCodesChoice(options->long_codes);
    if (!LoadListFile(session, prompter, options->in)) {
      context.exit_code = LongCodesUsageError(context, prompter, "check") ? 2 : 1;
      return;
    }
    const CheatList& list = session.doc.list;
    nlohmann::ordered_json out;
    out["rows"] = nlohmann::ordered_json::array();
    bool warned = false;
    for (const RowVerdict& row : ListVerdicts(list)) {
      // Set by the first row with any warning; the rows after it are still printed.
      warned = warned || !row.verdict.warnings.empty();
      out["rows"].push_back(VerdictJson(list, row));
    }
    out["warnings"] = nlohmann::ordered_json::array();
    for (ListWarning warning : ListWarningsOf(list)) {
      warned = true;
      out["warnings"].push_back(ListWarningWord(warning));
    }
    // Indent of 2; invalid UTF-8 in texts is replaced rather than making dump throw.
    context.out << out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                << '\n';
    context.exit_code = warned ? 3 : 0;
  });
}

}  // namespace morvane::cli
