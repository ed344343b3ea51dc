/*
 * Checks the steps and radix subcommands through RunCliWith, with one table of RunCase rows per
 * command. Check runs each row and compares the exit status, stdout and stderr. For usage errors
 * (status 2) it compares only the start of stderr, so the usage text after its first words can
 * change without breaking these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace morvane::cli {
namespace {

using testing::CliRun;
using testing::RunCliWith;

struct RunCase {
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;  // the whole of stderr, or only its start for usage errors (status 2)
};

// Brackets around each argument keep empty values visible in failure output.
void Check(const RunCase& c) {
  std::string shown;
  for (const std::string& a : c.arguments) shown += "[" + a + "]";
  const CliRun run = RunCliWith(c.arguments);
  EXPECT_EQ(run.status, c.status) << shown << run.err;
  EXPECT_EQ(run.out, c.out) << shown;
  // Only the start of a usage message is pinned.
  if (c.status == 2) {
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << shown << run.err;
  } else {
    EXPECT_EQ(run.err, c.err) << shown;
  }
}

// --count N prints N+1 lines from the base, with eight-digit hex addresses: base 2000000, step 2,
// data-step 1, count 3 gives 02000000 to 02000006 with data 00 to 03. --arrive stops at the given
// address, here crossing 80000000 in two steps of 10. A step of sign characters only moves
// nothing, so both lines read 00000010:01. Counts are hex and capped at FF, so "100" is refused,
// and so is an arrival that needs 0x100 steps (base 0, step 1, arrive 100).
TEST(StepsCliTest, PrintsTheSeriesOrTheWindowsMessage) {
  const RunCase cases[] = {
      {{"steps", "--base", "2000000", "--step", "2", "--data", "0", "--data-step", "1", "--count",
        "3"},
       0,
       "02000000:00\n02000002:01\n02000004:02\n02000006:03\n",
       ""},
      {{"steps", "--base", "02000020", "--step", "-10", "--count", "2"},
       0,
       "02000020:00\n02000010:00\n02000000:00\n",
       ""},
      {{"steps", "--base", "7FFFFFF0", "--step", "10", "--arrive", "80000010"},
       0,
       "7FFFFFF0:00\n80000000:00\n80000010:00\n",
       ""},
      {{"steps", "--base=10", "--step=-+", "--data-step", "+", "--data", "1", "--count", "1"},
       0,
       "00000010:01\n00000010:01\n",
       ""},
      // The word after an option is its value, even one that begins with "-".
      {{"steps", "--base", "0", "--data-step", "--1", "--count", "1"},
       1,
       "",
       "データ+hの文字が不正です\n"},
      {{"steps", "--count", "1"}, 1, "", "基底アドレスが入力されていません\n"},
      {{"steps", "--base", "", "--arrive", "1"}, 1, "", "基底アドレスが入力されていません\n"},
      {{"steps", "--base", "0", "--count", ""}, 1, "", "+h回数指定が入力されていません\n"},
      {{"steps", "--base", "0", "--arrive", ""}, 1, "", "到達アドレスが入力されていません\n"},
      {{"steps", "--base", "０", "--count", "1"}, 1, "", "基底アドレスの文字が不正です\n"},
      {{"steps", "--base", "0", "--count", "100"}, 1, "", "+h回数がFFを超えています\n"},
      {{"steps", "--base", "0", "--step", "1", "--arrive", "100"},
       1,
       "",
       "到達アドレスまでの+h回数がFFを超えています\n"},
      {{"steps", "--base", "10", "--step", "1", "--arrive", "0"},
       1,
       "",
       "アドレス+hの符号が逆のため、到達アドレスに到達しません\n"},
      // Both modes, or neither, is bad usage.
      {{"steps", "--base", "0", "--count", "1", "--arrive", "1"},
       2,
       "",
       "usage: morvane-cli steps"},
      {{"steps", "--base", "0"}, 2, "", "usage: morvane-cli steps"},
      {{"steps", "--base"}, 2, "", "usage: morvane-cli steps"},
  };
  for (const RunCase& c : cases) Check(c);
}

// Binary and hex keep the leading zeros typed, hex comes back upper-cased, and a computed decimal
// has no leading zeros. Characters that are not digits of the base are dropped before conversion,
// full-width ones and signs included, so -1２3 reads as 13. No fixed width limits the value: 2^64
// and 300 binary ones (75 hex F's) convert exactly. Input left with no digit exits 1; two inputs,
// none, or a missing value is usage.
TEST(RadixCliTest, PrintsTheThreeFields) {
  const std::string ones(300, '1');
  const RunCase cases[] = {
      {{"radix", "--dec", "255"}, 0, "bin 11111111\ndec 255\nhex FF\n", ""},
      {{"radix", "--bin", "0010"}, 0, "bin 0010\ndec 2\nhex 2\n", ""},
      {{"radix", "--hex", "00ff"}, 0, "bin 11111111\ndec 255\nhex 00FF\n", ""},
      // Pasted text is filtered: full-width digits, signs and other letters go.
      {{"radix", "--dec", "-1２3"}, 0, "bin 1101\ndec 13\nhex D\n", ""},
      {{"radix", "--hex", "Ａg1"}, 0, "bin 1\ndec 1\nhex 1\n", ""},
      {{"radix", "--hex", "10000000000000000"},
       0,
       "bin 1" + std::string(64, '0') + "\ndec 18446744073709551616\nhex 10000000000000000\n",
       ""},
      {{"radix", "--bin", ones},
       0,
       "bin " + ones +
           "\ndec "
           "2037035976334486086268445688409378161051468393665936250636140449354381299763336706183"
           "397375\nhex " +
           std::string(75, 'F') + "\n",
       ""},
      {{"radix", "--bin", "２"}, 1, "", "radix: no digit of base 2 in \"２\"\n"},
      {{"radix", "--dec", ""}, 1, "", "radix: no digit of base 10 in \"\"\n"},
      {{"radix", "--dec", "1", "--hex", "1"}, 2, "", "usage: morvane-cli radix"},
      {{"radix"}, 2, "", "usage: morvane-cli radix"},
      {{"radix", "--dec"}, 2, "", "usage: morvane-cli radix"},
  };
  for (const RunCase& c : cases) Check(c);
}

}  // namespace
}  // namespace morvane::cli
