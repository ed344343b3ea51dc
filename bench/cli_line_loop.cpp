// The line loop of the cipher subcommands (morvane-cli vba-to-gs and the others without
// CODE arguments) over lines held in memory: the cost of splitting the input into lines and
// writing the results, without the system calls. Compare items/s of the cipher run with the
// run whose conversion only copies the line to see what the loop itself costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/line_filter.h"
#include "codes/code_ciphers.h"

namespace {

// VBA codes as the throughput measurement feeds them, one a line.
std::string VbaLines(int count) {
  std::string text;
  std::uint32_t seed = 12345;
  char line[32];
  for (int i = 0; i < count; ++i) {
    seed = seed * 69069u + 1u;
    const std::uint32_t address = seed;
    seed = seed * 69069u + 1u;
    std::snprintf(line, sizeof line, "%08X:%08X\n", static_cast<unsigned>(address),
                  static_cast<unsigned>(seed));
    text += line;
  }
  return text;
}

std::string Copy(std::string_view line) { return std::string(line); }

void RunLoop(benchmark::State& state, morvane::cli::LineConverter convert) {
  const int count = static_cast<int>(state.range(0));
  const std::string input = VbaLines(count);
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out;
    morvane::cli::ConvertLines(in, out, convert);
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

void BM_LineLoopVbaToGs(benchmark::State& state) { RunLoop(state, &morvane::VbaToGs); }
void BM_LineLoopCopy(benchmark::State& state) { RunLoop(state, &Copy); }

BENCHMARK(BM_LineLoopVbaToGs)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineLoopCopy)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
