#include "app/record_image_command.h"

#include "editing/row_commands.h"
#include "model/list_messages.h"

namespace morvane {

std::optional<RecordImage> BuildRecordImage(Document& doc, Prompter& prompter, BuildMode mode) {
  ImageBuild build = BuildImage(doc.list, mode);
  if (build.refusal == ImageRefusal::kBlankRows) {
    if (prompter.AskYesNo(kCloseUpBlankRowsQuestion) != Answer::kYes) return std::nullopt;
    CloseUpAllBlankRows(doc);
    build = BuildImage(doc.list, mode);
  }
  switch (build.refusal) {
    case ImageRefusal::kNone:
      return build.image;
    case ImageRefusal::kNoCode:
      prompter.Message(kNoCodeMessage);
      break;
    case ImageRefusal::kInvalidCodes:
      prompter.Message(InvalidRowsMessage(build.invalid_rows));
      break;
    case ImageRefusal::kBlankRows:
      break;  // cannot happen after a close-up
  }
  return std::nullopt;
}

}  // namespace morvane
