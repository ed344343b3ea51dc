#pragma once

#include <iosfwd>
#include <string>

#include "base/ui_text.h"

namespace CLI {
class App;
}

namespace morvane::cli {

/// The streams a run of the command line reads and writes (files in tests, std ones in main).
struct CliContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  int exit_code = 0;  ///< set by the subcommand that ran
  /// Puts the program's messages into the language of the person reading `err`; none: the
  /// program's own Japanese.
  Translator translate = {};
};

/// Runs morvane-cli with the given arguments; returns the process exit status
/// (0 done, 1 refused by the program, 2 bad usage, 3 `check` found a warning).
int RunCli(int argc, const char* const* argv, CliContext& context);

/// Each subcommand registers itself on the app; its callback sets context.exit_code.
void AddClassifyCommand(CLI::App& app, CliContext& context);
/// dump FILE [--all]: a .clt file as JSON.
void AddDumpCommand(CLI::App& app, CliContext& context);
/// convert IN OUT [--fields LIST] [--18b] [--vbam] [--long-codes gs|ar|raw] [--close-up]: open
/// and save a list as Open and Save As do, or as the text/CSV import and export do for
/// .txt/.text/.csv names, and as the peers' cheat files for .cht/.cheats names.
void AddConvertCommand(CLI::App& app, CliContext& context);
/// check IN [--long-codes gs|ar|raw]: what each code of a list does and what may be wrong
/// with it, as JSON; exit status 3 when there is a warning.
void AddCheckCommand(CLI::App& app, CliContext& context);
/// vba-to-gs, gs-to-vba, vba-to-ar3, ar3-to-vba [CODE...]: the code ciphers.
void AddCipherCommands(CLI::App& app, CliContext& context);
/// enter [--combined] [--comment TEXT] [--row N] [--into FILE] [--18b] [--close-up] [OUT]:
/// the code box entry over standard input; OUT saved as Save As does, else rows as JSON.
void AddEnterCommand(CLI::App& app, CliContext& context);
/// edit IN [OUT] [-e COMMAND]... [--json] [--18b] [--vbam] [--long-codes gs|ar|raw]
/// [--close-up]: grid commands run over a
/// list as the editor runs them; OUT saved as Save As does, else the result as JSON.
void AddEditCommand(CLI::App& app, CliContext& context);
/// steps --base ADDR [--step S] [--data D] [--data-step S] (--count N | --arrive ADDR): the
/// "+h" code generator; the generated codes one a line.
void AddStepsCommand(CLI::App& app, CliContext& context);
/// radix (--bin | --dec | --hex) VALUE: the radix window; the three fields as "bin", "dec" and
/// "hex" lines.
void AddRadixCommand(CLI::App& app, CliContext& context);

/// emu read [OUT] | write IN | results [...]: the running emulator's cheat list and search
/// results; `data_dir` is the top level's --data-dir (empty: the editor's program folder).
void AddEmuCommand(CLI::App& app, CliContext& context, const std::string& data_dir);

}  // namespace morvane::cli
