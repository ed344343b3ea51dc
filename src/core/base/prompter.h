#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"

namespace morvane {

/// The user's answer to a question box.
enum class Answer { kYes, kNo, kCancel };

/// What a file dialog is opened with.
struct FileDialogRequest {
  std::string filter;  ///< "VBA用チートリスト (*.clt)|*.clt|..." pairs, UTF-8
  std::filesystem::path initial_folder;  ///< empty: the platform's default
  /// When set, receives the index of the filter pair in use when the user chose a file
  /// (0 for the first), so a save command can tell two filters of the same pattern apart.
  std::size_t* chosen_filter = nullptr;
  /// The file a save dialog starts from (its folder and name, in place of initial_folder);
  /// empty: none.
  std::filesystem::path initial_file = {};
  /// The dialog's title; none: the platform's own ("Save As").
  std::optional<UiText> title = std::nullopt;
};

/// The only way the core talks to the user. The GUI implements it with dialogs,
/// the command line with stderr and flags, the tests with a scripted fake.
/// Every text is UTF-8 Japanese with its arguments, for the implementation to show in the
/// interface's language; lines are separated by "\n".
class Prompter {
 public:
  virtual ~Prompter() = default;
  /// A plain information box with an OK button.
  virtual void Message(const UiText& text) = 0;
  /// A question box with Yes and No; answers kYes or kNo.
  virtual Answer AskYesNo(const UiText& text) = 0;
  /// A question box with Yes, No and Cancel.
  virtual Answer AskYesNoCancel(const UiText& text) = 0;
  /// A question box with one button per choice and a Cancel button; `proposed`, when given,
  /// is the default button. The index of the choice, nothing for Cancel.
  virtual std::optional<std::size_t> Choose(const UiText& text, const std::vector<UiText>& choices,
                                            std::optional<std::size_t> proposed) = 0;
  /// An error box carrying the system's input/output error text.
  virtual void ErrorBox(const UiText& text) = 0;
  /// The open dialog; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) = 0;
  /// The save dialog (does not ask before overwriting); nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) = 0;
  /// The folder selection dialog; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFolder(const UiText& caption,
                                                            const std::filesystem::path& start) = 0;
};

}  // namespace morvane
