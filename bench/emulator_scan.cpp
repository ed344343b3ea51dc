// The search-result assistant's scan over a substitute emulator holding 64 MB of readable
// memory and 500 result records in the default range, against one plain bulk sweep of the
// same readable bytes (the floor any scan has to pay), and the record-by-record walk of
// 40-byte reads at every 8th address on a smaller range for comparison.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "emulator/linux_process_system.h"
#include "emulator/memory_scan.h"
#include "substitute/substitute_process.h"

namespace morvane {
namespace {

constexpr std::uint64_t kMemoryStart = 0x1100000;
constexpr std::uint64_t kMemorySize = 64ULL << 20;
constexpr std::uint64_t kRecordsAt = 0x3000000;
constexpr int kRecords = 500;

std::unique_ptr<testing::SubstituteProcess> substitute;

std::string Records() {
  std::string out;
  for (int i = 0; i < kRecords; ++i) {
    std::string r(kSearchRecordSize, '\0');
    const auto address = static_cast<std::uint32_t>(0x2000000 + 4 * i);
    for (int b = 0; b < 4; ++b)
      r[static_cast<std::size_t>(b)] = static_cast<char>(address >> (8 * b));
    char text[9];
    std::snprintf(text, sizeof text, "%08x", address);
    r.replace(4, 8, text);
    r.replace(13, 2, "1f");
    r.replace(25, 2, "20");
    out += r;
  }
  return out;
}

// Reads every readable byte of [start, end) once, in the scan's block size.
std::size_t Sweep(ProcessSystem& system, int pid, std::uint64_t start, std::uint64_t end) {
  std::vector<std::uint8_t> buffer(256 * 1024);
  std::size_t total = 0;
  for (const MemoryRange& range : system.ReadableRanges(pid)) {
    for (std::uint64_t a = std::max(start, range.begin); a < std::min(end, range.end);) {
      const auto want = static_cast<std::size_t>(
          std::min<std::uint64_t>(buffer.size(), std::min(end, range.end) - a));
      const std::size_t got = system.ReadMemory(pid, a, std::span(buffer).first(want));
      total += got;
      a += got == want ? want : 4096;
    }
  }
  return total;
}

void BM_ScanAgainstSweep(benchmark::State& state) {
  LinuxProcessSystem system;
  const std::atomic<bool> stop = false;
  double scan_seconds = 0;
  double sweep_seconds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Sweep(system, substitute->pid(), kScanDefaultStart, kScanDefaultEnd));
    auto t1 = std::chrono::steady_clock::now();
    const auto found =
        ScanSearchRecords(system, substitute->pid(), kScanDefaultStart, kScanDefaultEnd, stop);
    auto t2 = std::chrono::steady_clock::now();
    if (found.size() != kRecords) state.SkipWithError("the scan missed records");
    sweep_seconds += std::chrono::duration<double>(t1 - t0).count();
    scan_seconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["sweep_ms"] = 1000 * sweep_seconds / n;
  state.counters["scan_ms"] = 1000 * scan_seconds / n;
  state.counters["scan_per_sweep"] = scan_seconds / sweep_seconds;
}
BENCHMARK(BM_ScanAgainstSweep)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Scan(benchmark::State& state) {
  LinuxProcessSystem system;
  const std::atomic<bool> stop = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ScanSearchRecords(system, substitute->pid(), kScanDefaultStart, kScanDefaultEnd, stop));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMemorySize));
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

// The walk of one 40-byte read at every 8th address, over the first state.range(0) bytes.
void BM_RecordByRecord(benchmark::State& state) {
  LinuxProcessSystem system;
  const auto size = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    std::size_t found = 0;
    for (std::uint64_t a = kRecordsAt; a < kRecordsAt + size; a += kScanStep) {
      SearchRecordBytes record;
      if (system.ReadMemory(substitute->pid(), a, record) == record.size() &&
          IsScanRecord(record)) {
        ++found;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RecordByRecord)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The scan over the same small range, for the per-byte comparison with the walk above.
void BM_ScanSmallRange(benchmark::State& state) {
  LinuxProcessSystem system;
  const std::atomic<bool> stop = false;
  const auto size = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ScanSearchRecords(system, substitute->pid(), kRecordsAt, kRecordsAt + size, stop));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ScanSmallRange)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  const std::filesystem::path records = std::filesystem::temp_directory_path() /
                                        ("morvane-bench-records-" + std::to_string(::getpid()));
  {
    std::ofstream out(records, std::ios::binary);
    out << morvane::Records();
  }
  char start[32];
  char size[32];
  char at[32];
  std::snprintf(start, sizeof start, "%llx",
                static_cast<unsigned long long>(morvane::kMemoryStart));
  std::snprintf(size, sizeof size, "%llx", static_cast<unsigned long long>(morvane::kMemorySize));
  std::snprintf(at, sizeof at, "%llx", static_cast<unsigned long long>(morvane::kRecordsAt));
  morvane::substitute =
      std::make_unique<morvane::testing::SubstituteProcess>(std::vector<std::string>{
          "--no-window", "--zero", start, size, "--put", at, records.string()});
  std::filesystem::remove(records);
  if (!morvane::substitute->ready()) {
    std::fprintf(stderr, "the substitute emulator did not start\n");
    return 1;
  }
  // Touch every page once, so that no run pays for the first faults.
  morvane::LinuxProcessSystem system;
  benchmark::DoNotOptimize(morvane::Sweep(system, morvane::substitute->pid(), 0, ~0ULL));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  morvane::substitute.reset();
  return 0;
}
