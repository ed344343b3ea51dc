#include "cli/line_filter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code_ciphers.h"

namespace morvane::cli {
namespace {

std::string Bracket(std::string_view line) { return "<" + std::string(line) + ">"; }

// The lines as a std::getline loop sees them, converted one by one.
std::string GetlineLoop(const std::string& input) {
  std::istringstream in(input);
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += Bracket(line) + "\n";
  }
  return out;
}

std::string Converted(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  ConvertLines(in, out, &Bracket);
  return out.str();
}

TEST(LineFilterTest, SeesTheLinesAsGetlineDoes) {
  for (const std::string input :
       {"", "\n", "a", "a\n", "a\r\n\r\nb", "\r", "a\rb\r\n", "\n\n\nx\r", "a\n\r"}) {
    EXPECT_EQ(Converted(input), GetlineLoop(input)) << input;
  }
  // Lines of every length up to a few hundred bytes, so that some straddle the blocks
  // the input is read in.
  std::string big;
  for (int i = 0; big.size() < 300'000; ++i) {
    big += std::string(static_cast<std::size_t>(i * 7 % 301), static_cast<char>('a' + i % 26));
    big += i % 3 == 0 ? "\r\n" : "\n";
  }
  EXPECT_EQ(Converted(big), GetlineLoop(big));
  EXPECT_EQ(Converted(big + "tail"), GetlineLoop(big + "tail"));
}

// Hands out its text one piece per read, as a terminal hands out typed lines, and notes
// what the output had shown by the time each read was made.
class TypedInput : public std::streambuf {
 public:
  TypedInput(std::vector<std::string> pieces, const std::string& shown)
      : pieces_(std::move(pieces)), shown_(shown) {}
  std::vector<std::string> shown_at_read;

 protected:
  int_type underflow() override {
    shown_at_read.push_back(shown_);
    if (next_ == pieces_.size()) return traits_type::eof();
    std::string& piece = pieces_[next_++];
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const std::string& shown_;
};

// Holds what is written until a flush, as a buffered standard output does.
class BufferedOutput : public std::streambuf {
 public:
  std::string shown;
  std::vector<std::string> blocks;  // what each flush showed

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    if (!pending_.empty()) blocks.push_back(pending_);
    shown += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::string pending_;
};

TEST(LineFilterTest, EachResultIsShownBeforeWaitingForTheNextLine) {
  BufferedOutput output;
  std::ostream out(&output);
  // A code typed in two parts, then one without its line end before the input ends.
  TypedInput typed({"A9873144", "203A53CE\r\nFFFE", "50E5A8AD1330"}, output.shown);
  std::istream in(&typed);
  ConvertLines(in, out, &GsToVba);
  EXPECT_EQ(typed.shown_at_read,
            (std::vector<std::string>{"", "", "120048E0:0000270F\n", "120048E0:0000270F\n"}));
  EXPECT_EQ(output.shown, "120048E0:0000270F\n03003F62:000000FF\n");
}

TEST(LineFilterTest, InputAtHandIsWrittenInOneBlock) {
  BufferedOutput output;
  std::ostream out(&output);
  TypedInput pasted({"A9873144203A53CE\n\nFFFE50E5A8AD1330\n"}, output.shown);
  std::istream in(&pasted);
  ConvertLines(in, out, &GsToVba);
  EXPECT_EQ(output.blocks, (std::vector<std::string>{"120048E0:0000270F\n\n03003F62:000000FF\n"}));
}

}  // namespace
}  // namespace morvane::cli
