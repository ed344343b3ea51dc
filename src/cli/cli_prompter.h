#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/prompter.h"

namespace morvane::cli {

/// A Prompter for the command line: messages and error boxes go to the error stream as UTF-8
/// lines, control bytes escaped (TerminalText); every question is answered with `answer` (and shown
/// with it); the open and save dialogs answer with the paths given on the command line.
class CliPrompter : public Prompter {
 public:
  /// Writes what would be shown to `err`.
  explicit CliPrompter(std::ostream& err) : err_(err) {}

  Answer answer = Answer::kNo;  ///< the answer to every question
  std::string no_hint;          ///< a line shown after a question answered No (how to answer Yes)
  std::optional<std::filesystem::path> open_file;  ///< the open dialog's choice; none: cancel
  std::optional<std::filesystem::path> save_file;  ///< the save dialog's choice; none: cancel
  /// The answer to a question of choices (its index); none: the proposed one.
  std::optional<std::size_t> choice;
  /// Set when a question of choices had neither `choice` nor a proposed answer (it was
  /// answered Cancel); the command then ends as a usage error.
  bool choice_missing = false;
  /// When set, every message and error box shown is also kept here (UTF-8), in order.
  std::vector<std::string>* shown = nullptr;

  void Message(std::string_view text) override;
  Answer AskYesNo(std::string_view text) override;
  Answer AskYesNoCancel(std::string_view text) override;
  /// Answers with `choice`, else the proposed choice, else Cancel (setting choice_missing).
  std::optional<std::size_t> Choose(std::string_view text, const std::vector<std::string>& choices,
                                    std::optional<std::size_t> proposed) override;
  void ErrorBox(std::string_view text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  /// Folder dialogs are cancelled: the command line assigns no folders.
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;

 private:
  Answer Ask(std::string_view text);
  void Show(std::string_view text);
  std::ostream& err_;
};

}  // namespace morvane::cli
