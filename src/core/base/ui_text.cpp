#include "base/ui_text.h"

namespace morvane {

UiText UiText::Verbatim(std::string text) {
  UiText verbatim(std::move(text));
  verbatim.verbatim_ = true;
  return verbatim;
}

std::string UiText::Japanese() const { return Fill(source_, nullptr); }

std::string UiText::Render(const Translator& translate) const {
  if (verbatim_) return source_;
  return Fill(translate(source_), &translate);
}

// Puts the arguments into the places of `pattern` in one pass, so that an argument holding
// "%1" (a file name, say) is never taken for a place itself. A place with no argument stays.
std::string UiText::Fill(std::string_view pattern, const Translator* translate) const {
  if (verbatim_ || args_.empty()) return std::string(pattern);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < args_.size()) {
        out += translate != nullptr ? args_[index].Render(*translate) : args_[index].Japanese();
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace morvane
