/*
 * Turns a code page 932 comment into one line of UTF-8 by blanking CR and LF.
 */
#include "interop/peer_names.h"

#include "base/text_encoding.h"

namespace morvane {

std::string PeerNameText(std::string_view cp932_comment) {
  std::string text = Cp932ToUtf8(cp932_comment);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace morvane
