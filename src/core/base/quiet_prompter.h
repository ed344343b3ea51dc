#pragma once

#include "base/prompter.h"

namespace morvane {

/// A Prompter for runs with nobody to ask (benchmarks, fuzzing): it shows nothing,
/// answers every question No and cancels every dialog.
class QuietPrompter : public Prompter {
 public:
  void Message(const UiText&) override {}
  Answer AskYesNo(const UiText&) override { return Answer::kNo; }
  Answer AskYesNoCancel(const UiText&) override { return Answer::kNo; }
  std::optional<std::size_t> Choose(const UiText&, const std::vector<UiText>&,
                                    std::optional<std::size_t>) override {
    return std::nullopt;
  }
  void ErrorBox(const UiText&) override {}
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseFolder(const UiText&,
                                                    const std::filesystem::path&) override {
    return std::nullopt;
  }
};

}  // namespace morvane
