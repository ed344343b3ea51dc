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

struct CommandSpec {
  std::string_view name;
  std::size_t min_arguments;
  std::size_t max_arguments;
  ArgumentCheck check;  // nullptr: any words will do
  EditHandler handler;
};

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

// "none", or a comma list of mark, code and comment.
std::optional<TextOutputOptions> ParseFields(const std::string& word) {
  TextOutputOptions options{false, false, false};
  if (word == "none") return options;
  std::size_t start = 0;
  while (true) {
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

std::string CheckSelect(const Arguments& arguments) {
  for (const std::string& word : arguments) {
    if (!ParseRow(word)) return "row \"" + word + "\" is not a row number 1-100";
  }
  if (arguments.size() == 2 && *ParseRow(arguments[1]) < *ParseRow(arguments[0])) {
    return "the bottom row " + arguments[1] + " is above the top row " + arguments[0];
  }
  return {};
}

std::string CheckScope(const Arguments& arguments) {
  return ParseScope(arguments[0]) ? std::string()
                                  : "scope \"" + arguments[0] + "\" is not both, code or comment";
}

std::string CheckFields(const Arguments& arguments) {
  return ParseFields(arguments[0]) ? std::string()
                                   : "fields \"" + arguments[0] +
                                         "\" is not none or a comma list of mark, code and comment";
}

GridCommandResult Select(EditRun& run, Prompter&, const Arguments& arguments) {
  const int top = *ParseRow(arguments[0]);
  const int bottom = arguments.size() == 2 ? *ParseRow(arguments[1]) : top;
  SelectRows(run.session.doc, run.state, top, bottom);
  return {};
}

template <GridCommandResult (*Command)(Document&, RowClipboard&, GridState&, Prompter&)>
GridCommandResult RowCommand(EditRun& run, Prompter& prompter, const Arguments&) {
  return Command(run.session.doc, run.clipboard, run.state, prompter);
}

template <GridCommandResult (*Command)(Document&)>
GridCommandResult StateCommand(EditRun& run, Prompter&, const Arguments&) {
  return Command(run.session.doc);
}

template <SortDirection kDirection>
GridCommandResult SortSelection(EditRun& run, Prompter&, const Arguments&) {
  return SortRows(run.session.doc, kDirection);
}

template <SortDirection kDirection>
GridCommandResult SortAll(EditRun& run, Prompter&, const Arguments&) {
  return SortAllRows(run.session.doc, run.state, kDirection);
}

GridCommandResult SetScope(EditRun& run, Prompter&, const Arguments& arguments) {
  run.state.search_scope = *ParseScope(arguments[0]);
  return {};
}

GridCommandResult SetFields(EditRun& run, Prompter&, const Arguments& arguments) {
  run.state.output = *ParseFields(arguments[0]);
  return {};
}

GridCommandResult SearchText(EditRun& run, Prompter& prompter, const Arguments& arguments) {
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
    CommandSpec{"select", 1, 2, CheckSelect, Select},
    CommandSpec{"copy", 0, 0, nullptr, RowCommand<CopyRows>},
    CommandSpec{"cut", 0, 0, nullptr, RowCommand<CutRows>},
    CommandSpec{"paste", 0, 0, nullptr, RowCommand<PasteRows>},
    CommandSpec{"delete", 0, 0, nullptr, RowCommand<DeleteRows>},
    CommandSpec{"copy-all", 0, 0, nullptr, RowCommand<CopyAllRows>},
    CommandSpec{"cut-all", 0, 0, nullptr, RowCommand<CutAllRows>},
    CommandSpec{"delete-all", 0, 0, nullptr, RowCommand<DeleteAllRows>},
    CommandSpec{"delete-blank-input", 0, 0, nullptr, RowCommand<DeleteBlankInputRows>},
    CommandSpec{"close-up", 0, 0, nullptr, RowCommand<CloseUpBlankRows>},
    CommandSpec{"cut-close-up", 0, 0, nullptr, RowCommand<CutAndCloseUp>},
    CommandSpec{"delete-close-up", 0, 0, nullptr, RowCommand<DeleteAndCloseUp>},
    CommandSpec{"close-up-all", 0, 0, nullptr, RowCommand<CloseUpAllBlankRows>},
    CommandSpec{"insert", 0, 0, nullptr, RowCommand<InsertBlankRows>},
    CommandSpec{"move-up", 0, 0, nullptr, RowCommand<MoveRowsUp>},
    CommandSpec{"move-down", 0, 0, nullptr, RowCommand<MoveRowsDown>},
    CommandSpec{"select-all", 0, 0, nullptr, RowCommand<SelectAllRows>},
    CommandSpec{"copy-text", 0, 0, nullptr, RowCommand<CopyToClipboard>},
    CommandSpec{"on", 0, 0, nullptr, StateCommand<EnableRows>},
    CommandSpec{"off", 0, 0, nullptr, StateCommand<DisableRows>},
    CommandSpec{"reverse", 0, 0, nullptr, StateCommand<ReverseRows>},
    CommandSpec{"upper", 0, 0, nullptr, StateCommand<CodesToUpperCase>},
    CommandSpec{"lower", 0, 0, nullptr, StateCommand<CodesToLowerCase>},
    CommandSpec{"on-all", 0, 0, nullptr, StateCommand<EnableAllRows>},
    CommandSpec{"off-all", 0, 0, nullptr, StateCommand<DisableAllRows>},
    CommandSpec{"reverse-all", 0, 0, nullptr, StateCommand<ReverseAllRows>},
    CommandSpec{"upper-all", 0, 0, nullptr, StateCommand<AllCodesToUpperCase>},
    CommandSpec{"lower-all", 0, 0, nullptr, StateCommand<AllCodesToLowerCase>},
    CommandSpec{"sort-up", 0, 0, nullptr, SortSelection<kUp>},
    CommandSpec{"sort-down", 0, 0, nullptr, SortSelection<kDown>},
    CommandSpec{"sort-all-up", 0, 0, nullptr, SortAll<kUp>},
    CommandSpec{"sort-all-down", 0, 0, nullptr, SortAll<kDown>},
    CommandSpec{"scope", 1, 1, CheckScope, SetScope},
    CommandSpec{"fields", 1, 1, CheckFields, SetFields},
    CommandSpec{"search", 1, 1, nullptr, SearchText},
    CommandSpec{"replace", 2, 2, nullptr, ReplaceText},
    CommandSpec{"replace-all", 2, 2, nullptr, ReplaceAllText},
    CommandSpec{"undo", 0, 0, nullptr, UndoStep},
    CommandSpec{"redo", 0, 0, nullptr, RedoStep},
};

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

std::string ArgumentCountText(const CommandSpec& spec) {
  if (spec.min_arguments == spec.max_arguments) {
    return spec.max_arguments == 0 ? std::string("no argument")
                                   : std::to_string(spec.max_arguments) + " argument" +
                                         (spec.max_arguments == 1 ? "" : "s");
  }
  return std::to_string(spec.min_arguments) + " to " + std::to_string(spec.max_arguments) +
         " arguments";
}

}  // namespace

std::optional<EditCommand> ParseEditCommand(std::string_view text, std::string& error) {
  const std::string quoted = "\"" + std::string(text) + "\"";
  std::optional<std::vector<std::string>> words = SplitCommandWords(text);
  if (!words) {
    error = "unclosed double quote in command " + quoted;
    return std::nullopt;
  }
  if (words->empty()) {
    error = "empty command";
    return std::nullopt;
  }
  const CommandSpec* spec = FindCommand(words->front());
  if (spec == nullptr) {
    error = "unknown command \"" + words->front() + "\"";
    return std::nullopt;
  }
  Arguments arguments(words->begin() + 1, words->end());
  if (arguments.size() < spec->min_arguments || arguments.size() > spec->max_arguments) {
    error = std::string(spec->name) + " takes " + ArgumentCountText(*spec) + ", not " +
            std::to_string(arguments.size()) + ", in command " + quoted;
    return std::nullopt;
  }
  if (spec->check != nullptr) {
    if (std::string wrong = spec->check(arguments); !wrong.empty()) {
      error = std::move(wrong) + ", in command " + quoted;
      return std::nullopt;
    }
  }
  return EditCommand{spec->handler, std::move(arguments)};
}

void RunEditCommand(const EditCommand& command, EditRun& run, Prompter& prompter) {
  GridCommandResult result = command.handler(run, prompter, command.arguments);
  if (result.clipboard_text) run.clipboard_text = std::move(result.clipboard_text);
}

}  // namespace morvane::cli
