// Feeds arbitrary bytes to the VBA-M .clt probe and reader, saves what was read in the VBA-M
// layout through the record builder and checks that it reads back as the same entries.
#include "interop/vbam_clt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "clt/record_builder.h"
#include "fuzz_support.h"
#include "model/cheat_list.h"
#include "textio/imported_rows.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const VbamProbe probe = ProbeVbamList(bytes, bytes.size());
  const std::vector<CheatRow> rows = ReadVbamList(bytes);
  Check(rows.empty() == (probe.kind != VbamListKind::kVbam));
  if (rows.empty()) return 0;
  Check(rows.size() == static_cast<std::size_t>(probe.count));

  CheatList& list = morvane_fuzz::ScratchList();
  PlaceImportedRows(list, rows);
  Check(list.InvariantViolation().empty());
  const ImageBuild build = BuildImage(list, BuildMode::kFile);
  if (!build.built()) return 0;

  const std::string saved = EncodeVbamList(build.image, list);
  Check(saved.size() == 12 + 84 * rows.size());
  const std::vector<CheatRow> again = ReadVbamList(saved);
  Check(again.size() == rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Check(again[i].mark == rows[i].mark && again[i].code == rows[i].code);
  }
  return 0;
}
