#pragma once

#include <optional>

#include "base/prompter.h"
#include "clt/record_builder.h"
#include "clt/record_image.h"
#include "model/document.h"

namespace morvane {

/// The record builder as the save and emulator commands run it: the first check the list
/// fails shows its message (no entry, invalid codes) or asks kCloseUpBlankRowsQuestion, where
/// Yes closes up the blank rows in the document (an undoable step) and goes on.
/// The image, or nothing when a message was shown or the user declined.
std::optional<RecordImage> BuildRecordImage(Document& doc, Prompter& prompter, BuildMode mode);

}  // namespace morvane
