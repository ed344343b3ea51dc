#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "base/prompter.h"
#include "editing/grid_state.h"

namespace morvane::cli {

/// What a run of `morvane-cli edit` works on besides the prompter: the session holding the
/// list opened from IN, the grid state, the row clipboard, and the last text Copy to
/// clipboard handed to the system clipboard (code page 932; none until the first).
struct EditRun {
  Session session;
  GridState state;
  RowClipboard clipboard;
  std::optional<std::string> clipboard_text;
};

/// Runs one command of the `edit` language over a run; what it hands back goes to the view.
using EditHandler = GridCommandResult (*)(EditRun& run, Prompter& prompter,
                                          const std::vector<std::string>& arguments);

/// One `edit` command, checked and ready to run.
struct EditCommand {
  EditHandler handler = nullptr;
  std::vector<std::string> arguments;  ///< UTF-8, as written
};

/// The text output options a fields list names: "none" (all off), or a comma list of
/// "mark", "code" and "comment" (those on, the rest off). Nothing for any other word.
std::optional<TextOutputOptions> ParseOutputFields(const std::string& word);
/// Why `word` is no fields list, as a usage error says it; empty when it is one.
std::string OutputFieldsError(const std::string& word);

/// Parses one command (split as SplitCommandWords does) against the command table: a known
/// name, the number of arguments it takes, rows within 1..100 and top <= bottom, a known
/// scope or field list. On a usage error, nullopt with `error` saying what is wrong.
std::optional<EditCommand> ParseEditCommand(std::string_view text, std::string& error);

/// Runs a parsed command exactly as the editor's menu item of the same meaning runs it:
/// messages through `prompter`, undo recordings and all. Keeps the system clipboard text.
void RunEditCommand(const EditCommand& command, EditRun& run, Prompter& prompter);

}  // namespace morvane::cli
