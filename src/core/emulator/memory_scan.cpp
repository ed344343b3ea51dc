#include "emulator/memory_scan.h"

#include <algorithm>
#include <span>

namespace morvane {

namespace {

// Memory is readable or not in whole pages, and every page size is a multiple of this: a byte
// that cannot be read makes the whole 4096-byte block around it unreadable.
constexpr std::uint64_t kPageGrain = 4096;

// The first address at or after `address` that the walk from `start` in steps of 8 reaches.
std::uint64_t OnGrid(std::uint64_t address, std::uint64_t start) {
  if (address <= start) return start;
  return start + (address - start + kScanStep - 1) / kScanStep * kScanStep;
}

}  // namespace

std::vector<SearchRecordBytes> ScanSearchRecords(ProcessSystem& system, int pid,
                                                 std::uint64_t start, std::uint64_t end,
                                                 const std::atomic<bool>& stop,
                                                 const ScanProgress& progress,
                                                 std::size_t block_size) {
  std::vector<SearchRecordBytes> found;
  block_size = std::max(block_size, kSearchRecordSize);
  std::vector<std::uint8_t> buffer(block_size);
  const auto limit = static_cast<std::size_t>(kMaxScanResults);
  for (const MemoryRange& range : system.ReadableRanges(pid)) {
    std::uint64_t a = OnGrid(std::max(start, range.begin), start);
    while (a < end && a < range.end && range.end - a >= kSearchRecordSize) {
      if (stop.load(std::memory_order_relaxed)) return found;
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(range.end - a, block_size));
      const std::uint64_t base = a;
      const std::size_t got = system.ReadMemory(pid, base, std::span(buffer).first(want));
      // Every record lying wholly inside what was read.
      const std::uint64_t read_end = base + got;
      for (; a < end && read_end - a >= kSearchRecordSize; a += kScanStep) {
        const std::uint8_t* record = buffer.data() + (a - base);
        // Cheap rejection first: most memory holds no value digit at offset 13.
        const auto c = static_cast<std::uint8_t>(record[13] - '0');
        if (c > 'f' - '0') continue;
        const std::span<const std::uint8_t, kSearchRecordSize> bytes(record, kSearchRecordSize);
        if (!IsScanRecord(bytes)) continue;
        SearchRecordBytes copy;
        std::copy(bytes.begin(), bytes.end(), copy.begin());
        found.push_back(copy);
        if (found.size() >= limit) return found;
      }
      if (got < want) {
        // The byte at read_end cannot be read; no record that holds it counts.
        a = OnGrid(std::max(a, (read_end / kPageGrain + 1) * kPageGrain), start);
      }
      if (progress) progress(a, found.size());
    }
  }
  return found;
}

std::optional<std::vector<std::uint8_t>> ReadResultArray(ProcessSystem& system, int pid,
                                                         std::uint64_t address) {
  std::vector<std::uint8_t> buffer;
  std::vector<std::uint8_t> last;
  const auto read = [&](int n) {
    buffer.assign(static_cast<std::size_t>(n) * kSearchRecordSize, 0);
    if (system.ReadMemory(pid, address, buffer) != buffer.size()) return false;
    last.swap(buffer);
    return true;
  };
  int n = 901;
  while (!read(n)) {
    n -= 100;
    if (n <= 0) return std::nullopt;
  }
  while (n < kMaxSearchResults) {
    const int raised = std::min(n + 10, kMaxSearchResults);
    if (read(raised)) {
      n = raised;
      continue;
    }
    // The count read before the raise succeeded, so this ends there at the latest.
    for (int m = raised - 1; m > 0; --m) {
      if (read(m)) return last;
    }
    return std::nullopt;
  }
  return last;
}

}  // namespace morvane
