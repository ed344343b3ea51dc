#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvane {

inline constexpr std::size_t kCltHeaderSize = 12;
inline constexpr std::size_t kCltRecordSize = 80;       ///< current layout
inline constexpr std::size_t kCltRecordSize18b = 84;    ///< VBA 1.8b layout
inline constexpr std::size_t kCltFileSize = 8012;       ///< 12 + 100 x 80
inline constexpr std::size_t kCltFileSize18b = 8412;    ///< 12 + 100 x 84

/// The .clt image in memory, always in the current layout: header and 100 records of 80 bytes.
struct RecordImage {
  std::array<std::uint8_t, kCltFileSize> bytes{};
};

}  // namespace morvane
