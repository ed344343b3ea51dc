/*
 * Turns one line of the edit script into a checked command and runs it against an EditRun.
 * kCommands is the whole command language: each entry gives a name, how many words it takes, an
 * optional check of those words, and the handler that carries it out. ParseEditCommand splits the
 * line, looks up the name, and checks both the word count and the words themselves. A handler can
 * therefore dereference its parsed arguments without checking again. RunEditCommand calls the
 * handler with the run's session, clipboard and grid state, and keeps any text a command put on
 * the clipboard.
 */
#include "cli/edit_script.h"

#include <array>
#include <charconv>

#include "base/text_encoding.h"
#include "cli/edit_words.h"
#include "editing/clipboard_text.h"
#include "editing/current_cell.h"
#include "editing/row_commands.h"
#include "editing/search_replace.h"
#include "editing/sort_rows.h"
#include "editing/state_commands.h"

namespace morvane::cli {

namespace {

using Arguments = std::vector<std::string>;
// Checks a command's arguments beyond their number; empty when they are fine.
using ArgumentCheck = std::string (*)(const Arguments& arguments);

// One row of the command table; min_arguments and max_arguments bound the number of words after
// the name.
struct CommandEntry {
  std::string_view name;
  std::size_t min_arguments;
  std::size_t max_arguments;
  ArgumentCheck check;  // nullptr: any words will do
  EditHandler handler;
};

// Accepts only a whole decimal number from 1 to kMaxRows. "7" gives 7, while "7x", "+7", " 7",
// "0", "-3" or a number too big for int give nothing.
std::optional<int> ParseRow(const std::string& word) {
  int row = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, row);
  if (word.empty() || ec != std::errc{} || ptr != end || row < 1 || row > kMaxRows) {
    return std::nullopt;
  }
  return row;
}

std::optional<SearchScope> ParseScope(const std::string& word) {
  if (word == "both") return SearchScope::kCodeAndComment;
  if (word == "code") return SearchScope::kCode;
  if (word == "comment") return SearchScope::kComment;
  return std::nullopt;
}

std::string CheckSelect(const Arguments& arguments) {
  for (const std::string& word : arguments) {
    if (!ParseRow(word)) return "row \"" + word + "\" is not a row number 1-100";
  }
  // Both words already passed ParseRow in the loop above, so these dereferences hold. For example,
  // "select 9 4" is refused because the bottom row 4 is above the top row 9.
  if (arguments.size() == 2 && *ParseRow(arguments[1]) < *ParseRow(arguments[0])) {
    return "the bottom row " + arguments[1] + " is above the top row " + arguments[0];
  }
  return {};
}

std::string CheckScope(const Arguments& arguments) {
  return ParseScope(arguments[0]) ? std::string()
                                  : "scope \"" + arguments[0] + "\" is not both, code or comment";
}

std::string CheckFields(const Arguments& arguments) { return OutputFieldsError(arguments[0]); }

GridCommandResult Select(EditRun& run, Prompter&, const Arguments& arguments) {
  // CheckSelect has approved the words, so the optionals hold values. A single word selects one
  // row: "select 5" selects rows 5 to 5.
  const int top = *ParseRow(arguments[0]);
  const int bottom = arguments.size() == 2 ? *ParseRow(arguments[1]) : top;
  SelectRows(run.session.doc, run.state, top, bottom);
  return {};
}

// Adapts an editing function that takes the document, clipboard, grid state and prompter to the
// handler shape, so each table entry names only that function. The arguments go unused because
// these commands take none.
template <GridCommandResult (*Command)(Document&, RowClipboard&, GridState&, Prompter&)>
GridCommandResult RowCommand(EditRun& run, Prompter& prompter, const Arguments&) {
  return Command(run.session.doc, run.clipboard, run.state, prompter);
}

// Adapts a command that needs only the document, leaving the clipboard and grid state as they are.
template <GridCommandResult (*Command)(Document&)>
GridCommandResult StateCommand(EditRun& run, Prompter&, const Arguments&) {
  return Command(run.session.doc);
}

template <SortDirection kDirection>
GridCommandResult SortSelection(EditRun& run, Prompter&, const Arguments&) {
  return SortRows(run.session.doc, kDirection);
}

// Sorting all rows also receives the grid state, which sorting the selection does not.
template <SortDirection kDirection>
GridCommandResult SortAll(EditRun& run, Prompter&, const Arguments&) {
  return SortAllRows(run.session.doc, run.state, kDirection);
}

GridCommandResult SetScope(EditRun& run, Prompter&, const Arguments& arguments) {
  // CheckScope has approved the word, so the optional holds a value.
  run.state.search_scope = *ParseScope(arguments[0]);
  return {};
}

GridCommandResult SetFields(EditRun& run, Prompter&, const Arguments& arguments) {
  // CheckFields has approved the word, so the optional holds a value.
  run.state.output = *ParseOutputFields(arguments[0]);
  return {};
}

GridCommandResult SearchText(EditRun& run, Prompter& prompter, const Arguments& arguments) {
  // The search box holds CP932 like the document's text, so the UTF-8 argument is converted before
  // searching.
  run.state.search_text = Utf8ToCp932(arguments[0]);
  return Search(run.session.doc, run.state, prompter);
}

// Both boxes are filled before either Replace command runs, as a user types them.
void FillReplaceBoxes(EditRun& run, const Arguments& arguments) {
  run.state.search_text = Utf8ToCp932(arguments[0]);
  run.state.replace_text = Utf8ToCp932(arguments[1]);
}

GridCommandResult ReplaceText(EditRun& run, Prompter& prompter, const Arguments& arguments) {
  FillReplaceBoxes(run, arguments);
  return Replace(run.session.doc, run.state, prompter);
}

GridCommandResult ReplaceAllText(EditRun& run, Prompter& prompter, const Arguments& arguments) {
  FillReplaceBoxes(run, arguments);
  return ReplaceAll(run.session.doc, run.state, prompter);
}

GridCommandResult UndoStep(EditRun& run, Prompter&, const Arguments&) {
  // Undo and Redo give no result, so the step returns an empty one and the run's clipboard text
  // stays as it was.
  Undo(run.session.doc);
  return {};
}

GridCommandResult RedoStep(EditRun& run, Prompter&, const Arguments&) {
  Redo(run.session.doc);
  return {};
}

constexpr SortDirection kUp = SortDirection::kUp;
constexpr SortDirection kDown = SortDirection::kDown;

// The command language: each name with the number of words it takes and its handler.
constexpr std::array kCommands = {
    CommandEntry{"select", 1, 2, CheckSelect, Select},
    CommandEntry{"copy", 0, 0, nullptr, RowCommand<CopyRows>},
    CommandEntry{"cut", 0, 0, nullptr, RowCommand<CutRows>},
    CommandEntry{"paste", 0, 0, nullptr, RowCommand<PasteRows>},
    CommandEntry{"delete", 0, 0, nullptr, RowCommand<DeleteRows>},
    CommandEntry{"copy-all", 0, 0, nullptr, RowCommand<CopyAllRows>},
    CommandEntry{"cut-all", 0, 0, nullptr, RowCommand<CutAllRows>},
    CommandEntry{"delete-all", 0, 0, nullptr, RowCommand<DeleteAllRows>},
    CommandEntry{"delete-blank-input", 0, 0, nullptr, RowCommand<DeleteBlankInputRows>},
    CommandEntry{"close-up", 0, 0, nullptr, RowCommand<CloseUpBlankRows>},
    CommandEntry{"cut-close-up", 0, 0, nullptr, RowCommand<CutAndCloseUp>},
    CommandEntry{"delete-close-up", 0, 0, nullptr, RowCommand<DeleteAndCloseUp>},
    CommandEntry{"close-up-all", 0, 0, nullptr, RowCommand<CloseUpAllBlankRows>},
    CommandEntry{"insert", 0, 0, nullptr, RowCommand<InsertBlankRows>},
    CommandEntry{"move-up", 0, 0, nullptr, RowCommand<MoveRowsUp>},
    CommandEntry{"move-down", 0, 0, nullptr, RowCommand<MoveRowsDown>},
    CommandEntry{"select-all", 0, 0, nullptr, RowCommand<SelectAllRows>},
    CommandEntry{"copy-text", 0, 0, nullptr, RowCommand<CopyToClipboard>},
    CommandEntry{"on", 0, 0, nullptr, StateCommand<EnableRows>},
    CommandEntry{"off", 0, 0, nullptr, StateCommand<DisableRows>},
    CommandEntry{"reverse", 0, 0, nullptr, StateCommand<ReverseRows>},
    CommandEntry{"upper", 0, 0, nullptr, StateCommand<CodesToUpperCase>},
    CommandEntry{"lower", 0, 0, nullptr, StateCommand<CodesToLowerCase>},
    CommandEntry{"on-all", 0, 0, nullptr, StateCommand<EnableAllRows>},
    CommandEntry{"off-all", 0, 0, nullptr, StateCommand<DisableAllRows>},
    CommandEntry{"reverse-all", 0, 0, nullptr, StateCommand<ReverseAllRows>},
    CommandEntry{"upper-all", 0, 0, nullptr, StateCommand<AllCodesToUpperCase>},
    CommandEntry{"lower-all", 0, 0, nullptr, StateCommand<AllCodesToLowerCase>},
    CommandEntry{"sort-up", 0, 0, nullptr, SortSelection<kUp>},
    CommandEntry{"sort-down", 0, 0, nullptr, SortSelection<kDown>},
    CommandEntry{"sort-all-up", 0, 0, nullptr, SortAll<kUp>},
    CommandEntry{"sort-all-down", 0, 0, nullptr, SortAll<kDown>},
    CommandEntry{"scope", 1, 1, CheckScope, SetScope},
    CommandEntry{"fields", 1, 1, CheckFields, SetFields},
    CommandEntry{"search", 1, 1, nullptr, SearchText},
    CommandEntry{"replace", 2, 2, nullptr, ReplaceText},
    CommandEntry{"replace-all", 2, 2, nullptr, ReplaceAllText},
    CommandEntry{"undo", 0, 0, nullptr, UndoStep},
    CommandEntry{"redo", 0, 0, nullptr, RedoStep},
};

// A linear scan with exact, case-sensitive matching; the first entry with the name wins.
const CommandEntry* FindCommand(std::string_view name) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Example: select (1 to 2) gives "1 to 2 arguments", replace gives "2 arguments", and copy gives
// "no argument".
std::string ArgumentCountText(const CommandEntry& entry) {
  if (entry.min_arguments == entry.max_arguments) {
    return entry.max_arguments == 0 ? std::string("no argument")
                                    : std::to_string(entry.max_arguments) + " argument" +
                                          (entry.max_arguments == 1 ? "" : "s");
  }
  return std::to_string(entry.min_arguments) + " to " + std::to_string(entry.max_arguments) +
         " arguments";
}

}  // namespace

