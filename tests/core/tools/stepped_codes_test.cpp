/*
 * GenerateSteppedCodes turns StepFields into "address:data" lines, or into a refusal with no
 * lines. It adds the address step either a given count of times or until an arrival address is
 * reached. All fields are hexadecimal, and addresses and values wrap modulo 2^32.
 * OutputSteppedCodes shows the refusal through a prompter. Count and Arrive build the fields for
 * each mode.
 */
#include "tools/stepped_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_prompter.h"
#include "support/refusal_text.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

// Count mode fields: base address, address step, base data, data step, count.
StepFields Count(std::string base, std::string step, std::string data, std::string data_step,
                 std::string count) {
  // The order follows StepFields: base, address step, data, data step, count, arrival, mode.
  return {std::move(base),      std::move(step),  std::move(data),
          std::move(data_step), std::move(count), "",
          StepCountMode::kCount};
}

// Arrival mode fields: base address, address step, arrival address (data empty).
StepFields Arrive(std::string base, std::string step, std::string arrival) {
  // Data and data step stay empty here, so every line's data prints as "00".
  return {std::move(base),    std::move(step),        "", "", "",
          std::move(arrival), StepCountMode::kArrival};
}

struct SeriesCase {
  const char* what;
  StepFields fields;
  Lines lines;
};

// A count of n gives n + 1 lines, the base line plus one per addition. The data width follows the
// typed digits: two digits grow to four once the value passes FF (FF + 1 gives "0100"), and five
// or more digits give eight.
TEST(SteppedCodesTest, GeneratesTheSeries) {
  // Steps wrap modulo 2^32: FF + FFFFFFFF is 1000000FE, which wraps to FE and keeps width 2.
  // "-FFFFFFF0" adds 10, and 80000000 + 80000000 reaches 0 in one step.
  const SeriesCase cases[] = {
      {"address and data steps",
       Count("2000000", "2", "0", "1", "3"),
       {"02000000:00", "02000002:01", "02000004:02", "02000006:03"}},
      {"width 4 kept", Count("2000000", "", "00FF", "1", "1"), {"02000000:00FF", "02000000:0100"}},
      {"width 2 grows to 4",
       Count("2000000", "", "FF", "1", "1"),
       {"02000000:FF", "02000000:0100"}},
      {"width 8 always",
       Count("2000000", "4", "00000001", "1", "1"),
       {"02000000:00000001", "02000004:00000002"}},
      {"five digits give width 8", Count("2000000", "", "00001", "", "0"), {"02000000:00000001"}},
      {"negative address step",
       Count("02000020", "-10", "", "", "2"),
       {"02000020:00", "02000010:00", "02000000:00"}},
      {"value wraps",
       Count("0", "", "FFFFFFFF", "1", "1"),
       {"00000000:FFFFFFFF", "00000000:00000000"}},
      {"value wraps before padding",
       Count("0", "", "FF", "FFFFFFFF", "1"),
       {"00000000:FF", "00000000:FE"}},
      {"address wraps", Count("FFFFFFFF", "1", "", "", "1"), {"FFFFFFFF:00", "00000000:00"}},
      {"empty data and step",
       Count("0", "1", "", "", "2"),
       {"00000000:00", "00000001:00", "00000002:00"}},
      {"count zero", Count("2000000", "1", "1", "1", "0"), {"02000000:01"}},
      {"lower case everywhere",
       Count("2abcdef", "+a", "ff", "-1", "1"),
       {"02ABCDEF:FF", "02ABCDF9:FE"}},
      {"base beyond 8 digits is read modulo 2^32",
       Count("102000000", "", "", "", "0"),
       {"02000000:00"}},
      {"-+ is a step of 0", Count("10", "-+", "1", "+", "1"), {"00000010:01", "00000010:01"}},
      {"-FFFFFFF0 is +10",
       Count("0", "-FFFFFFF0", "", "", "2"),
       {"00000000:00", "00000010:00", "00000020:00"}},
      {"leading zeros of the count",
       Count("0", "1", "", "", "000000002"),
       {"00000000:00", "00000001:00", "00000002:00"}},
      {"arrival",
       Arrive("02000000", "10", "02000040"),
       {"02000000:00", "02000010:00", "02000020:00", "02000030:00", "02000040:00"}},
      {"arrival at the base", Arrive("02000000", "10", "02000000"), {"02000000:00"}},
      {"arrival downwards",
       Arrive("02000020", "-10", "02000000"),
       {"02000020:00", "02000010:00", "02000000:00"}},
      {"arrival across the sign bit",
       Arrive("7FFFFFF0", "10", "80000010"),
       {"7FFFFFF0:00", "80000000:00", "80000010:00"}},
      {"arrival across zero",
       Arrive("FFFFFFF0", "10", "10"),
       {"FFFFFFF0:00", "00000000:00", "00000010:00"}},
      {"80000000 is a negative step",
       Arrive("80000000", "80000000", "0"),
       {"80000000:00", "00000000:00"}},
      {"+80000000 too", Arrive("80000000", "+80000000", "0"), {"80000000:00", "00000000:00"}},
  };
  for (const SeriesCase& c : cases) {
    const SteppedCodes result = GenerateSteppedCodes(c.fields);
    // A generated series never carries a refusal.
    EXPECT_EQ(result.refusal, std::nullopt) << c.what;
    EXPECT_EQ(result.lines, c.lines) << c.what;
  }
}

