// Feeds arbitrary bytes to the reader of VbaSearchAddress.dat and, as memory of the emulator,
// to the simple method's walk and the scan's record test, and builds the result lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "emulator/search_results.h"
#include "fuzz_support.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(ParseSearchAddressFile(bytes).size() <= kMaxSearchTableRecords);

  const std::span<const std::uint8_t> memory(data, size);
  std::vector<SearchResult> walked = WalkSimpleRecords(memory);
  Check(walked.size() <= size / kSearchRecordSize);
  std::vector<SearchResult> scanned;
  for (std::size_t a = 0; a + kSearchRecordSize <= size; a += 8) {
    const std::span<const std::uint8_t, kSearchRecordSize> record(data + a, kSearchRecordSize);
    if (!IsScanRecord(record)) continue;
    Check(IsWellFormedRecord(record) && SearchRecordAddress(record) != 0);
    scanned.push_back(ResultOfRecord(record));
    Check(scanned.back().address.size() == 8);
  }
  for (const auto* results : {&walked, &scanned}) {
    for (const SearchResult& result : *results) {
      Check(result.old_value.size() <= 8 && result.new_value.size() <= 8);
      Check(ResultLine(result, DataPart::kSpecified, "x") == result.address + ":x");
    }
  }
  return 0;
}
