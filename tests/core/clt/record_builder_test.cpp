/*
 * Tests turning list rows into cheat file records. BuildRecord classifies one row of mark, code
 * and comment by the form of its code and fills a CltRecord with kind, type, address and value.
 * BuildImage collects a whole list into a record image, or else a refusal together with the
 * numbers of the offending rows. The GameShark and Action Replay v3 inputs are encrypted by the
 * cipher helpers from a plain form, so each table entry shows the decrypted meaning next to the
 * fields it must produce.
 */
#include "clt/record_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/code_ciphers.h"
#include "model/list_messages.h"
#include "support/list_fixture.h"
#include "support/refusal_text.h"

namespace morvane {
namespace {

// One expected result. The kinds seen in the table are -1 and 0 to 2 for VBA raw codes, 256 for
// GameShark codes and ROM patches, 257 for Action Replay v3 and 512 for CodeBreaker.
struct BuildCase {
  std::string code;  // the code text of the row
  std::int32_t kind;
  std::int32_t type;
  std::uint32_t address;
  std::uint32_t value;
};

// GameShark and Action Replay v3 rows are written encrypted, as the user types them.
std::string Gs(const char* plain) { return VbaToGs(plain); }
std::string Ar3(const char* plain) { return VbaToAr3(plain); }

TEST(RecordBuilderTest, KindTypeAddressAndValueOfEachCodeForm) {
  // For VBA raw codes, the letter case of the hex digits decides the kind: "02000000:ff" gives
  // kind -1, but "02000000:FF" gives kind 0, the same as its type. The type follows the width of
  // the value, so 2, 4 or 8 digits give 0, 1 or 2.
  const BuildCase cases[] = {
      // VBA raw forms.
      {"02000000:ff", -1, 0, 0x02000000, 0xFF},
      {"02000000:ffff", -1, 1, 0x02000000, 0xFFFF},
      {"02000000:ffffffff", -1, 2, 0x02000000, 0xFFFFFFFF},
      {"02000000:FF", 0, 0, 0x02000000, 0xFF},
      {"02000000:FFFF", 1, 1, 0x02000000, 0xFFFF},
      {"02000000:FFFFFFFF", 2, 2, 0x02000000, 0xFFFFFFFF},
      // ROM patches: even 16-bit writes to 08, 09, 0A, 0C become GameShark type 3.
      {"08001234:ABCD", 256, 3, 0x08001234, 0xABCD},
      {"09001234:abcd", 256, 3, 0x09001234, 0xABCD},
      {"0A001236:0001", 256, 3, 0x0A001236, 0x0001},
      {"0C00123E:FFFF", 256, 3, 0x0C00123E, 0xFFFF},
      {"08001235:ABCD", 1, 1, 0x08001235, 0xABCD},  // odd
      {"0B001234:ABCD", 1, 1, 0x0B001234, 0xABCD},  // 0B is no ROM area
      {"0D001234:ABCD", 1, 1, 0x0D001234, 0xABCD},
      {"08001234:AB", 0, 0, 0x08001234, 0xAB},          // 8-bit
      {"08001234:0000ABCD", 2, 2, 0x08001234, 0xABCD},  // 32-bit
      // GameShark rule by the type digit of the decrypted address.
      {Gs("02001234:000000FF"), 256, 0, 0x02001234, 0xFF},
      {Gs("12001234:0000FFFF"), 256, 1, 0x02001234, 0xFFFF},
      {Gs("22001234:12345678"), 256, 2, 0x02001234, 0x12345678},
      {Gs("6400091A:0000ABCD"), 256, 3, 0x08001234, 0xABCD},
      {Gs("68000000:00001234"), 256, -1, 0x10000000, 0x1234},  // doubled to 8 digits
      {Gs("80F00000:0000AB12"), 256, 31, 0x00000000, 0x0000AB00},
      {Gs("80F00000:1000AB12"), 256, -1, 0x80F00000, 0x1000AB12},
      {Gs("82134567:00000001"), 256, 4, 0x02034567, 1},
      {Gs("81234567:00000001"), 256, 5, 0x01034567, 1},
      {Gs("83000000:00000001"), 256, -1, 0x83000000, 1},
      {Gs("D2001234:00000001"), 256, 8, 0x02001234, 1},
      {Gs("DEADFACE:00000001"), 256, -1, 0x0EADFACE, 1},
      {Gs("32001234:00000001"), 256, -1, 0x32001234, 1},
      {Gs("F2001234:00000001"), 256, -1, 0xF2001234, 1},
      {"a9873144203a53ce", 256, 1, 0x020048E0, 0x270F},  // published 120048E0:0000270F
      // Action Replay v3 rule: by the address, then by the value of address 00000000.
      {Ar3("00123456:000000FF"), 257, 23, 0x01023456, 0xFF},
      {Ar3("02123456:00000001"), 257, 24, 0x01023456, 1},
      {Ar3("04123456:00000001"), 257, 2, 0x01023456, 1},
      {Ar3("40123456:00000001"), 257, 37, 0x01023456, 1},
      {Ar3("42123456:00000001"), 257, 38, 0x01023456, 1},
      {Ar3("44123456:00000001"), 257, 39, 0x01023456, 1},
      {Ar3("801F3456:00000001"), 257, 40, 0x01033456, 1},
      {Ar3("82123456:00000001"), 257, 41, 0x01023456, 1},
      {Ar3("84173456:00000001"), 257, 42, 0x01033456, 1},
      {Ar3("C6123456:00000001"), 257, 75, 0x01023456, 1},
      {Ar3("C7123456:00000001"), 257, 76, 0x01023456, 1},
      {Ar3("00000000:10123456"), 257, 12, 0, 0x01023456},
      {Ar3("00000000:12123456"), 257, 13, 0, 0x01023456},
      {Ar3("00000000:14123456"), 257, 14, 0, 0x01023456},
      {Ar3("00000000:18123456"), 257, 15, 0, 0x00123456},
      {Ar3("00000000:1A123456"), 257, 100, 0, 0x00123456},
      {Ar3("00000000:1C123456"), 257, 101, 0, 0x00123456},
      {Ar3("00000000:1E123456"), 257, 102, 0, 0x00123456},
      {Ar3("00000000:801F3456"), 257, 16, 0, 0x01033456},
      {Ar3("00000000:82123456"), 257, 17, 0, 0x01023456},
      {Ar3("00000000:84123456"), 257, 18, 0, 0x01023456},
      {Ar3("00000000:40000000"), 257, 77, 0, 0},
      {Ar3("00000000:08001234"), 257, 31, 0, 0x00001234},
      {Ar3("00000000:00000001"), 257, -1, 0, 1},
      {Ar3("000ABCDE:00000001"), 257, -1, 0x000ABCDE, 1},  // 00 but 000: not type 23
      {Ar3("08123456:00000001"), 257, 19, 0x01023456, 1},
      {Ar3("1234ABCD:001DC0DE"), 257, -1, 0x0234ABCD, 0x001DC0DE},
      {Ar3("30000000:00000001"), 257, -1, 0x30000000, 1},
      {"e51e97c3 7858e4eb", 257, 2, 0x02025BC4, 0x000F423F},  // published 04225BC4:000F423F
      // CodeBreaker rule: no cipher, by the first digit.
      {"02001234 00FF", 512, -1, 0x02001234, 0xFF},
      {"32001234 00FF", 512, 0, 0x02001234, 0xFF},
      {"42001234 00FF", 512, 9, 0x02001234, 0xFF},
      {"62001234 00FF", 512, 11, 0x02001234, 0xFF},
      {"72001234 00FF", 512, 8, 0x02001234, 0xFF},
      {"82001234 00FF", 512, 1, 0x02001234, 0xFF},
      {"a2001234 00ff", 512, 10, 0x02001234, 0xFF},
      {"D2001234 00FF", 512, 7, 0x02001234, 0xFF},
      {"92001234 00FF", 512, -1, 0x92001234, 0xFF},
      {"F2001234 00FF", 512, -1, 0xF2001234, 0xFF},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Every case is built as an enabled row with the comment "x", so only the code decides the
    // fields checked below.
    std::optional<CltRecord> r = BuildRecord({" E ", c.code, "x"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, c.kind);
    EXPECT_EQ(r->type, c.type);
    EXPECT_EQ(r->address, c.address);
    EXPECT_EQ(r->value, c.value);
    EXPECT_EQ(r->code, c.code);  // the row's own text, also for ROM patches
    // status and old_value must come out zero for every code form.
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->old_value, 0u);
  }
}

TEST(RecordBuilderTest, EnabledFlagAndCommentCut) {
  EXPECT_EQ(BuildRecord({" E ", "02000000:ff", ""})->enabled, 1);
  EXPECT_EQ(BuildRecord({" D ", "02000000:ff", ""})->enabled, 0);
  // Only the exact " E " mark enables a record; "E" without the spaces gives 0.
  EXPECT_EQ(BuildRecord({"E", "02000000:ff", ""})->enabled, 0);  // only the exact mark
  const std::string thirty_one(31, 'a');
  // A 31-byte comment is cut to 30 bytes.
  EXPECT_EQ(BuildRecord({" E ", "02000000:ff", thirty_one})->comment, std::string(30, 'a'));
  // Byte 30 opens a double-byte character: 29 bytes are kept.
  const std::string split = std::string(29, 'a') + "\x83\x41" + "b";
  EXPECT_EQ(BuildRecord({" E ", "02000000:ff", split})->comment, std::string(29, 'a'));
  // An empty code, or an address of only 7 digits, gives no record at all, and BuildRecord returns
  // an empty optional.
  EXPECT_FALSE(BuildRecord({" E ", "", "x"}));
  EXPECT_FALSE(BuildRecord({" E ", "0200000:ff", "x"}));
}

TEST(RecordBuilderTest, ImageHoldsTheEntriesInRowOrderAndZeroRecordsAfter) {
  const ImageBuild build =
      BuildImage(testing::ListOf({"E|02000000:ff|x", "D|32001234 00FF|y"}), BuildMode::kFile);
  // The list fixture reads each string as mark|code|comment, so the second row is a disabled
  // CodeBreaker code.
  ASSERT_TRUE(build.built());
  EXPECT_EQ(build.image.version(), 1);
  EXPECT_EQ(build.image.second_word(), 0);
  EXPECT_EQ(build.image.count(), 2);
  // Record 1 keeps its code text exactly as typed. Record 2 shows that a disabled row is still
  // written, here with the CodeBreaker kind 512. Record 3, past the count, must equal a default
  // CltRecord.
  EXPECT_EQ(build.image.Record(1).code, "02000000:ff");
  EXPECT_EQ(build.image.Record(2).kind, 512);
  EXPECT_EQ(build.image.Record(3), CltRecord{});
}

TEST(RecordBuilderTest, FullListWritesAHundredRecords) {
  CheatList list;
  // kMaxRows copies of one enabled row fill the list, and the last one must still land in record
  // 100.
  testing::FillRows(list, std::vector<CheatRow>(kMaxRows, CheatRow{" E ", "02000000:ff", ""}));
  const ImageBuild build = BuildImage(list, BuildMode::kFile);
  ASSERT_TRUE(build.built());
  EXPECT_EQ(build.image.count(), 100);
  EXPECT_EQ(build.image.Record(100).code, "02000000:ff");
}

TEST(RecordBuilderTest, EmptyList) {
  // In file mode an empty list is refused with kNoCodeMessage.
  EXPECT_EQ(testing::JapaneseOf(BuildImage(CheatList{}, BuildMode::kFile).refusal), kNoCodeMessage);
  const ImageBuild build = BuildImage(CheatList{}, BuildMode::kEmulator);
  ASSERT_TRUE(build.built());
  // In emulator mode the same empty list builds an image whose only content is a header of version
  // 1, second word 0 and count 0.
  EXPECT_EQ(build.image, [] {
    RecordImage empty;
    empty.SetHeader(1, 0, 0);
    return empty;
  }());
}

TEST(RecordBuilderTest, RefusalsInTheirOrder) {
  struct Case {
    std::initializer_list<std::string_view> rows;
    bool blank_rows;
    Refusal refusal;
    std::vector<int> invalid_rows;
  };
  // In the first case a blank row sets blank_rows, and the list gets no refusal and no invalid
  // rows, even though row 1 holds "bad". The second case has no blank row and refuses rows 3 and
  // 5: the 7-digit address, and the disabled code separated by a space. Duplicates and disabled
  // but valid rows pass.
  const Case cases[] = {
      {{"E|bad|", "", "E|02000000:01|"}, true, std::nullopt, {}},
      {{"E|02000000:ff|", "E|02000000:ff|", "E|0200000:ff|", "D|02000000:ff|", "D|02000000 ff|"},
       false,
       InvalidRowsMessage({3, 5}),
       {3, 5}},
  };
  for (const Case& c : cases) {
    const ImageBuild build = BuildImage(testing::ListOf(c.rows), BuildMode::kFile);
    EXPECT_EQ(build.blank_rows, c.blank_rows);
    // Refusals are compared through their Japanese text, so a missing refusal and a present one
    // differ there.
    EXPECT_EQ(testing::JapaneseOf(build.refusal), testing::JapaneseOf(c.refusal));
    EXPECT_EQ(build.invalid_rows, c.invalid_rows);
  }
  // The row numbers in the message are 1-based. They follow an empty line, each on a line of its
  // own, as formatted by the "%1行目" row text.
  EXPECT_EQ(InvalidRowsMessage({3, 5}).Japanese(), "不正なコードが含まれています\n\n3行目\n5行目");
}

}  // namespace
}  // namespace morvane
