#pragma once

#include <QString>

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

  void Message(std::string_view text) override;
  Answer AskYesNo(std::string_view text) override;
  Answer AskYesNoCancel(std::string_view text) override;
  void ErrorBox(std::string_view text) override;
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view caption,
                                                    const std::filesystem::path& start) override;

 private:
  QWidget* parent_;
};

}  // namespace morvane::gui
