// The code doctor's verdicts in words, as the editor shows them.
#include "codes/verdict_text.h"

#include <gtest/gtest.h>

#include <string>

#include "codes/code_doctor.h"
#include "codes/entered_warnings.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::ListOf;

CodeVerdict Verdict(CodeFamily family, CodeKind kind, std::uint32_t address, int width,
                    std::uint32_t value, MemoryRegion region) {
  CodeVerdict v;
  v.family = v.likely = family;
  v.kind = kind;
  v.address = address;
  v.width = width;
  v.value = value;
  v.region = region;
  return v;
}

// One line: the warnings first, then kind, address, width, value, repeat count and region,
// each only where the verdict has it.
TEST(VerdictTextTest, TheLineNamesWhatTheVerdictHas) {
  CodeVerdict repeated = Verdict(CodeFamily::kActionReplay3, CodeKind::kWrite8, 0x02001234, 8, 0xFF,
                                 MemoryRegion::kEwram);
  repeated.operation = CodeOperation::kAdd;
  repeated.count = 4;
  CodeVerdict data;
  data.family = data.likely = CodeFamily::kCodeBreaker;
  data.kind = CodeKind::kData;
  CodeVerdict hook =
      Verdict(CodeFamily::kCodeBreaker, CodeKind::kHook, 0x08000100, 0, 0, MemoryRegion::kRom);
  hook.value.reset();
  hook.warnings = {CodeWarning::kMasterCode};
  struct Case {
    CodeVerdict verdict;
    std::string line;
  };
  const Case cases[] = {
      {repeated, "書き込み (加算)  アドレス 02001234  8ビット  値 FF  4回  EWRAM"},
      {data, "前の行のデータ"},
      {hook, "\u26A0 マスターコード \u2014 フック（マスターコード）  アドレス 08000100  ROM"},
      {CodeVerdict{}, "コードではありません"},
  };
  for (const Case& c : cases) EXPECT_EQ(VerdictLine(c.verdict).Japanese(), c.line);
}

// Read from real rows: a warned row says its warnings first, each in a few words.
TEST(VerdictTextTest, RowsOfAListReadInWords) {
  const CheatList list = ListOf({"E|02000000:ff|", "E|8A3F21C0 1234|", "E|08000000:12|"});
  EXPECT_EQ(VerdictLine(*RowVerdictOf(list, 1)).Japanese(),
            "書き込み  アドレス 02000000  8ビット  値 FF  EWRAM");
  EXPECT_EQ(VerdictLine(*RowVerdictOf(list, 2)).Japanese(),
            "\u26A0 シードのない CodeBreaker / 書き換えられない場所 \u2014 書き込み  アドレス "
            "0A3F21C0  16ビット  値 1234  ROM");
  EXPECT_EQ(VerdictDescription(*RowVerdictOf(list, 3)).Japanese(),
            "形式: VBA\n動作: 書き込み  アドレス 08000000  8ビット  値 12  ROM\n"
            "\u26A0 書き込み先（ROM）は書き換えられないメモリです");
}

// The whole verdict of a code stored in the wrong family: the plain words it was decrypted
// to, and which family reads it as a proper code.
TEST(VerdictTextTest, TheDescriptionSaysWhichFamilyFits) {
  CodeVerdict v = Verdict(CodeFamily::kGameShark, CodeKind::kUnknown, 0, 0, 0, MemoryRegion::kNone);
  v.address.reset();
  v.value.reset();
  v.plain = "9E3779B9 00000001";
  v.likely = CodeFamily::kActionReplay3;
  v.warnings = {CodeWarning::kProbablyAr3, CodeWarning::kUnknownType};
  EXPECT_EQ(VerdictDescription(v).Japanese(),
            "形式: GameShark\n復号: 9E3779B9 00000001\n動作: 不明なコードタイプ\n"
            "\u26A0 GameShark の形式で入っていますが、GameShark としては意味をなしません。Action "
            "Replay v3 のコードとして読むと正しいコードです\n"
            "\u26A0 装置が定めていないか、エミュレーターが読まないコードタイプです");
}

// Rows taken or changed count; a warned row left where it was does not.
TEST(VerdictTextTest, OnlyEnteredRowsWithAWarningAreCounted) {
  const CheatList before = ListOf({"E|08000000:12|", "E|02000000:01|"});
  const CheatList after =
      ListOf({"E|08000000:12|", "E|08000002:12|", "E|02000004:01|", "D|8A3F21C0 1234|"});
  EXPECT_EQ(WarnedEnteredRows(before, after), 2);
  EXPECT_EQ(WarnedEnteredRows(after, after), 0);
  EXPECT_EQ(WarnedEntriesNotice(2).Japanese(),
            "入力したコードのうち2個に警告があります（ツール → コード診断）");
  EXPECT_EQ(WarnedRowsSummary(2, 4).Japanese(), "4個のコードのうち2個に警告があります");
  EXPECT_EQ(WarnedRowsSummary(0, 4).Japanese(), "4個のコードに警告はありません");
}

}  // namespace
}  // namespace morvane
