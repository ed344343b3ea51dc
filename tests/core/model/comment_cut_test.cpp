#include "model/comment_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(CutCommentTest, KeepsThirtyBytesWithoutSplittingACharacter) {
  const std::string a29(29, 'a');
  const std::string a28(28, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {std::string(30, 'a'), std::string(30, 'a')},
      {std::string(31, 'a'), std::string(30, 'a')},
      // A kanji on bytes 30-31: its first byte goes too.
      {a29 + "\x91\xcc" + "x", a29},
      // A kanji on bytes 29-30 fits whole.
      {a28 + "\x91\xcc" + "xy", a28 + "\x91\xcc"},
      // Half-width katakana are single bytes: one on byte 30 stays.
      {a29 + "\xB1\xB2", a29 + "\xB1"},
      // Byte 30 is a second byte whose value is also a lead byte value.
      {a28 + "\x82\x81" + "x", a28 + "\x82\x81"},
      // Only a walk from the start tells the first kanji byte from a second byte.
      {std::string(15, '\x82') + std::string(16, '\x9f'),
       std::string(15, '\x82') + std::string(15, '\x9f')},
  };
  for (const auto& [comment, cut] : cases) EXPECT_EQ(CutComment(comment), cut) << comment;
}

}  // namespace
}  // namespace morvane
