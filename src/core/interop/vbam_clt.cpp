/*
 * Reads and writes VBA-M cheat lists. A file is a header whose first three little-endian words are
 * 1, kVbamListType and the record count, followed by fixed records of kCltRecordSize18b bytes.
 * ProbeVbamList sorts a file by its header and size. ReadVbamRecords decodes each record's fields,
 * and ReadVbamList turns those fields into grid rows through RowFromRecord. EncodeVbamList builds
 * the file from a RecordImage and the list: VbamOperationsOf supplies the operation fields, and
 * the image and list supply the code, state and comment.
 */
#include "interop/vbam_clt.h"

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "base/text_encoding.h"
#include "clt/clt_loader.h"

namespace morvane {

namespace {

// Field offsets inside an 84-byte record.
constexpr std::size_t kKindAt = 0;
constexpr std::size_t kSizeAt = 4;
constexpr std::size_t kStatusAt = 8;
constexpr std::size_t kEnabledAt = 12;
constexpr std::size_t kRawAddressAt = 16;
constexpr std::size_t kAddressAt = 20;
constexpr std::size_t kValueAt = 24;
constexpr std::size_t kOldValueAt = 28;
constexpr std::size_t kCodeAt = 32;
constexpr std::size_t kCommentAt = 52;

// The same little-endian word as LoadLe32, read as signed.
std::int32_t GetI32(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(LoadLe32(bytes.data() + at));
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
  StoreLe32(bytes.data() + at, v);
}

// Text ends at the first NUL, or at the field's end when the field has none.
std::string_view FieldText(std::string_view field) { return field.substr(0, field.find('\0')); }

// The comment as the grid holds it: UTF-8 turned into code page 932 when it is well formed up
// to a character the field's end may have cut; any other bytes kept as they are.
std::string CommentFromField(std::string_view field) {
  const std::string_view text = FieldText(field);
  const Utf8Scan scan = ScanUtf8(text);
  // Invalid bytes in the middle keep the whole field as it is. A multibyte character cut by the
  // field's end is dropped through whole_bytes, and the rest is converted.
  if (!scan.valid() && !scan.cut_at_end) return std::string(text);
  return Utf8ToCp932(text.substr(0, scan.whole_bytes));
}

}  // namespace

bool HasVbamHeader(std::string_view head) {
  // A head shorter than the header is never a VBA-M list.
  return head.size() >= kCltHeaderSize && GetI32(head, 0) == 1 && GetI32(head, 4) == kVbamListType;
}

VbamProbe ProbeVbamList(std::string_view head, std::uint64_t file_size) {
  VbamProbe probe;
  if (!HasVbamHeader(head)) return probe;
  probe.count = GetI32(head, 8);
  const auto count = static_cast<std::uint64_t>(probe.count);
  // The order matters. An exact size for count Game Boy records wins first; then a count over
  // kCltRecords; then kVbam, which allows trailing bytes. A count of zero or less matches none of
  // these.
  if (probe.count >= 1 && file_size == kCltHeaderSize + kGameBoyRecordSize * count) {
    probe.kind = VbamListKind::kGameBoy;
  } else if (probe.count > kCltRecords) {
    probe.kind = VbamListKind::kTooMany;
  } else if (probe.count >= 1 && file_size >= kCltHeaderSize + kCltRecordSize18b * count) {
    probe.kind = VbamListKind::kVbam;
  }
  return probe;
}

std::vector<VbamRecordFields> ReadVbamRecords(std::string_view bytes) {
  // The buffer's own size serves as the file size, so kVbam proves every record lies inside bytes
  // before the substr calls.
  const VbamProbe probe = ProbeVbamList(bytes, bytes.size());
  std::vector<VbamRecordFields> records;
  if (probe.kind != VbamListKind::kVbam) return records;
  for (std::int32_t n = 0; n < probe.count; ++n) {
    const std::string_view record = bytes.substr(
        kCltHeaderSize + static_cast<std::size_t>(n) * kCltRecordSize18b, kCltRecordSize18b);
    VbamRecordFields fields;
    fields.operation.code = GetI32(record, kKindAt);
    fields.operation.size = GetI32(record, kSizeAt);
    fields.operation.rawaddress = LoadLe32(record.data() + kRawAddressAt);
    fields.operation.address = LoadLe32(record.data() + kAddressAt);
    fields.operation.value = LoadLe32(record.data() + kValueAt);
    fields.status = GetI32(record, kStatusAt);
    fields.enabled = static_cast<std::uint8_t>(record[kEnabledAt]);
    fields.old_value = LoadLe32(record.data() + kOldValueAt);
    fields.code = std::string(FieldText(record.substr(kCodeAt, kCltCodeFieldSize)));
    fields.comment = CommentFromField(record.substr(kCommentAt, kCltCommentFieldSize));
    records.push_back(std::move(fields));
  }
  return records;
}

std::vector<CheatRow> ReadVbamList(std::string_view bytes) {
  std::vector<CheatRow> rows;
  for (VbamRecordFields& fields : ReadVbamRecords(bytes)) {
    CltRecord record;
    record.kind = fields.operation.code;
    // Any nonzero byte reads as enabled.
    record.enabled = fields.enabled != 0 ? 1 : 0;
    record.code = std::move(fields.code);
    record.comment = std::move(fields.comment);
    rows.push_back(RowFromRecord(std::move(record)));
  }
  return rows;
}

std::string EncodeVbamList(const RecordImage& image, const CheatList& list) {
  const std::int32_t count = image.count();
  const std::vector<VbamOperation> operations = VbamOperationsOf(list, count);
  // Zero-filled, so the status and old-value words stay 0 and the code and comment fields are
  // NUL-padded for the reader's FieldText.
  std::string bytes(kCltHeaderSize + static_cast<std::size_t>(count) * kCltRecordSize18b, '\0');
  PutU32(bytes, 0, 1);
  PutU32(bytes, 4, kVbamListType);
  PutU32(bytes, 8, static_cast<std::uint32_t>(count));
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::size_t at = kCltHeaderSize + static_cast<std::size_t>(n - 1) * kCltRecordSize18b;
    const VbamOperation& operation = operations[static_cast<std::size_t>(n - 1)];
    const CltRecord record = image.Record(n);
    PutU32(bytes, at + kKindAt, static_cast<std::uint32_t>(operation.code));
    PutU32(bytes, at + kSizeAt, static_cast<std::uint32_t>(operation.size));
    // Only one byte of the enabled value is stored.
    bytes[at + kEnabledAt] = static_cast<char>(record.enabled);
    PutU32(bytes, at + kRawAddressAt, operation.rawaddress);
    PutU32(bytes, at + kAddressAt, operation.address);
    PutU32(bytes, at + kValueAt, operation.value);
    // VBA-M keeps an Action Replay v3 code as its 16 digits; the reader puts the blank back.
    std::string code = record.code;
    if (operation.code == kVbamActionReplay3 && code.size() == 17 && code[8] == ' ') {
      code.erase(8, 1);
    }
    // A longer code is cut at the field's size; a code that fills the field exactly leaves no NUL,
    // and the reader then takes the whole field.
    std::memcpy(bytes.data() + at + kCodeAt, code.data(), std::min(code.size(), kCltCodeFieldSize));
    // The file holds UTF-8 while the grid holds code page 932; CommentFromField turns it back.
    const std::string comment = Cp932ToUtf8(list.Row(n).comment);
    const std::string_view cut = CutUtf8(comment, kVbamCommentBytes);
    std::memcpy(bytes.data() + at + kCommentAt, cut.data(), cut.size());
  }
  return bytes;
}

// The count is inserted as plain decimal text into the localized message.
UiText TooManyCheatsMessage(std::int32_t count) {
  return UiText(
      MORVANE_TEXT("morvane",
                   "このチートリストには%1個のチートがあります。編集できるのは100個までです"),
      {UiText::Verbatim(std::to_string(count))});
}

}  // namespace morvane
