#pragma once

#include <QString>
#include <functional>

#include "base/prompter.h"

class QWidget;

namespace morvane::gui {

/// "desc|*.ext|desc|*.*" filter pairs as a Qt name filter list ("desc (*.ext *.EXT);;desc (*)").
QString QtFileFilter(std::string_view filter);

/// The Prompter of the editor: message boxes and the platform's file and folder dialogs.
class QtPrompter : public Prompter {
 public:
  /// Dialogs are modal to `parent`.
  explicit QtPrompter(QWidget* parent) : parent_(parent) {}

  void Message(const UiText& text) override;
  Answer AskYesNo(const UiText& text) override;
  Answer AskYesNoCancel(const UiText& text) override;
  std::optional<std::size_t> Choose(const UiText& text, const std::vector<UiText>& choices,
                                    std::optional<std::size_t> proposed) override;
  void ErrorBox(const UiText& text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(const UiText& caption,
                                                    const std::filesystem::path& start) override;

 private:
  QWidget* parent_;
};

/// A Prompter in front of another that runs a hook before each box or dialog is shown, so
/// that the window behind it shows the document as the running command has changed it so far.
class ViewRefreshingPrompter : public Prompter {
 public:
  /// Forwards to `inner`, which must outlive it, after running `before_show`.
  ViewRefreshingPrompter(Prompter& inner, std::function<void()> before_show)
      : inner_(inner), before_show_(std::move(before_show)) {}

  void Message(const UiText& text) override;
  Answer AskYesNo(const UiText& text) override;
  Answer AskYesNoCancel(const UiText& text) override;
  std::optional<std::size_t> Choose(const UiText& text, const std::vector<UiText>& choices,
                                    std::optional<std::size_t> proposed) override;
  void ErrorBox(const UiText& text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(const UiText& caption,
                                                    const std::filesystem::path& start) override;

 private:
  Prompter& inner_;
  std::function<void()> before_show_;
};

}  // namespace morvane::gui
