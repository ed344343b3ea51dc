/*
 * Adds the `emu` subcommand and its three children, read, write and results, each of which works
 * on the running emulator through a LinuxProcessSystem and reports through the shared CliContext's
 * streams and exit_code. Each child keeps its options in a struct held by shared_ptr, because its
 * callback runs after the Add function has returned. The callback also captures context and
 * data_dir by reference, so both must outlive parsing. read and write build a Session whose
 * program folder comes from ProgramFolder and call the app-layer read or write, and results starts
 * a search acquisition that either hands back results or leads to a memory scan.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/emulator_commands.h"
#include "app/program_folder.h"
#include "app/search_commands.h"
#include "base/text_encoding.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "cli/list_io.h"
#include "cli/rows_json.h"
#include "emulator/linux_process_system.h"
#include "emulator/memory_scan.h"

namespace morvane::cli {

namespace {

// The program folder as the editor finds it, or the --data-dir folder.
std::filesystem::path ProgramFolder(const std::string& data_dir) {
  // An empty --data-dir means no override: nullopt lets ResolveThisProgramFolder find the folder
  // itself.
  return ResolveThisProgramFolder(
      data_dir.empty() ? std::nullopt : std::optional<std::filesystem::path>(data_dir));
}

// The exit status of an emulator command that did not get its work done, with the line that
// says why when the command itself showed nothing.
int Failure(EmulatorOutcome outcome, std::string_view command, std::ostream& err) {
  // Any outcome other than these two writes nothing here and still gives status 1.
  if (outcome == EmulatorOutcome::kNotFound) {
    err << "emu " << command << ": no running VisualBoyAdvance was found\n";
  } else if (outcome == EmulatorOutcome::kNotRead) {
    err << "emu " << command << ": the emulator's cheat list could not be read\n";
  }
  return 1;
}

void AddRead(CLI::App& emu, CliContext& context, const std::string& data_dir) {
  auto* sub = emu.add_subcommand(
      "read", "Read the running emulator's cheat list, as the editor's read command does");
  struct Options {
    std::string out;
    bool layout_18b = false;
  };
  // Shared so the fields CLI11 fills during parsing are still alive when the callback runs after
  // AddRead has returned.
  auto options = std::make_shared<Options>();
  sub->add_option("OUT", options->out,
                  "List to write, as convert writes it; without it the list prints as the JSON "
                  "of edit");
  sub->add_flag("--18b", options->layout_18b, "Write a .clt OUT in the VBA 1.8b layout");
  sub->callback([options, &context, &data_dir] {
    Session session;
    session.program_folder = ProgramFolder(data_dir);
    CliPrompter prompter(context.err, context.translate);
    LinuxProcessSystem system;
    const EmulatorOutcome outcome = ReadFromEmulator(session, system, prompter);
    if (outcome != EmulatorOutcome::kDone) {
      context.exit_code = Failure(outcome, "read", context.err);
      return;
    }
    // SaveListFile picks the written format from OUT's ending, so --18b only matters when OUT is
    // saved as a .clt.
    if (!options->out.empty()) {
      context.exit_code = SaveListFile(session, prompter, options->out,
                                       options->layout_18b ? CltLayout::k18b : CltLayout::kCurrent)
                              ? 0
                              : 1;
      return;
    }
    // Without OUT the list prints with no messages and a null clipboard.
    context.out << DocumentJsonText(session.doc, {}, std::nullopt) << '\n';
    context.exit_code = 0;
  });
}

void AddWrite(CLI::App& emu, CliContext& context, const std::string& data_dir) {
  auto* sub = emu.add_subcommand(
      "write", "Write a list into the running emulator, as the editor's write command does");
  struct Options {
    std::string in;
    bool close_up = false;
  };
  auto options = std::make_shared<Options>();
  sub->add_option("IN", options->in, "List to write, opened as convert opens it")->required();
  sub->add_flag("--close-up", options->close_up,
                "Close up blank rows between entries instead of refusing");
  sub->callback([options, &context, &data_dir] {
    Session session;
    session.program_folder = ProgramFolder(data_dir);
    CliPrompter prompter(context.err, context.translate);
    if (!LoadListFile(session, prompter, options->in)) {
      context.exit_code = 1;
      return;
    }
    // WriteToEmulator may ask whether to close up blank rows; the flag fixes that answer before
    // the call, and the hint names the flag.
    prompter.answer = options->close_up ? Answer::kYes : Answer::kNo;
    prompter.no_hint = "emu write: --close-up answers Yes (closes up the blank rows)";
    LinuxProcessSystem system;
    const EmulatorOutcome outcome = WriteToEmulator(session, system, prompter);
    context.exit_code =
        outcome == EmulatorOutcome::kDone ? 0 : Failure(outcome, "write", context.err);
  });
}

void AddResults(CLI::App& emu, CliContext& context, const std::string& data_dir) {
  auto* sub = emu.add_subcommand(
      "results",
      "Fetch the result list of the emulator's own cheat search, as the search-result "
      "assistant does (VbaSearchAddress.dat in the program folder)");
  struct Options {
    bool simple = false;
    bool scan = false;
    // These bounds stay text here; they go to StartSearchAcquisition in code page 932, which
    // refuses a bad number with a message.
    std::string start = "1100000";
    std::string end = "6800000";
    std::string data = "old";
  };
  auto options = std::make_shared<Options>();
  auto* simple = sub->add_flag("--simple", options->simple,
                               "Read the list at the address the table gives (簡易)");
  sub->add_flag("--scan", options->scan, "Scan memory for result records (探索; the default)")
      ->excludes(simple);
  sub->add_option("--start", options->start, "Start of the scan, hexadecimal (default 1100000)");
  sub->add_option("--end", options->end, "End of the scan, hexadecimal (default 6800000)");
  sub->add_option("--data", options->data,
                  "What follows the colon: old, new, or any other text as the value itself "
                  "(default old)");
  sub->callback([options, &context, &data_dir] {
    CliPrompter prompter(context.err, context.translate);
    std::vector<std::string> shown;
    // Every message the prompter shows lands in this local vector, and whether it is empty decides
    // the exit status below.
    prompter.shown = &shown;
    LinuxProcessSystem system;
    const AcquisitionStart start = StartSearchAcquisition(
        ProgramFolder(data_dir), options->simple ? SearchMethod::kSimple : SearchMethod::kScan,
        Utf8ToCp932(options->start), Utf8ToCp932(options->end), system, prompter);
    std::vector<SearchResult> results;
    if (start.results) {
      results = *start.results;
    } else if (start.scan) {
      // The flag is const false and is never set, so the scan always runs over its whole range.
      const std::atomic<bool> stop = false;
      results = ResultsOfRecords(
          ScanSearchRecords(system, start.scan->pid, start.scan->start, start.scan->end, stop));
    }
    // Any --data besides "old" or "new" is kSpecified, and the same text becomes the value after
    // the colon; for example, --data 00FF selects kSpecified with "00FF".
    const DataPart part = options->data == "old"   ? DataPart::kOld
                          : options->data == "new" ? DataPart::kNew
                                                   : DataPart::kSpecified;
    for (const std::string& line : ResultLines(results, part, Utf8ToCp932(options->data))) {
      context.out << Cp932ToUtf8(line) << '\n';
    }
    // A message shown means the acquisition was refused (missing table, a bad number, access).
    context.exit_code = shown.empty() ? 0 : 1;
  });
}

}  // namespace

void AddEmuCommand(CLI::App& app, CliContext& context, const std::string& data_dir) {
  auto* emu = app.add_subcommand(
      "emu", "The running emulator (VisualBoyAdvance under Wine): read, write, results");
  // With this, `emu` given alone, without read, write or results, is a usage error.
  emu->require_subcommand(1);
  AddRead(*emu, context, data_dir);
  AddWrite(*emu, context, data_dir);
  AddResults(*emu, context, data_dir);
}

}  // namespace morvane::cli
