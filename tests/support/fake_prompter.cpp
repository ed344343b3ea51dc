/*
 * Implements the scripted prompter and the temporary folder. Each prompt first appends a tagged
 * line to shown, then takes the front of its own queue: answers for both question kinds, choices
 * for Choose, files for both file dialogs, and folders for ChooseFolder. When a queue is empty,
 * the prompt records a test failure naming the prompt and returns No, Cancel or nothing, so the
 * code under test keeps running. Messages filters shown back down to the plain message texts.
 */
#include "support/fake_prompter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace morvane::testing {

void FakePrompter::Message(const UiText& text) { shown.push_back("message: " + text.Japanese()); }

Answer FakePrompter::AskYesNo(const UiText& text) {
  shown.push_back("yesno: " + text.Japanese());
  // The hook runs after the question is recorded but before the queue is checked, so it may also
  // push the answer.
  if (while_asking) while_asking();
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted Yes/No question: " << text.Japanese();
    return Answer::kNo;
  }
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

Answer FakePrompter::AskYesNoCancel(const UiText& text) {
  shown.push_back("yesnocancel: " + text.Japanese());
  if (while_asking) while_asking();
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted Yes/No/Cancel question: " << text.Japanese();
    return Answer::kCancel;
  }
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::size_t> FakePrompter::Choose(const UiText& text, const std::vector<UiText>&,
                                                std::optional<std::size_t> proposed) {
  shown.push_back("choose: " + text.Japanese() + " [" +
                  (proposed ? std::to_string(*proposed) : std::string("-")) + "]");
  if (choices.empty()) {
    ADD_FAILURE() << "unscripted question of choices: " << text.Japanese();
    return std::nullopt;
  }
  const std::optional<std::size_t> choice = choices.front();
  choices.pop_front();
  return choice;
}

void FakePrompter::ErrorBox(const UiText& text) { shown.push_back("error: " + text.Japanese()); }

std::optional<std::filesystem::path> FakePrompter::ChooseOpenFile(
    const FileDialogRequest& request) {
  shown.push_back("open: " + request.initial_folder.string());
  // The request is kept even when no file is scripted, so a test can still check the folder and
  // filters it was opened with.
  file_requests.push_back(request);
  if (files.empty()) {
    ADD_FAILURE() << "unscripted open dialog";
    return std::nullopt;
  }
  auto f = files.front();
  files.pop_front();
  return f;
}

std::optional<std::filesystem::path> FakePrompter::ChooseSaveFile(
    const FileDialogRequest& request) {
  shown.push_back("save: " + request.initial_folder.string());
  file_requests.push_back(request);
  if (files.empty()) {
    ADD_FAILURE() << "unscripted save dialog";
    return std::nullopt;
  }
  auto f = files.front();
  files.pop_front();
  // The filter queue is used only when a file was chosen and the request gives somewhere to report
  // the filter. Otherwise chosen_filter keeps what the caller put there.
  if (f && request.chosen_filter != nullptr && !chosen_filters.empty()) {
    *request.chosen_filter = chosen_filters.front();
    chosen_filters.pop_front();
  }
  return f;
}

std::optional<std::filesystem::path> FakePrompter::ChooseFolder(
    const UiText& caption, const std::filesystem::path& start) {
  shown.push_back("folder: " + caption.Japanese() + " @ " + start.string());
  if (folders.empty()) {
    ADD_FAILURE() << "unscripted folder dialog";
    return std::nullopt;
  }
  auto f = folders.front();
  folders.pop_front();
  return f;
}

std::vector<std::string> FakePrompter::Messages() const {
  std::vector<std::string> out;
  for (const std::string& s : shown) {
    // rfind from position 0 matches only at the start, and substr(9) drops the nine characters of
    // "message: ".
    if (s.rfind("message: ", 0) == 0) out.push_back(s.substr(9));
  }
  return out;
}

TempDir::TempDir() {
  // mkdtemp replaces the six Xs in the string's own buffer with a unique suffix and creates the
  // folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "morvane-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload stops the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace morvane::testing
