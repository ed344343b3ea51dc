#include "clt/clt_loader.h"

#include "base/file_io.h"
#include "app/recent_files.h"
#include "clt/clt_reader.h"
#include "model/classify.h"

namespace morvane {

namespace {

constexpr std::int32_t kKindActionReplay3 = 257;

}  // namespace

bool IsLoadableHeader(const RecordImage& image) {
  return image.version() == 1 && image.second_word() == 0 && image.count() >= 1 &&
         image.count() <= kCltRecords;
}

std::vector<CheatRow> RowsFromImage(const RecordImage& image) {
  std::vector<CheatRow> rows;
  if (!IsLoadableHeader(image)) return rows;
  const int count = image.count();
  rows.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    CltRecord record = image.Record(n);
    CheatRow row;
    row.mark = std::string(record.enabled == 1 ? kMarkEnabled : kMarkDisabled);
    row.code = std::move(record.code);
    // The emulator stores Action Replay v3 codes without their blank; show them as typed.
    if (record.kind == kKindActionReplay3 && ClassifyCode(row.code) == kLabelGs) {
      row.code.insert(8, 1, ' ');
    }
    row.comment = std::move(record.comment);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool LoadRecordImage(Session& session, const RecordImage& image) {
  std::vector<CheatRow> rows = RowsFromImage(image);
  if (rows.empty()) return false;

  Document& doc = session.doc;
  ClearDocument(doc);
  session.image.Clear();
  const int count = static_cast<int>(rows.size());
  for (int r = 1; r <= count; ++r) {
    doc.list.Row(r) = std::move(rows[static_cast<std::size_t>(r - 1)]);
    doc.list.SetInUse(r, true);
  }
  doc.list.code_count = count;
  doc.list.last_used_row = count;
  TakeSavedCopy(doc);
  doc.history.Seed(doc.list);
  UpdateRecentFiles(session.recent, doc.file_name);
  return true;
}

bool OpenCheatFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                   const std::string& remembered_name) {
  CltReadResult file = ReadCheatFile(path);
  if (file.error) {
    prompter.ErrorBox(ErrorText(file.error, path));
    return false;
  }
  session.doc.file_name = path.string();
  if (!LoadRecordImage(session, file.image)) {
    prompter.Message(kCannotOpenMessage);
    session.doc.file_name = remembered_name;
    return false;
  }
  return true;
}

}  // namespace morvane
