#include "app/cheat_file_open.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "app/list_file_kinds.h"
#include "app/recent_files.h"
#include "base/file_io.h"
#include "clt/clt_loader.h"
#include "interop/vbam_clt.h"

namespace morvane {

CltReadResult ReadCheatFile(const std::filesystem::path& path) {
  // One byte past the 1.8b size is enough to tell an 8412-byte file from a longer one.
  FileBytes file = ReadFileHead(path, kCltFileSize18b + 1);
  if (file.error) {
    CltReadResult result;
    result.error = file.error;
    return result;
  }
  return DecodeCheatFile(file.bytes);
}

bool LoadRecordImage(Session& session, const RecordImage& image, const std::string& file_name) {
  const std::vector<CheatRow> rows = RowsFromImage(image);
  if (rows.empty()) return false;
  LoadRows(session.doc, rows);
  UpdateRecentFiles(session.recent, file_name);
  return true;
}

ReadOutcome OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path) {
  // A VBA-M list of up to 100 cheats fits in the bytes the classic layouts are read from.
  const FileBytes head = ReadFileHead(path, kCltFileSize18b + 1);
  std::error_code size_error;
  const std::uintmax_t size = std::filesystem::file_size(path, size_error);
  if (head.error) {
    prompter.ErrorBox(ErrorText(head.error, path));
    return ReadOutcome::kUnreadable;
  }
  const std::uint64_t file_size = size_error ? head.bytes.size() : size;
  // A VBA-M header whose count or size does not fit its records falls to the classic
  // reader, which refuses it.
  const VbamProbe probe = CltKindOfContent(head.bytes, file_size) == ListFileKind::kVbamClt
                              ? ProbeVbamList(head.bytes, file_size)
                              : VbamProbe{};
  switch (probe.kind) {
    case VbamListKind::kGameBoy:
      prompter.Message(kGameBoyListMessage);
      return ReadOutcome::kRefused;
    case VbamListKind::kTooMany:
      // Opening a part would lose the rest at the next save.
      prompter.Message(TooManyCheatsMessage(probe.count));
      return ReadOutcome::kRefused;
    case VbamListKind::kVbam:
      LoadRows(session.doc, ReadVbamList(head.bytes));
      UpdateRecentFiles(session.recent, path.string());
      return ReadOutcome::kTaken;
    case VbamListKind::kClassic:
      break;
  }
  CltReadResult file = DecodeCheatFile(head.bytes);
  if (file.error) {
    prompter.ErrorBox(ErrorText(file.error, path));
    return ReadOutcome::kUnreadable;
  }
  if (!LoadRecordImage(session, file.image, path.string())) {
    prompter.Message(kCannotOpenMessage);
    return ReadOutcome::kRefused;
  }
  return ReadOutcome::kTaken;
}

}  // namespace morvane
