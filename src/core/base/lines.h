#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// Walks the lines of a text: a line ends at LF or at the end of the text, and a CR that ends
/// a line (right before the LF, or the text's last byte) is dropped; a CR anywhere else is an
/// ordinary byte. A final line break does not open another line, as in an edit box's list.
class LineReader {
 public:
  /// Reads `text`, which must outlive the reader.
  explicit LineReader(std::string_view text) : text_(text) {}
  /// The next line into `line`; false when the text is used up.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

/// All lines of `text`, as LineReader reads them.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace morvane
