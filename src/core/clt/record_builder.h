#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/refusal.h"
#include "base/ui_text.h"
#include "clt/record_image.h"
#include "model/cheat_list.h"

namespace morvane {

/// Who the record image is built for: a .clt file, or the running emulator's memory.
enum class BuildMode { kFile, kEmulator };

/// The question whether to close up blank rows before saving (Yes/No).
inline constexpr std::string_view kCloseUpBlankRowsQuestion =
    MORVANE_TEXT("morvane", "空白の列が混ざっています。空白の列を詰めますか？");
/// First line of the message listing the rows whose code is not valid.
inline constexpr std::string_view kInvalidCodesMessage =
    MORVANE_TEXT("morvane", "不正なコードが含まれています");

/// The record of one row: code kind and type, plain address and value (GameShark and
/// Action Replay v3 codes decrypted, an even 16-bit ROM write turned into a GameShark
/// patch), enabled flag, the code text as shown and the comment cut to 30 bytes.
/// Nothing when the code text is no valid code.
std::optional<CltRecord> BuildRecord(const CheatRow& row);

/// What the record builder made of a list: the image, or why there is none. Its checks run
/// in this order: no entry (refusal kNoCodeMessage), blank rows between entries (blank_rows:
/// the caller may close them up, kCloseUpBlankRowsQuestion, and build again), rows whose code
/// is not valid (refusal InvalidRowsMessage of invalid_rows).
struct ImageBuild {
  RecordImage image;              ///< version 1, the entry count and the records
  Refusal refusal;                ///< nothing unless a check refused the list
  bool blank_rows = false;        ///< blank rows lie between entries: no image yet
  std::vector<int> invalid_rows;  ///< the rows whose code is not valid, ascending

  /// True when the image was built: no refusal, and no blank rows in between.
  bool built() const { return !refusal && !blank_rows; }
};

/// The record builder over a list (ImageBuild tells its checks). For the emulator, a list
/// without rows gives an image of count 0.
ImageBuild BuildImage(const CheatList& list, BuildMode mode);

/// The message that lists the rows whose code is not valid ("3行目" a line).
UiText InvalidRowsMessage(const std::vector<int>& rows);

}  // namespace morvane
