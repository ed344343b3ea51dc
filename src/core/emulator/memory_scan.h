#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "emulator/process_system.h"
#include "emulator/search_results.h"

namespace morvane {

/// The scan's default range and its fallback when the start is not below the end.
inline constexpr std::uint32_t kScanDefaultStart = 0x1100000;
inline constexpr std::uint32_t kScanDefaultEnd = 0x6800000;
inline constexpr std::uint32_t kScanFallbackEnd = 0x6600000;
/// The step between two addresses the scan looks at.
inline constexpr std::uint64_t kScanStep = 8;

/// Told after each block with the address the scan has reached and how many records it has.
using ScanProgress = std::function<void(std::uint64_t address, std::size_t found)>;

/// The scan: the records at start, start + 8, ... below `end` whose 40 bytes can all be read
/// and pass IsScanRecord, in address order, at most kMaxScanResults. The target's memory is
/// read in blocks of `block_size` bytes over its readable ranges, so a record is seen exactly
/// when a 40-byte read at its address would succeed. `stop` is looked at between blocks.
std::vector<SearchRecordBytes> ScanSearchRecords(ProcessSystem& system, int pid,
                                                 std::uint64_t start, std::uint64_t end,
                                                 const std::atomic<bool>& stop,
                                                 const ScanProgress& progress = {},
                                                 std::size_t block_size = 256 * 1024);

/// The simple method's read of the result array at `address`: 901 records are tried, then 100
/// fewer at a time until a read succeeds; then 10 more at a time up to 1000 while reads succeed,
/// and after a failed raise one fewer at a time until a read succeeds. The bytes of the last
/// read, which succeeded (n records of 40 bytes), or nothing when no read succeeded. A read
/// succeeds only when it delivers every byte.
std::optional<std::vector<std::uint8_t>> ReadResultArray(ProcessSystem& system, int pid,
                                                         std::uint64_t address);

}  // namespace morvane
