#include "model/document.h"

#include <algorithm>
#include <cstddef>

#include "model/classify.h"

namespace morvane {

bool IsModified(const Document& doc, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kMaxRows);
  for (int r = first; r <= last; ++r) {
    if (doc.list.Row(r) != doc.saved[static_cast<std::size_t>(r - 1)]) return true;
  }
  return false;
}

void TakeSavedCopy(Document& doc) { doc.saved = doc.list.rows; }

void ClearDocument(Document& doc) {
  for (int r = 1; r <= kMaxRows; ++r) {
    doc.list.Row(r) = CheatRow{};
    doc.list.SetInUse(r, false);
    doc.saved[static_cast<std::size_t>(r - 1)] = CheatRow{};
  }
  // The callers set the counters they want right after, but an empty list with stale
  // counters must never be seen in between (a load that fails after clearing).
  doc.list.code_count = 0;
  doc.list.last_used_row = 0;
  doc.history.Reset();
  doc.caption = std::string(kProgramCaption);
  doc.cursor.row = 1;
  doc.cursor.top = 1;
  doc.cursor.bottom = 1;
}

std::string CaptionFor(const std::string& file_name) {
  if (file_name.empty()) return std::string(kProgramCaption);
  return std::string(kProgramCaption) + "  [" + file_name + "]";
}

void ShowFileNameInCaption(Document& doc) {
  if (!doc.file_name.empty()) doc.caption = CaptionFor(doc.file_name);
}

void RecordUndoStep(Document& doc) { doc.history.Record(doc.list); }

bool Undo(Document& doc) {
  // A pending change (an edit not yet recorded) becomes the newest step first, so this very
  // undo takes it back.
  RecordUndoStep(doc);
  return doc.history.StepBack(doc.list);
}

bool Redo(Document& doc) { return doc.history.StepForward(doc.list); }

StatusTexts RefreshStatus(const Document& doc) {
  StatusTexts status;
  const int top = std::clamp(doc.cursor.top, 1, kMaxRows);
  status.selected_code_type = std::string(ClassifyCode(doc.list.Row(top).code));
  status.selected_row = PadThree(doc.cursor.row);
  status.total_codes = PadThree(doc.list.code_count);
  status.total_rows = PadThree(doc.list.last_used_row);
  return status;
}

}  // namespace morvane
