/*
 * Tests reading a cheat list file. DecodeCheatFile chooses the record layout from the byte count
 * alone and decodes the record image. IsLoadableHeader judges the header, and RowsFromImage turns
 * each record into a displayed row of mark, code and comment. EncodeImage writes the same image in
 * either layout, so a decoded result can be compared with the image it came from.
 */
#include "clt/clt_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "clt/clt_reader.h"
#include "support/clt_fixture.h"

namespace morvane {
namespace {

using testing::ImageWith;

TEST(CltReaderTest, TheLayoutIsToldBySizeAlone) {
  RecordImage image = ImageWith(3);
  const std::string current = EncodeImage(image, CltLayout::kCurrent);
  const std::string wide = EncodeImage(image, CltLayout::k18b);

  CltReadResult r = DecodeCheatFile(wide);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.layout, CltLayout::k18b);
  EXPECT_EQ(r.image, image);

  r = DecodeCheatFile(current);
  EXPECT_EQ(r.layout, CltLayout::kCurrent);
  EXPECT_EQ(r.image, image);

  // 8413 bytes and more: the first 8012 bytes in the current layout.
  r = DecodeCheatFile(current + std::string(401, 'x'));
  // The padded input must still be read as the current layout and give the same image as the
  // unpadded bytes.
  EXPECT_EQ(r.layout, CltLayout::kCurrent);
  EXPECT_EQ(r.image, image);

  // One byte fewer than kCltFileSize fails with kFileTooShort, and the message text of that error
  // is checked too.
  r = DecodeCheatFile(current.substr(0, kCltFileSize - 1));
  EXPECT_EQ(r.error, CltError::kFileTooShort);
  EXPECT_EQ(r.error.message(), "file too short");
}

TEST(CltLoaderTest, HeaderChecks) {
  struct Case {
    std::int32_t version, second, count;
    bool loadable;
  };
  // Only version 1 with a second word of 0 and a count from 1 to 100 loads. A count of 0, 101 or
  // -1, a version of 2, or a second word of 1 each makes RowsFromImage return no rows.
  for (const Case& c :
       {Case{1, 0, 1, true}, Case{1, 0, 100, true}, Case{1, 0, 0, false}, Case{1, 0, 101, false},
        Case{1, 0, -1, false}, Case{2, 0, 3, false}, Case{1, 1, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << c.version << "/" << c.second << "/" << c.count);
    const RecordImage image = ImageWith(c.count, c.version, c.second);
    EXPECT_EQ(IsLoadableHeader(image), c.loadable);
    EXPECT_EQ(RowsFromImage(image).size(), c.loadable ? static_cast<std::size_t>(c.count) : 0u);
  }
}

TEST(CltLoaderTest, RowTexts) {
  struct Case {
    std::int32_t kind;
    std::uint8_t enabled;
    std::string code;
    CheatRow row;
  };
  // Kind 257 with a 16-digit code is shown with a space after the eighth digit, as in "01234567
  // 89ABCDEF", while kind 256 keeps the digits joined. Any enabled byte other than 1 shows the
  // mark " D ".
  const Case cases[] = {
      {257, 1, "0123456789ABCDEF", {" E ", "01234567 89ABCDEF", "c"}},
      {256, 1, "0123456789ABCDEF", {" E ", "0123456789ABCDEF", "c"}},
      {257, 0, "02000000:01", {" D ", "02000000:01", "c"}},  // not 16 digits: left alone
      {-1, 2, "02000000:01", {" D ", "02000000:01", "c"}},   // only 1 is enabled
      {-1, 1, std::string(20, '9'), {" E ", std::string(20, '9'), "c"}},  // field without NUL
      {-1, 1, "", {" E ", "", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    RecordImage image;
    // Records are numbered from 1, so a count of 1 with record 1 set gives exactly one row.
    image.SetHeader(1, 0, 1);
    CltRecord r;
    r.kind = c.kind;
    r.enabled = c.enabled;
    r.code = c.code;
    r.comment = "c";
    image.SetRecord(1, r);
    ASSERT_EQ(RowsFromImage(image).size(), 1u);
    EXPECT_EQ(RowsFromImage(image)[0], c.row);
  }
}

}  // namespace
}  // namespace morvane
