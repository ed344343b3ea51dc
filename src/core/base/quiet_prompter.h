#pragma once

#include "base/prompter.h"

namespace morvane {

/// A Prompter for runs with nobody to ask (benchmarks, fuzzing): it shows nothing,
/// answers every question No and cancels every dialog.
class QuietPrompter : public Prompter {
 public:
  void Message(std::string_view) override {}
  Answer AskYesNo(std::string_view) override { return Answer::kNo; }
  Answer AskYesNoCancel(std::string_view) override { return Answer::kNo; }
  std::optional<std::size_t> Choose(std::string_view, const std::vector<std::string>&,
                                    std::optional<std::size_t>) override {
    return std::nullopt;
  }
  void ErrorBox(std::string_view) override {}
  std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> ChooseFolder(std::string_view,
                                                    const std::filesystem::path&) override {
    return std::nullopt;
  }
};

}  // namespace morvane
