#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

/// The four buttons of the code type window; each names its source and target box.
enum class CodeTypeConversion {
  kVbaToGs,   ///< left box to right box, VbaToGs
  kGsToVba,   ///< right box to left box, GsToVba
  kVbaToAr3,  ///< left box to right box, VbaToAr3
  kAr3ToVba,  ///< right box to left box, Ar3ToVba
};

/// True when the conversion reads the left (VBA) box and writes the right one.
constexpr bool ReadsVbaBox(CodeTypeConversion conversion) {
  return conversion == CodeTypeConversion::kVbaToGs || conversion == CodeTypeConversion::kVbaToAr3;
}

/// Converts every line of a source box (lines end at LF, a CR before it dropped) into the new
/// text of the target box: line n of the result belongs to line n of the source, an empty line
/// for a line that is no readable code, and a source ending in a line break gives a result
/// ending in one. Nothing for an empty source: the target box keeps its text.
std::optional<std::string> TransformCodeLines(std::string_view source,
                                              CodeTypeConversion conversion);

}  // namespace morvane
