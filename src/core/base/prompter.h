#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// The user's answer to a question box.
enum class Answer { kYes, kNo, kCancel };

/// What a file dialog is opened with.
struct FileDialogRequest {
  std::string filter;                     ///< "VBA用チートリスト (*.clt)|*.clt|..." pairs, UTF-8
  std::filesystem::path initial_folder;   ///< empty: the platform's default
};

/// The only way the core talks to the user. The GUI implements it with dialogs,
/// the command line with stderr and flags, the tests with a scripted fake.
/// Every text is UTF-8; lines are separated by "\n".
class Prompter {
 public:
  virtual ~Prompter() = default;
  /// A plain information box with an OK button.
  virtual void Message(std::string_view text) = 0;
  /// A question box with Yes and No; answers kYes or kNo.
  virtual Answer AskYesNo(std::string_view text) = 0;
  /// A question box with Yes, No and Cancel.
  virtual Answer AskYesNoCancel(std::string_view text) = 0;
  /// An error box carrying the system's input/output error text.
  virtual void ErrorBox(std::string_view text) = 0;
  /// The open dialog; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) = 0;
  /// The save dialog (does not ask before overwriting); nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) = 0;
  /// The folder selection dialog; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                            const std::filesystem::path& start) = 0;
};

}  // namespace morvane
