/*
 * Runs the record builder for a save or emulator command, offering once to close up blank rows and
 * rebuild, then showing whatever refusal remains.
 */
#include "app/record_image_command.h"

#include "editing/row_commands.h"

namespace morvane {

std::optional<RecordImage> BuildRecordImage(Document& doc, Prompter& prompter, BuildMode mode) {
  ImageBuild build = BuildImage(doc.list, mode);
  if (build.blank_rows) {
    if (prompter.AskYesNo(kCloseUpBlankRowsQuestion) != Answer::kYes) return std::nullopt;
    CloseUpAllBlankRows(doc);
    build = BuildImage(doc.list, mode);
  }
  if (build.refusal) prompter.Message(*build.refusal);
  if (!build.built()) return std::nullopt;
  return build.image;
}

}  // namespace morvane
