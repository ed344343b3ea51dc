/*
 * Collects every line LineReader yields into owned strings, which outlive the text.
 */
#include "base/lines.h"

namespace morvane {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  LineReader reader(text);
  for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
  return lines;
}

}  // namespace morvane