// The count is read as hexadecimal: "10" is 16 additions, giving 17 lines. "0FF" gives 256 lines
// ending at 0 + 255 * 4 = 3FC with data FF. An arrival 255 steps away is the most accepted.
TEST(SteppedCodesTest, CountsAreHexadecimalUpToFF) {
  const SteppedCodes seventeen = GenerateSteppedCodes(Count("2000000", "1", "", "", "10"));
  ASSERT_EQ(seventeen.lines.size(), 17u);
  EXPECT_EQ(seventeen.lines.back(), "02000010:00");

  const SteppedCodes most = GenerateSteppedCodes(Count("0", "4", "0", "1", "0FF"));
  ASSERT_EQ(most.lines.size(), 256u);
  EXPECT_EQ(most.lines.back(), "000003FC:FF");

  const SteppedCodes arrival = GenerateSteppedCodes(Arrive("0", "1", "FF"));
  ASSERT_EQ(arrival.lines.size(), 256u);
  EXPECT_EQ(arrival.lines.back(), "000000FF:00");
}

struct RefusalCase {
  const char* what;
  StepFields fields;
  std::string message;
};

// The check order shown is empty base, empty count or arrival, then bad characters in base, data,
// count, arrival, address step and data step. After those come count above FF, zero step,
// remainder, wrong sign and too many additions. "1000000FF" is refused although it is FF modulo
// 2^32, so the count is not wrapped like the base. From 80000000 down to 0 with step -1 is
// 80000000 additions.
TEST(SteppedCodesTest, EachRefusalInItsOrder) {
  // Each case breaks its own check and every later one, so the order shows too.
  const RefusalCase cases[] = {
      {"no base", Count("", "g", "g", "g", ""), "基底アドレスが入力されていません"},
      {"no count", Count("g", "g", "g", "g", ""), "+h回数指定が入力されていません"},
      {"no arrival",
       {"g", "g", "g", "g", "1", "", StepCountMode::kArrival},
       "到達アドレスが入力されていません"},
      {"bad base", Count("g", "g", "g", "g", "g"), "基底アドレスの文字が不正です"},
      {"full-width base", Count("\x82\x50", "", "", "", "1"), "基底アドレスの文字が不正です"},
      {"bad data", Count("0", "g", "-1", "g", "g"), "基底データの文字が不正です"},
      {"bad count", Count("0", "g", "", "g", "1g"), "+h回数の文字が不正です"},
      {"bad arrival", Arrive("0", "g", "x"), "到達アドレスの文字が不正です"},
      {"step of just -", Count("0", "-", "", "g", "100"), "アドレス+hの文字が不正です"},
      {"+ before -", Count("0", "+-1", "", "", "1"), "アドレス+hの文字が不正です"},
      {"two signs -", Count("0", "--1", "", "", "1"), "アドレス+hの文字が不正です"},
      {"bad data step", Count("0", "1", "", "--1", "100"), "データ+hの文字が不正です"},
      {"data step ++", Count("0", "1", "", "++1", "1"), "データ+hの文字が不正です"},
      {"count above FF", Count("0", "1", "", "", "100"), "+h回数がFFを超えています"},
      {"count FF above 2^32", Count("0", "1", "", "", "1000000FF"), "+h回数がFFを超えています"},
      {"zero step", Arrive("02000000", "", "02000040"),
       "アドレス+hが0のため、到達アドレスに到達しません"},
      {"-0 step", Arrive("02000000", "-0", "02000040"),
       "アドレス+hが0のため、到達アドレスに到達しません"},
      {"remainder", Arrive("02000000", "10", "02000041"),
       "到達アドレスと基底アドレスの差分から+hを割った余りが0になりません"},
      {"remainder before the side", Arrive("02000040", "10", "02000001"),
       "到達アドレスと基底アドレスの差分から+hを割った余りが0になりません"},
      {"arrival behind the step", Arrive("02000040", "10", "02000000"),
       "アドレス+hの符号が逆のため、到達アドレスに到達しません"},
      {"arrival behind a negative step", Arrive("02000000", "-10", "02000040"),
       "アドレス+hの符号が逆のため、到達アドレスに到達しません"},
      {"too many additions", Arrive("0", "1", "100"), "到達アドレスまでの+h回数がFFを超えています"},
      {"2^31 additions", Arrive("80000000", "-1", "0"),
       "到達アドレスまでの+h回数がFFを超えています"},
  };
  for (const RefusalCase& c : cases) {
    const SteppedCodes result = GenerateSteppedCodes(c.fields);
    EXPECT_EQ(testing::JapaneseOf(result.refusal), c.message) << c.what;
    // A refusal always comes with no lines.
    EXPECT_TRUE(result.lines.empty()) << c.what;
  }
}

// On refusal the message is shown once and nothing is returned. On success the lines come back
// with no further message, which is why the count stays 1. The base "1" is padded to eight digits.
TEST(SteppedCodesTest, OutputShowsTheRefusalOrGivesTheLines) {
  testing::FakePrompter prompter;
  EXPECT_TRUE(OutputSteppedCodes(Count("", "", "", "", "1"), prompter).empty());
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"基底アドレスが入力されていません"});
  EXPECT_EQ(OutputSteppedCodes(Count("1", "", "", "", "0"), prompter), Lines{"00000001:00"});
  EXPECT_EQ(prompter.Messages().size(), 1u);
}

}  // namespace
}  // namespace morvane
