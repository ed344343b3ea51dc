/*
 * Maps each byte through the char versions; the ending test lowers only the text's tail.
 */
#include "base/ascii.h"

namespace morvane {

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpperAscii(c);
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLowerAscii(c);
  return out;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  // For "LIST.TXT" and ".txt", the tail ".TXT" lowers to ".txt" and matches.
  return ToLowerAscii(text.substr(text.size() - ending.size())) == ending;
}

}  // namespace morvane
