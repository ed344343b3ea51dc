/*
 * Checks that RecordImage turns a header and numbered records into a fixed-size byte image and
 * back. Each field is stored little-endian at a fixed offset, in either the current layout or the
 * wider k18b one. SampleRecord gives every field a distinct value, so a wrong offset reads the
 * wrong number, and U32At reads words back out of the encoded bytes. Records are numbered from 1,
 * so record n starts at kCltHeaderSize plus n − 1 record sizes.
 */
#include "clt/record_image.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

CltRecord SampleRecord() {
  CltRecord r;
  r.kind = 257;
  // Stored as a 32-bit word, −1 comes out as 0xFFFFFFFF in the offset checks below.
  r.type = -1;
  r.status = 0;
  r.enabled = 1;
  r.address = 0x02001234u;
  r.value = 0xA1B2C3D4u;
  r.old_value = 0;
  r.code = "0123456789ABCDEF";
  r.comment = "\x83\x41\x83\x43\x83\x65\x83\x80";  // アイテム in code page 932
  return r;
}

// Builds the word from byte at+3 down to byte at, so bytes 34 12 00 02 give 0x02001234. The cast
// to std::uint8_t stops bytes above 0x7F from sign-extending. The caller must keep at + 4 within
// bytes.size().
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

TEST(RecordImageTest, FieldsSitLittleEndianAtTheirOffsets) {
  RecordImage image;
  image.SetHeader(1, 0, 2);
  image.SetRecord(2, SampleRecord());
  const std::string bytes = EncodeImage(image, CltLayout::kCurrent);
  ASSERT_EQ(bytes.size(), kCltFileSize);
  EXPECT_EQ(U32At(bytes, 0), 1u);
  EXPECT_EQ(U32At(bytes, 8), 2u);
  const std::size_t rec = kCltHeaderSize + kCltRecordSize;  // record 2
  EXPECT_EQ(U32At(bytes, rec + 0), 257u);
  EXPECT_EQ(U32At(bytes, rec + 4), 0xFFFFFFFFu);
  EXPECT_EQ(bytes[rec + 12], 1);
  EXPECT_EQ(U32At(bytes, rec + 16), 0x02001234u);
  EXPECT_EQ(U32At(bytes, rec + 20), 0xA1B2C3D4u);
  EXPECT_EQ(bytes.substr(rec + 28, 17), std::string("0123456789ABCDEF") + '\0');
  EXPECT_EQ(bytes.substr(rec + 48, 8), SampleRecord().comment);
  EXPECT_EQ(image.Record(2), SampleRecord());
  EXPECT_EQ(image.Record(1), CltRecord{});
}

// The cut lengths show the field widths: a code keeps 20 bytes, and 28 + 20 = 48 is exactly where
// the 32-byte comment field starts.
TEST(RecordImageTest, TextsFillingTheirFieldsHaveNoNulAndLongerOnesAreCut) {
  RecordImage image;
  CltRecord r;
  r.code = std::string(25, 'C');
  r.comment = std::string(40, 'x');
  image.SetRecord(100, r);
  EXPECT_EQ(image.Record(100).code, std::string(20, 'C'));
  EXPECT_EQ(image.Record(100).comment, std::string(32, 'x'));
}

// After the byte at offset 12, k18b moves every field four bytes later: address from 16 to 20,
// value from 20 to 24, code from 28 to 32 and comment from 48 to 52.
TEST(RecordImageTest, The18bLayoutInsertsAZeroFieldAfterThePadding) {
  RecordImage image;
  image.SetHeader(1, 0, 100);
  for (int n = 1; n <= kCltRecords; ++n) {
    CltRecord r = SampleRecord();
    // Giving each record its own address means a wrong record stride reads the wrong number;
    // record 100 must show 100.
    r.address = static_cast<std::uint32_t>(n);
    image.SetRecord(n, r);
  }
  const std::string wide = EncodeImage(image, CltLayout::k18b);
  ASSERT_EQ(wide.size(), kCltFileSize18b);
  EXPECT_EQ(wide.substr(0, kCltHeaderSize),
            EncodeImage(image, CltLayout::kCurrent).substr(0, kCltHeaderSize));
  const std::size_t rec = kCltHeaderSize + 99 * kCltRecordSize18b;  // record 100
  EXPECT_EQ(U32At(wide, rec + 0), 257u);
  EXPECT_EQ(wide[rec + 12], 1);
  EXPECT_EQ(U32At(wide, rec + 16), 0u);  // the extra field
  EXPECT_EQ(U32At(wide, rec + 20), 100u);
  EXPECT_EQ(U32At(wide, rec + 24), 0xA1B2C3D4u);
  EXPECT_EQ(wide.substr(rec + 32, 16), "0123456789ABCDEF");
  EXPECT_EQ(wide.substr(rec + 52, 8), SampleRecord().comment);

  EXPECT_EQ(ImageFrom18b(wide), image);
  // The extra field is ignored when reading, whatever it holds.
  std::string dirty = wide;
  dirty[rec + 16] = '\x7F';
  EXPECT_EQ(ImageFrom18b(dirty), image);
}

}  // namespace
}  // namespace morvane
