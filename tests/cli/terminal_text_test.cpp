/*
 * Checks that TerminalText and CliPrompter turn control bytes into \xNN escapes before text
 * reaches a terminal, leaving line feeds, printable ASCII and bytes from 0x80 as they are.
 */
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/cli_prompter.h"

namespace morvane::cli {
namespace {

TEST(TerminalText, EscapesControlBytesButLineFeeds) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Bytes below 0x20 other than line feed, and 0x7F, become \x with two upper-case hex digits;
  // space and ~ mark the edges of what is kept.
  const Case cases[] = {
      {"", ""},
      {"'$0054xx' は整数ではありません", "'$0054xx' は整数ではありません"},
      {"line\nnext", "line\nnext"},
      {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
      {"\x1b[2J\r\t\b", "\\x1B[2J\\x0D\\x09\\x08"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1f\x20\x7e\x7f", "\\x1F ~\\x7F"},
      // Bytes from 0x80 are parts of UTF-8 characters.
      {"\xe3\x81\x82\x80", "\xe3\x81\x82\x80"},
      {"\\x1B", "\\x1B"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.shown;
}

TEST(CliPrompter, EscapesWhatItShows) {
  std::ostringstream err;
  std::vector<std::string> shown;
  CliPrompter prompter(err);
  // shown collects the raw text of messages and error boxes for the JSON output, while err gets
  // the escaped form.
  prompter.shown = &shown;
  prompter.Message("'$\x1b[31m' は整数ではありません");
  prompter.ErrorBox("I/O\a");
  prompter.no_hint = "hint\x1b";
  // With no answer set the prompter answers No, echoing the question and then no_hint.
  EXPECT_EQ(prompter.AskYesNo("q\x07?"), Answer::kNo);
  // choice 0 picks the first option, which is echoed after the arrow.
  prompter.choice = 0;
  prompter.Choose("pick\x1b", {"one\x07"}, std::nullopt);
  EXPECT_EQ(err.str(),
            "'$\\x1B[31m' は整数ではありません\nI/O\\x07\nq\\x07? -> No\nhint\\x1B\n"
            "pick\\x1B -> one\\x07\n");
  // What is kept for the JSON output stays as it was shown to the prompter.
  EXPECT_EQ(shown, (std::vector<std::string>{"'$\x1b[31m' は整数ではありません", "I/O\a"}));
}

}  // namespace
}  // namespace morvane::cli