std::optional<TextOutputOptions> ParseOutputFields(const std::string& word) {
  // All three fields start off and only those named are turned on, so "code" alone leaves mark and
  // comment off.
  TextOutputOptions options{false, false, false};
  // "none" is accepted only as the whole word, never as a piece of a list.
  if (word == "none") return options;
  std::size_t start = 0;
  while (true) {
    // Walks the list one comma at a time: "mark,comment" turns on mark, then comment. An empty
    // piece, as in "", "mark,,code" or a trailing comma, names no field, so the whole list is
    // refused. Repeats such as "code,code" are accepted.
    const std::size_t comma = word.find(',', start);
    const std::string field =
        word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (field == "mark") {
      options.mark = true;
    } else if (field == "code") {
      options.code = true;
    } else if (field == "comment") {
      options.comment = true;
    } else {
      return std::nullopt;
    }
    if (comma == std::string::npos) return options;
    start = comma + 1;
  }
}

std::string OutputFieldsError(const std::string& word) {
  return ParseOutputFields(word)
             ? std::string()
             : "fields \"" + word + "\" is not none or a comma list of mark, code and comment";
}

std::optional<EditCommand> ParseEditCommand(std::string_view text, std::string& error) {
  // Built once so that every error message can quote the whole command.
  const std::string quoted = "\"" + std::string(text) + "\"";
  std::optional<std::vector<std::string>> words = SplitCommandWords(text);
  // SplitCommandWords returning nothing is reported as an unclosed double quote.
  if (!words) {
    error = "unclosed double quote in command " + quoted;
    return std::nullopt;
  }
  if (words->empty()) {
    error = "empty command";
    return std::nullopt;
  }
  const CommandEntry* entry = FindCommand(words->front());
  if (entry == nullptr) {
    error = "unknown command \"" + words->front() + "\"";
    return std::nullopt;
  }
  Arguments arguments(words->begin() + 1, words->end());
  // Example: "replace a" has 1 word where replace needs 2, giving: replace takes 2 arguments, not
  // 1, in command "replace a".
  if (arguments.size() < entry->min_arguments || arguments.size() > entry->max_arguments) {
    error = std::string(entry->name) + " takes " + ArgumentCountText(*entry) + ", not " +
            std::to_string(arguments.size()) + ", in command " + quoted;
    return std::nullopt;
  }
  // Word checks run only after the count fits, so a check may read arguments[0] or arguments[1]
  // without testing the size.
  if (entry->check != nullptr) {
    if (std::string wrong = entry->check(arguments); !wrong.empty()) {
      error = std::move(wrong) + ", in command " + quoted;
      return std::nullopt;
    }
  }
  // The arguments are kept as words, and the handler parses them again when it runs.
  return EditCommand{entry->handler, std::move(arguments)};
}

void RunEditCommand(const EditCommand& command, EditRun& run, Prompter& prompter) {
  // Only a result that carries clipboard text replaces run.clipboard_text; other commands leave
  // the last copied text in place.
  GridCommandResult result = command.handler(run, prompter, command.arguments);
  if (result.clipboard_text) run.clipboard_text = std::move(result.clipboard_text);
}

}  // namespace morvane::cli
