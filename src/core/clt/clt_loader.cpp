/*
 * Turns the records of a decoded .clt image into the editor's rows. RowsFromImage checks the
 * header with IsLoadableHeader, then builds records 1 through count one by one through
 * RowFromRecord.
 */
#include "clt/clt_loader.h"

#include "model/classify.h"

namespace morvane {

bool IsLoadableHeader(const RecordImage& image) {
  return image.version() == 1 && image.second_word() == 0 && image.count() >= 1 &&
         image.count() <= kCltRecords;
}

CheatRow RowFromRecord(CltRecord record) {
  CheatRow row;
  row.mark = std::string(record.enabled == 1 ? kMarkEnabled : kMarkDisabled);
  row.code = std::move(record.code);
  // The emulator stores Action Replay v3 codes without their blank; show them as typed.
  if (record.kind == kCltKindActionReplay3 && ClassifyCode(row.code) == kLabelGs) {
    // Position 8 follows the first eight digits, so "0123456789ABCDEF" becomes "01234567
    // 89ABCDEF".
    row.code.insert(8, 1, ' ');
  }
  row.comment = std::move(record.comment);
  return row;
}

std::vector<CheatRow> RowsFromImage(const RecordImage& image) {
  std::vector<CheatRow> rows;
  if (!IsLoadableHeader(image)) return rows;
  const int count = image.count();
  rows.reserve(static_cast<std::size_t>(count));
  // Records are numbered from 1, as Record takes them.
  for (int n = 1; n <= count; ++n) rows.push_back(RowFromRecord(image.Record(n)));
  return rows;
}

}  // namespace morvane
