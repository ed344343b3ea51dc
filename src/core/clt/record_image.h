#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

inline constexpr std::size_t kCltHeaderSize = 12;
inline constexpr std::size_t kCltRecordSize = 80;        ///< current layout
inline constexpr std::size_t kCltRecordSize18b = 84;     ///< VBA 1.8b layout
inline constexpr std::size_t kCltFileSize = 8012;        ///< 12 + 100 x 80
inline constexpr std::size_t kCltFileSize18b = 8412;     ///< 12 + 100 x 84
inline constexpr int kCltRecords = 100;                  ///< records in every image
inline constexpr std::size_t kCltCodeFieldSize = 20;     ///< bytes of the code text field
inline constexpr std::size_t kCltCommentFieldSize = 32;  ///< bytes of the comment field

/// Code kinds of a record beside 0, 1 and 2 (the VBA raw form with capitals, by value size).
inline constexpr std::int32_t kCltKindCheat = -1;  ///< VBA raw form, lower case
inline constexpr std::int32_t kCltKindGameShark = 256;
inline constexpr std::int32_t kCltKindActionReplay3 = 257;
inline constexpr std::int32_t kCltKindCodeBreaker = 512;

/// The two file layouts: 80-byte records, and the VBA 1.8b records of 84 bytes.
enum class CltLayout { kCurrent, k18b };

/// The fields of one record, decoded. Texts are code page 932 bytes up to the field's
/// first NUL (all of the field when it has none).
struct CltRecord {
  std::int32_t kind = 0;     ///< code kind: -1, 0/1/2, 256 GS, 257 AR v3, 512 CB
  std::int32_t type = 0;     ///< code type number, -1 when none applies
  std::int32_t status = 0;   ///< always 0
  std::uint8_t enabled = 0;  ///< 1 enabled, 0 disabled (other values read as disabled)
  std::uint32_t address = 0;
  std::uint32_t value = 0;
  std::uint32_t old_value = 0;  ///< always 0
  std::string code;             ///< at most 20 bytes
  std::string comment;          ///< at most 32 bytes

  bool operator==(const CltRecord&) const = default;
};

/// The .clt image in memory, always in the current layout: header and 100 records of 80 bytes.
/// All numbers are little-endian whatever the host.
struct RecordImage {
  std::array<std::uint8_t, kCltFileSize> bytes{};

  /// Header word 0: 1 in every file the program writes.
  std::int32_t version() const;
  /// Header word 1: 0 in every file the program writes.
  std::int32_t second_word() const;
  /// Header word 2: the number of entries.
  std::int32_t count() const;
  /// Sets the three header words.
  void SetHeader(std::int32_t version, std::int32_t second_word, std::int32_t count);

  /// Record n (1..100), decoded.
  CltRecord Record(int n) const;
  /// Writes record n (1..100); texts longer than their fields are cut, the rest is NUL.
  void SetRecord(int n, const CltRecord& record);
  /// Sets the header and all 100 records to zero bytes.
  void Clear() { bytes.fill(0); }

  bool operator==(const RecordImage&) const = default;
};

/// The file bytes of the image in the given layout: 8012 bytes, or 8412 with each record
/// widened by an extra field of 0 after its padding.
std::string EncodeImage(const RecordImage& image, CltLayout layout);
/// The image of 8412 bytes of the 1.8b layout: the extra field of each record is dropped.
/// `bytes` must be exactly kCltFileSize18b long.
RecordImage ImageFrom18b(std::string_view bytes);
/// The image of the first 8012 bytes of the current layout; `bytes` must hold at least that.
RecordImage ImageFromCurrent(std::string_view bytes);

}  // namespace morvane
