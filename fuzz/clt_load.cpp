// Feeds arbitrary bytes to the .clt reader of either layout and the loader, then saves what
// was loaded through the record builder and checks that the saved image loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/cheat_file_open.h"
#include "app/session.h"
#include "clt/clt_loader.h"
#include "clt/clt_reader.h"
#include "clt/record_builder.h"
#include "fuzz_support.h"
#include "model/comment_cut.h"

using morvane_fuzz::Check;

namespace {

// The fuzzer's inputs stay far below a list file's 8,012 bytes, so a shorter input (which
// the reader refuses whole) is also laid at the start of a zero-filled file of either
// layout's length, its first byte picking which; the rest of that file is empty records.
std::string WholeFileFrom(std::string_view input) {
  using namespace morvane;
  const bool old_layout = !input.empty() && (static_cast<unsigned char>(input[0]) & 1) != 0;
  if (!input.empty()) input.remove_prefix(1);
  std::string file(old_layout ? kCltFileSize18b : kCltFileSize, '\0');
  file.replace(0, input.size(), input);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string whole;
  std::string_view bytes = input;
  if (input.size() < kCltFileSize) {
    Check(DecodeCheatFile(input).error == CltError::kFileTooShort);
    whole = WholeFileFrom(input);
    bytes = whole;
  }
  const CltReadResult file = DecodeCheatFile(bytes);
  Check(!file.error);
  for (CltLayout layout : {CltLayout::kCurrent, CltLayout::k18b}) {
    Check(DecodeCheatFile(EncodeImage(file.image, layout)).image == file.image);
  }

  Session session;
  const bool loaded = LoadRecordImage(session, file.image, "fuzz.clt");
  Check(loaded == IsLoadableHeader(file.image));
  if (!loaded) return 0;
  const CheatList& list = session.doc.list;
  Check(list.code_count() == file.image.count() && list.last_used_row() == list.code_count());
  Check(!IsModified(session.doc));
  Check(list.InvariantViolation().empty());

  const ImageBuild build = BuildImage(list, BuildMode::kFile);
  if (!build.built()) return 0;
  // Saving keeps every mark and code; comments are cut to what a record holds.
  const std::vector<CheatRow> again = RowsFromImage(build.image);
  Check(static_cast<int>(again.size()) == list.code_count());
  for (int r = 1; r <= list.code_count(); ++r) {
    const CheatRow& row = list.Row(r);
    const CheatRow& back = again[static_cast<std::size_t>(r - 1)];
    Check(back.mark == row.mark && back.code == row.code &&
          back.comment == CutComment(row.comment));
  }
  return 0;
}
