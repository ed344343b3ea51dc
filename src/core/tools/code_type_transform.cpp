#include "tools/code_type_transform.h"

#include "base/lines.h"
#include "codes/code_ciphers.h"

namespace morvane {

std::optional<std::string> TransformCodeLines(std::string_view source,
                                              CodeTypeConversion conversion) {
  if (source.empty()) return std::nullopt;
  std::string (*const cipher)(std::string_view) = [conversion] {
    switch (conversion) {
      case CodeTypeConversion::kVbaToGs:
        return &VbaToGs;
      case CodeTypeConversion::kGsToVba:
        return &GsToVba;
      case CodeTypeConversion::kVbaToAr3:
        return &VbaToAr3;
      case CodeTypeConversion::kAr3ToVba:
        break;
    }
    return &Ar3ToVba;
  }();

  std::string target;
  LineReader reader(source);
  std::string_view line;
  bool first = true;
  while (reader.Next(line)) {
    if (!first) target += '\n';
    first = false;
    target += cipher(line);
  }
  // Every line is converted, however many; a closing line break stays, so the boxes keep
  // their rows side by side.
  if (source.back() == '\n') target += '\n';
  return target;
}

}  // namespace morvane
