#include "interop/vbam_clt.h"

#include <cstring>

#include "base/little_endian.h"
#include "base/text_encoding.h"
#include "clt/clt_loader.h"

namespace morvane {

namespace {

// Field offsets inside an 84-byte record.
constexpr std::size_t kKindAt = 0;
constexpr std::size_t kEnabledAt = 12;
constexpr std::size_t kRawAddressAt = 16;
constexpr std::size_t kCodeAt = 32;
constexpr std::size_t kCommentAt = 52;

std::int32_t GetI32(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(LoadLe32(bytes.data() + at));
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
  StoreLe32(bytes.data() + at, v);
}

std::string_view FieldText(std::string_view field) { return field.substr(0, field.find('\0')); }

// The comment as the grid holds it: UTF-8 turned into code page 932 when it is well formed up
// to a character the field's end may have cut; any other bytes kept as they are.
std::string CommentFromField(std::string_view field) {
  const std::string_view text = FieldText(field);
  const Utf8Scan scan = ScanUtf8(text);
  if (!scan.valid() && !scan.cut_at_end) return std::string(text);
  return Utf8ToCp932(text.substr(0, scan.whole_bytes));
}

}  // namespace

bool HasVbamHeader(std::string_view head) {
  return head.size() >= kCltHeaderSize && GetI32(head, 0) == 1 && GetI32(head, 4) == kVbamListType;
}

VbamProbe ProbeVbamList(std::string_view head, std::uint64_t file_size) {
  VbamProbe probe;
  if (!HasVbamHeader(head)) return probe;
  probe.count = GetI32(head, 8);
  const auto count = static_cast<std::uint64_t>(probe.count);
  if (probe.count >= 1 && file_size == kCltHeaderSize + kGameBoyRecordSize * count) {
    probe.kind = VbamListKind::kGameBoy;
  } else if (probe.count > kCltRecords) {
    probe.kind = VbamListKind::kTooMany;
  } else if (probe.count >= 1 && file_size >= kCltHeaderSize + kCltRecordSize18b * count) {
    probe.kind = VbamListKind::kVbam;
  }
  return probe;
}

std::vector<CheatRow> ReadVbamList(std::string_view bytes) {
  const VbamProbe probe = ProbeVbamList(bytes, bytes.size());
  std::vector<CheatRow> rows;
  if (probe.kind != VbamListKind::kVbam) return rows;
  for (std::int32_t n = 0; n < probe.count; ++n) {
    const std::string_view record = bytes.substr(
        kCltHeaderSize + static_cast<std::size_t>(n) * kCltRecordSize18b, kCltRecordSize18b);
    CltRecord fields;
    fields.kind = GetI32(record, kKindAt);
    fields.enabled = record[kEnabledAt] != 0 ? 1 : 0;
    fields.code = std::string(FieldText(record.substr(kCodeAt, kCltCodeFieldSize)));
    fields.comment = CommentFromField(record.substr(kCommentAt, kCltCommentFieldSize));
    rows.push_back(RowFromRecord(std::move(fields)));
  }
  return rows;
}

std::string EncodeVbamList(const RecordImage& image, const CheatList& list) {
  const std::int32_t count = image.count();
  std::string bytes = EncodeImage(image, CltLayout::k18b);
  bytes.resize(kCltHeaderSize + static_cast<std::size_t>(count) * kCltRecordSize18b);
  PutU32(bytes, 4, kVbamListType);
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::size_t at = kCltHeaderSize + static_cast<std::size_t>(n - 1) * kCltRecordSize18b;
    // VBA-M keeps the address here when it reads a list of the classic layout.
    PutU32(bytes, at + kRawAddressAt, image.Record(n).address);
    const std::string comment = Cp932ToUtf8(list.Row(n).comment);
    const std::string_view cut = CutUtf8(comment, kVbamCommentBytes);
    std::memset(bytes.data() + at + kCommentAt, 0, kCltCommentFieldSize);
    std::memcpy(bytes.data() + at + kCommentAt, cut.data(), cut.size());
  }
  return bytes;
}

UiText TooManyCheatsMessage(std::int32_t count) {
  return UiText(
      MORVANE_TEXT("morvane",
                   "このチートリストには%1個のチートがあります。編集できるのは100個までです"),
      {UiText::Verbatim(std::to_string(count))});
}

}  // namespace morvane
