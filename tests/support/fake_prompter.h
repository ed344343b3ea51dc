#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/prompter.h"

namespace morvane::testing {

/// A scripted Prompter: answers come from queues, everything shown is recorded.
/// A question or dialog with no scripted answer fails the test and answers Cancel.
class FakePrompter : public Prompter {
 public:
  /// One record per box or dialog shown, e.g. "message: ...", "yesnocancel: ...", "save: <folder>".
  std::vector<std::string> shown;
  std::deque<Answer> answers;                      ///< for AskYesNo / AskYesNoCancel
  std::deque<std::optional<std::size_t>> choices;  ///< for Choose
  /// The filter index each save dialog reports as in use (none left: the one proposed).
  std::deque<std::size_t> chosen_filters;
  std::deque<std::optional<std::filesystem::path>> files;  ///< for ChooseOpenFile / ChooseSaveFile
  std::deque<std::optional<std::filesystem::path>> folders;  ///< for ChooseFolder
  std::vector<FileDialogRequest> file_requests;  ///< what each file dialog was opened with
  /// Called when a Yes/No or Yes/No/Cancel question is asked, before it is answered: what
  /// happens elsewhere while the user thinks.
  std::function<void()> while_asking;

  void Message(const UiText& text) override;
  Answer AskYesNo(const UiText& text) override;
  Answer AskYesNoCancel(const UiText& text) override;
  /// Recorded as "choose: <text> [<proposed index or ->]".
  std::optional<std::size_t> Choose(const UiText& text, const std::vector<UiText>& choices,
                                    std::optional<std::size_t> proposed) override;
  void ErrorBox(const UiText& text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(const UiText& caption,
                                                    const std::filesystem::path& start) override;

  /// The texts of the plain messages shown, in order.
  std::vector<std::string> Messages() const;
};

/// A fresh empty folder under the system's temporary folder, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// path() / name
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace morvane::testing
