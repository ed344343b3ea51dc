#include "cli/cli_prompter.h"

#include <ostream>

#include "cli/terminal_text.h"

namespace morvane::cli {

void CliPrompter::Message(std::string_view text) { Show(text); }

void CliPrompter::ErrorBox(std::string_view text) { Show(text); }

void CliPrompter::Show(std::string_view text) {
  err_ << TerminalText(text) << '\n';
  if (shown != nullptr) shown->emplace_back(text);
}

Answer CliPrompter::Ask(std::string_view text) {
  // Shown with its answer, so that a command that stops on a No says why.
  err_ << TerminalText(text) << " -> "
       << (answer == Answer::kYes  ? "Yes"
           : answer == Answer::kNo ? "No"
                                   : "Cancel")
       << '\n';
  if (answer == Answer::kNo && !no_hint.empty()) err_ << TerminalText(no_hint) << '\n';
  return answer;
}

Answer CliPrompter::AskYesNo(std::string_view text) {
  // A Yes/No box has no Cancel; the nearest answer is No.
  return Ask(text) == Answer::kYes ? Answer::kYes : Answer::kNo;
}

std::optional<std::size_t> CliPrompter::Choose(std::string_view text,
                                               const std::vector<std::string>& choices,
                                               std::optional<std::size_t> proposed) {
  const std::optional<std::size_t> answer_index = choice ? choice : proposed;
  if (!answer_index || *answer_index >= choices.size()) {
    choice_missing = true;
    return std::nullopt;
  }
  err_ << TerminalText(text) << " -> " << TerminalText(choices[*answer_index]) << '\n';
  return answer_index;
}

Answer CliPrompter::AskYesNoCancel(std::string_view text) { return Ask(text); }

std::optional<std::filesystem::path> CliPrompter::ChooseOpenFile(const FileDialogRequest&) {
  return open_file;
}

std::optional<std::filesystem::path> CliPrompter::ChooseSaveFile(const FileDialogRequest&) {
  return save_file;
}

std::optional<std::filesystem::path> CliPrompter::ChooseFolder(std::string_view,
                                                               const std::filesystem::path&) {
  return std::nullopt;
}

}  // namespace morvane::cli
