/*
 * Keeps the .clt image as one fixed byte array in the current layout and converts between it,
 * decoded records and file bytes. The header is three little-endian words at 0, 4 and 8; record n
 * starts at 12 + (n - 1) × 80, and Record and SetRecord read or write its fields at fixed offsets.
 * EncodeImage widens each record to the 84-byte 1.8b layout by inserting a zero field of four
 * bytes at offset 16, and ImageFrom18b drops that field again, so both layouts load into the same
 * image.
 */
#include "clt/record_image.h"

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"

namespace morvane {

namespace {

// Field offsets inside a record of the current layout.
constexpr std::size_t kKindAt = 0;
constexpr std::size_t kTypeAt = 4;
constexpr std::size_t kStatusAt = 8;
// The enabled flag is one byte; bytes 13 to 15 are padding before the address.
constexpr std::size_t kEnabledAt = 12;
constexpr std::size_t kAddressAt = 16;  // the 1.8b layout puts its extra field here
constexpr std::size_t kValueAt = 20;
constexpr std::size_t kOldValueAt = 24;
// The code text takes bytes 28..47 and the comment bytes 48..79, matching the 20- and 32-byte
// field sizes and the 80-byte record.
constexpr std::size_t kCodeAt = 28;
constexpr std::size_t kCommentAt = 48;
constexpr std::size_t kExtraFieldSize = 4;

std::int32_t GetI32(const std::uint8_t* p) { return static_cast<std::int32_t>(LoadLe32(p)); }
void PutI32(std::uint8_t* p, std::int32_t v) { StoreLe32(p, static_cast<std::uint32_t>(v)); }

std::string GetText(const std::uint8_t* p, std::size_t size) {
  // A field without a NUL is read whole, so a text filling its field comes back intact.
  const auto* end = std::find(p, p + size, std::uint8_t{0});
  return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
}

void PutText(std::uint8_t* p, std::size_t size, std::string_view text) {
  // Zeroing first leaves the bytes after a short text as NUL; a longer text is cut at the field
  // size in bytes.
  std::memset(p, 0, size);
  std::memcpy(p, text.data(), std::min(size, text.size()));
}

std::size_t RecordOffset(int n) {
  // Example: record 1 starts at 12, record 100 at 7932 and ends at 8012, the file size; n is
  // expected in 1..100.
  return kCltHeaderSize + static_cast<std::size_t>(n - 1) * kCltRecordSize;
}

}  // namespace

std::int32_t RecordImage::version() const { return GetI32(&bytes[0]); }
std::int32_t RecordImage::second_word() const { return GetI32(&bytes[4]); }
std::int32_t RecordImage::count() const { return GetI32(&bytes[8]); }

void RecordImage::SetHeader(std::int32_t version, std::int32_t second_word, std::int32_t count) {
  PutI32(&bytes[0], version);
  PutI32(&bytes[4], second_word);
  PutI32(&bytes[8], count);
}

CltRecord RecordImage::Record(int n) const {
  const std::uint8_t* p = &bytes[RecordOffset(n)];
  CltRecord r;
  r.kind = GetI32(p + kKindAt);
  r.type = GetI32(p + kTypeAt);
  r.status = GetI32(p + kStatusAt);
  r.enabled = p[kEnabledAt];
  r.address = LoadLe32(p + kAddressAt);
  r.value = LoadLe32(p + kValueAt);
  r.old_value = LoadLe32(p + kOldValueAt);
  r.code = GetText(p + kCodeAt, kCltCodeFieldSize);
  r.comment = GetText(p + kCommentAt, kCltCommentFieldSize);
  return r;
}

void RecordImage::SetRecord(int n, const CltRecord& r) {
  std::uint8_t* p = &bytes[RecordOffset(n)];
  // Clearing the whole record keeps the padding bytes and the text tails zero.
  std::memset(p, 0, kCltRecordSize);
  PutI32(p + kKindAt, r.kind);
  PutI32(p + kTypeAt, r.type);
  PutI32(p + kStatusAt, r.status);
  p[kEnabledAt] = r.enabled;
  StoreLe32(p + kAddressAt, r.address);
  StoreLe32(p + kValueAt, r.value);
  StoreLe32(p + kOldValueAt, r.old_value);
  PutText(p + kCodeAt, kCltCodeFieldSize, r.code);
  PutText(p + kCommentAt, kCltCommentFieldSize, r.comment);
}

std::string EncodeImage(const RecordImage& image, CltLayout layout) {
  const char* raw = reinterpret_cast<const char*>(image.bytes.data());
  if (layout == CltLayout::kCurrent) return std::string(raw, kCltFileSize);
  // The output starts all zero, so each extra field stays 0. Record 100 lands at 12 + 99 × 84 =
  // 8328 and ends at 8412.
  std::string out(kCltFileSize18b, '\0');
  std::memcpy(out.data(), raw, kCltHeaderSize);
  for (int n = 1; n <= kCltRecords; ++n) {
    const char* from = raw + RecordOffset(n);
    char* to = out.data() + kCltHeaderSize + static_cast<std::size_t>(n - 1) * kCltRecordSize18b;
    // Everything before the address stays; the address and all later fields move 4 bytes up.
    std::memcpy(to, from, kAddressAt);
    std::memcpy(to + kAddressAt + kExtraFieldSize, from + kAddressAt, kCltRecordSize - kAddressAt);
  }
  return out;
}

RecordImage ImageFrom18b(std::string_view bytes) {
  RecordImage image;
  std::memcpy(image.bytes.data(), bytes.data(), kCltHeaderSize);
  for (int n = 1; n <= kCltRecords; ++n) {
    const char* from =
        bytes.data() + kCltHeaderSize + static_cast<std::size_t>(n - 1) * kCltRecordSize18b;
    std::uint8_t* to = image.bytes.data() + RecordOffset(n);
    std::memcpy(to, from, kAddressAt);
    // The 64 bytes from offset 20 of the wide record go to offset 16, skipping the extra field.
    std::memcpy(to + kAddressAt, from + kAddressAt + kExtraFieldSize, kCltRecordSize - kAddressAt);
  }
  return image;
}

RecordImage ImageFromCurrent(std::string_view bytes) {
  RecordImage image;
  // Bytes past 8012 are ignored.
  std::memcpy(image.bytes.data(), bytes.data(), kCltFileSize);
  return image;
}

}  // namespace morvane
