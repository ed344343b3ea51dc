/*
 * Builds the text that appends lines to a code box, each one ended.
 */
#include "tools/code_box_append.h"

namespace morvane {

std::string TextToAppend(std::string_view box, const std::vector<std::string>& lines) {
  std::string text;
  if (lines.empty()) return text;
  // Otherwise the first added line would join the box's unended last line.
  if (!box.empty() && box.back() != '\n') text += '\n';
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace morvane
