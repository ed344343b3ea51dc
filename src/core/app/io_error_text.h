#pragma once

#include <string>
#include <system_error>

#include "base/changed_file_error.h"
#include "base/prompter.h"
#include "base/ui_text.h"

namespace morvane {

/// The error box of a file shown by its error number only (a text or CSV list, a peer's cheat
/// file, the emulator's tables): "I/O エラー (N)" with the system's error number N; a save
/// that had changed the file (ChangedFileCategory) says so on a second line.
inline UiText IoErrorText(const std::error_code& error) {
  UiText text(MORVANE_TEXT("morvane", "I/O エラー (%1)"),
              {UiText::Verbatim(std::to_string(error.value()))});
  // The number alone would hide that the file is no longer the old one.
  if (error.category() == ChangedFileCategory()) {
    return UiText("%1\n%2", {std::move(text), UiText(kChangedFileMessage)});
  }
  return text;
}

/// Shown instead of reading a list or table file longer than kMaxListFileBytes.
inline constexpr std::string_view kFileTooLargeMessage =
    MORVANE_TEXT("morvane", "ファイルが大きすぎるため、読み込めませんでした");

/// Shows why a list or table file could not be read: kFileTooLargeMessage for one past the
/// read limit (EFBIG from ReadBoundedFile), else the I/O error box (IoErrorText).
inline void ShowReadError(Prompter& prompter, const std::error_code& error) {
  if (error == std::errc::file_too_large) {
    prompter.Message(kFileTooLargeMessage);
  } else {
    prompter.ErrorBox(IoErrorText(error));
  }
}

}  // namespace morvane
