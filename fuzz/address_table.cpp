// Feeds arbitrary bytes to the reader of VbaAddress.dat, merges the built-in releases as
// loading does, and checks the table's bounds and group numbers; every field is converted as
// the search converts it.
#include "emulator/address_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<EmulatorAddressRecord> records = ParseAddressFile(bytes);
  Check(records.size() <= kMaxAddressFileRecords);
  Check(bytes.empty() == records.empty());
  MergeBuiltInRecords(records);
  Check(records.size() <= kMaxAddressRecords);
  int group = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const EmulatorAddressRecord& r = records[i];
    const bool same = i > 0 && r.exe_name == records[i - 1].exe_name;
    Check(r.group == (same ? group : group + 1));
    group = r.group;
    for (const std::string* hex : {&r.version_address, &r.count_address, &r.list_address}) {
      if (!ParseHexField(*hex)) NotAnIntegerMessage(*hex, true);
    }
    if (const auto kind = ParseDecimalField(r.access_kind)) {
      ChecksVersionInMemory(*kind);
      HasWideRecords(*kind);
    }
  }
  return 0;
}
