/*
 * Implements the command-line Prompter. Every message, error box and question is written as one
 * line to the error stream, translated when a Translator is set. Questions are answered from
 * fields the command filled in before the run, not by the user. Show keeps a Japanese copy of each
 * message in `shown` when that vector is set. Ask appends the preset answer, so the stream reads
 * as a dialog and its reply.
 */
#include "cli/cli_prompter.h"

#include <ostream>

#include "cli/terminal_text.h"

namespace morvane::cli {

void CliPrompter::Message(const UiText& text) { Show(text); }

void CliPrompter::ErrorBox(const UiText& text) { Show(text); }

std::string CliPrompter::Shown(const UiText& text) const {
  // Without a translator, the text is shown in its Japanese as written.
  return translate ? text.Render(translate) : text.Japanese();
}

void CliPrompter::Show(const UiText& text) {
  err_ << TerminalText(Shown(text)) << '\n';
  // The kept copy is always the Japanese text, whatever language went to the stream, so a program
  // reading `shown` sees one fixed wording.
  if (shown != nullptr) shown->push_back(text.Japanese());
}

Answer CliPrompter::Ask(const UiText& text) {
  // Shown with its answer, so that a command that stops on a No says why.
  err_ << TerminalText(Shown(text)) << " -> "
       << (answer == Answer::kYes  ? "Yes"
           : answer == Answer::kNo ? "No"
                                   : "Cancel")
       << '\n';
  if (answer == Answer::kNo && !no_hint.empty()) err_ << TerminalText(no_hint) << '\n';
  return answer;
}

Answer CliPrompter::AskYesNo(const UiText& text) {
  // A Yes/No box has no Cancel; the nearest answer is No.
  return Ask(text) == Answer::kYes ? Answer::kYes : Answer::kNo;
}

std::optional<std::size_t> CliPrompter::Choose(const UiText& text,
                                               const std::vector<UiText>& choices,
                                               std::optional<std::size_t> proposed) {
  // Example: with `choice` unset and `proposed` 2 among three choices, index 2 is answered and
  // printed. An index past the end, or neither value set, prints nothing and counts as Cancel.
  const std::optional<std::size_t> answer_index = choice ? choice : proposed;
  if (!answer_index || *answer_index >= choices.size()) {
    choice_missing = true;
    return std::nullopt;
  }
  err_ << TerminalText(Shown(text)) << " -> " << TerminalText(Shown(choices[*answer_index]))
       << '\n';
  return answer_index;
}

Answer CliPrompter::AskYesNoCancel(const UiText& text) { return Ask(text); }

std::optional<std::filesystem::path> CliPrompter::ChooseOpenFile(const FileDialogRequest&) {
  return open_file;
}

std::optional<std::filesystem::path> CliPrompter::ChooseSaveFile(const FileDialogRequest&) {
  return save_file;
}

std::optional<std::filesystem::path> CliPrompter::ChooseFolder(const UiText&,
                                                               const std::filesystem::path&) {
  return std::nullopt;
}

}  // namespace morvane::cli
