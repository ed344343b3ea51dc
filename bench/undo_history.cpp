// RecordUndoStep runs on every move of the grid's current cell, so the common case (nothing
// changed) must stay cheap and must not allocate. The allocation counter below proves it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "model/document.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// The replacements below pair malloc with free by construction; GCC cannot see that across
// its own inlined static initialisers and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using morvane::CheatRow;
using morvane::Document;
using morvane::kMaxRows;

// A full list with texts too long for the short-string buffer, the worst case to compare.
std::unique_ptr<Document> FullDocument() {
  auto doc = std::make_unique<Document>();
  morvane::ClearDocument(*doc);
  for (int r = 1; r <= kMaxRows; ++r) {
    char code[32];
    std::snprintf(code, sizeof code, "%08X:%08X", 0x02000000 + r, r * 7);
    doc->list.PlaceEntry(
        r, CheatRow{" E ", code, "comment text of row " + std::to_string(r) + "...."});
  }
  morvane::RecordUndoStep(*doc);
  return doc;
}

void BM_RecordUndoStepUnchanged(benchmark::State& state) {
  auto doc = FullDocument();
  const long long before = allocations.load();
  for (auto _ : state) {
    morvane::RecordUndoStep(*doc);
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecordUndoStepUnchanged);

void BM_RecordUndoStepChanged(benchmark::State& state) {
  auto doc = FullDocument();
  std::string& comment = doc->list.Row(kMaxRows).comment;
  const long long before = allocations.load();
  int n = 0;
  for (auto _ : state) {
    comment.back() = static_cast<char>('a' + (++n % 26));  // differs only in the last row
    morvane::RecordUndoStep(*doc);
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecordUndoStepChanged);

}  // namespace

BENCHMARK_MAIN();
