// Combined-mode code entry over pasted lists of 0.25 to 1 MB. Only the first 100 codes
// find a row, but the whole text is cut into words, so the time must grow in step with
// the size: compare the bytes per second of the three sizes.
#include "codes/code_box_entry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "base/quiet_prompter.h"
#include "base/text_encoding.h"
#include "model/document.h"

namespace {

// A cheat page as people paste it: headings, notes in kanji and kana, codes in every
// form, full-width input, addresses and values split by tabs and full-width spaces.
// Lines average about 100 bytes, so 1 MB is some 10,000 lines.
std::string PastedText(std::size_t bytes) {
  const std::string lines[] = {
      morvane::Utf8ToCp932(
          "【体力】最大値にする　（戦闘中のみ有効）　Max HP while fighting, press L+R to refill"),
      "02000000 12345678\t03001234:ffff  82001000 1234  0200A000\t03E7  1234567890ABCDEF HP/MP 999",
      morvane::Utf8ToCp932("０２００１０００：ＡＢＣＤ　０３００２０００　１２３４ ｱｲﾃﾑ 全種類 "
                           "99個 （武器・防具を含む）"),
      morvane::Utf8ToCp932(
          "所持金　カンスト　02003000:0098967f 02003004:xxxx 00001234 0001 メモ：上限値 9999999"),
      morvane::Utf8ToCp932(
          "※ 使用すると進行不能になる場合があります。セーブしてから、お試しください。（Ver1.1）"),
      "D2000000 0300\t02004000:01\t02004001:01\t02004002:01  Always have all the keys and maps!",
  };
  std::string text;
  text.reserve(bytes + 128);
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    text += lines[i % std::size(lines)];
    text += "\r\n";
  }
  return text;
}

void BM_CombinedEntry(benchmark::State& state) {
  const std::string box = PastedText(static_cast<std::size_t>(state.range(0)) * 1024);
  morvane::QuietPrompter prompter;
  int placed = 0;
  for (auto _ : state) {
    morvane::Document doc;
    placed = morvane::EnterCodeBox(doc, box, "", morvane::EntryMode::kCombined, prompter).placed;
    benchmark::DoNotOptimize(doc.list);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(box.size()));
  state.counters["placed"] = placed;
  state.counters["lines"] = static_cast<double>(std::count(box.begin(), box.end(), '\n'));
}
BENCHMARK(BM_CombinedEntry)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// The reading alone, without the document and its undo step.
void BM_ReadCombinedBox(benchmark::State& state) {
  const std::string box = PastedText(static_cast<std::size_t>(state.range(0)) * 1024);
  for (auto _ : state) benchmark::DoNotOptimize(morvane::ReadCombinedBox(box));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(box.size()));
}
BENCHMARK(BM_ReadCombinedBox)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
