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
  /// Writes what would be shown to `err`, put into a language by `language` (none: Japanese).
  explicit CliPrompter(std::ostream& err, Translator language = {})
      : translate(std::move(language)), err_(err) {}

  Answer answer = Answer::kNo;  ///< the answer to every question
  std::string no_hint;          ///< a line shown after a question answered No (how to answer Yes)
  std::optional<std::filesystem::path> open_file;  ///< the open dialog's choice; none: cancel
  std::optional<std::filesystem::path> save_file;  ///< the save dialog's choice; none: cancel
  /// The answer to a question of choices (its index); none: the proposed one.
  std::optional<std::size_t> choice;
  /// Set when a question of choices had neither `choice` nor a proposed answer (it was
  /// answered Cancel); the command then ends as a usage error.
  bool choice_missing = false;
  /// When set, every message and error box shown is also kept here (UTF-8), in order, in
  /// Japanese whatever the language shown: programs read these.
  std::vector<std::string>* shown = nullptr;
  /// Puts a text into the language shown on the error stream; none: Japanese, as written.
  Translator translate;

  void Message(const UiText& text) override;
  Answer AskYesNo(const UiText& text) override;
  Answer AskYesNoCancel(const UiText& text) override;
  /// Answers with `choice`, else the proposed choice, else Cancel (setting choice_missing).
  std::optional<std::size_t> Choose(const UiText& text, const std::vector<UiText>& choices,
                                    std::optional<std::size_t> proposed) override;
  void ErrorBox(const UiText& text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  /// Folder dialogs are cancelled: the command line assigns no folders.
  std::optional<std::filesystem::path> ChooseFolder(const UiText& caption,
                                                    const std::filesystem::path& start) override;

 private:
  Answer Ask(const UiText& text);
  void Show(const UiText& text);
  std::string Shown(const UiText& text) const;
  std::ostream& err_;
};

}  // namespace morvane::cli
