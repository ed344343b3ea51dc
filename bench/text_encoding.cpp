// Telling the encoding of a text file and converting UTF-8 to code page 932, character by
// character against Microsoft's table: a Japanese UTF-8 list against the same list already
// in code page 932 (which is only scanned) and against pure ASCII.
#include "base/text_encoding.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::string Lines(const std::string& comment, std::int64_t count) {
  std::string text;
  for (std::int64_t i = 0; i < count; ++i) text += "E 02000000:ff       " + comment + "\r\n";
  return text;
}

void Run(benchmark::State& state, const std::string& file) {
  for (auto _ : state) benchmark::DoNotOptimize(morvane::TextFileToCp932(file));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}

void BM_Utf8File(benchmark::State& state) {
  Run(state, Lines("体力を最大にする（ボス戦用）", state.range(0)));
}
void BM_Cp932File(benchmark::State& state) {
  Run(state, Lines(morvane::Utf8ToCp932("体力を最大にする（ボス戦用）"), state.range(0)));
}
void BM_AsciiFile(benchmark::State& state) {
  Run(state, Lines("Infinite HP (boss fights)", state.range(0)));
}

BENCHMARK(BM_Utf8File)->Arg(100)->Arg(100000);
BENCHMARK(BM_Cp932File)->Arg(100)->Arg(100000);
BENCHMARK(BM_AsciiFile)->Arg(100)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
