#pragma once

#include <cstdint>
#include <string_view>
#include <system_error>

#include "clt/record_image.h"

namespace morvane {

/// The errors of reading a .clt file beyond those of the system.
enum class CltError { kFileTooShort = 1 };
/// The category of CltError ("file too short").
const std::error_category& CltErrorCategory();
/// Makes CltError usable as a std::error_code.
std::error_code make_error_code(CltError error);

/// A .clt file read into the record image, with the layout it was in.
struct CltReadResult {
  RecordImage image;
  CltLayout layout = CltLayout::kCurrent;
  std::error_code error;  ///< set when nothing could be read; image and layout are then unused
};

/// The layout of a .clt file of `size` bytes: exactly 8412 bytes are the 1.8b layout,
/// anything else the current one.
constexpr CltLayout CltLayoutOfSize(std::uint64_t size) {
  return size == kCltFileSize18b ? CltLayout::k18b : CltLayout::kCurrent;
}

/// Reads the bytes of a .clt file: the 1.8b layout when CltLayoutOfSize says so, else the
/// current layout taken from the first 8012 bytes. A shorter file is an error.
CltReadResult DecodeCheatFile(std::string_view bytes);

}  // namespace morvane

template <>
struct std::is_error_code_enum<morvane::CltError> : std::true_type {};
