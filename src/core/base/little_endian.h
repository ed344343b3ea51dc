#pragma once

#include <cstdint>

namespace morvane {

// The files and memory this program reads and writes (.clt records, the emulator's search
// records) store their numbers little-endian, whatever the machine running us.

/// The 32-bit little-endian number in the four bytes at `p`.
inline std::uint32_t LoadLe32(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

/// Writes `v` little-endian into the four bytes at `p`.
inline void StoreLe32(void* p, std::uint32_t v) {
  auto* b = static_cast<unsigned char*>(p);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace morvane
