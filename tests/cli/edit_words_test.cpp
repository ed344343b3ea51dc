#include "cli/edit_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvane::cli {
namespace {

using Words = std::vector<std::string>;

TEST(EditWordsTest, SplitsAtAsciiBlanksWithQuotesAndEscapes) {
  const struct {
    const char* command;
    Words words;
  } cases[] = {
      {"select 2  5", {"select", "2", "5"}},
      {"\tcopy\t", {"copy"}},
      {"search \"a b\"", {"search", "a b"}},
      {"replace \"\" x", {"replace", "", "x"}},
      {R"(search "say \"hi\" \\ \n")", {"search", R"(say "hi" \ \n)"}},
      {R"(search a\b a\"b")", {"search", R"(a\b)", R"(a\b)"}},  // no escapes outside quotes
      {"search ab\"c d\"e", {"search", "abc de"}},
      {"search\xE3\x80\x80x", {"search\xE3\x80\x80x"}},  // U+3000 belongs to the word
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCommandWords(c.command), std::optional<Words>(c.words)) << c.command;
  }
}

TEST(EditWordsTest, AnOpenQuoteIsNoCommand) {
  EXPECT_EQ(SplitCommandWords("search \"a b"), std::nullopt);
  // Here the backslash escapes the closing quote, so the quote stays open.
  EXPECT_EQ(SplitCommandWords(R"(search "a\")"), std::nullopt);
}

}  // namespace
}  // namespace morvane::cli
