#include "model/comment_cut.h"

namespace morvane {

std::string CutComment(std::string_view comment) {
  if (comment.size() <= kMaxCommentBytes) return std::string(comment);
  // Walk whole characters from the start: a lead byte can only be told from a second
  // byte by where the characters before it begin.
  std::size_t pos = 0;
  while (pos < kMaxCommentBytes) {
    const bool lead = IsCp932LeadByte(static_cast<unsigned char>(comment[pos]));
    if (lead && pos + 1 == kMaxCommentBytes) return std::string(comment.substr(0, pos));
    pos += lead ? 2 : 1;
  }
  return std::string(comment.substr(0, kMaxCommentBytes));
}

}  // namespace morvane
