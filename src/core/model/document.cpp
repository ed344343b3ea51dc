/*
 * Free functions that keep a Document's list, saved copy, undo history, caption and cursor in
 * step. A load clears everything, fills the list, takes the saved copy and then seeds the history,
 * so the loaded state is both unmodified and the oldest one undo reaches. IsModified compares rows
 * against that saved copy.
 */
#include "model/document.h"

#include <algorithm>
#include <cstddef>

#include "model/classify.h"

namespace morvane {

bool IsModified(const Document& doc, int first, int last) {
  // The range is clamped to rows 1..100; when first ends up above last, the loop never runs and
  // the result is false.
  first = std::max(first, 1);
  last = std::min(last, kMaxRows);
  for (int r = first; r <= last; ++r) {
    // Rows are 1-based while saved is 0-based, so row r is compared with saved[r - 1].
    if (doc.list.Row(r) != doc.saved[static_cast<std::size_t>(r - 1)]) return true;
  }
  return false;
}

void TakeSavedCopy(Document& doc) { doc.saved = doc.list.rows(); }

void ClearDocument(Document& doc) {
  doc.list.Clear();
  doc.saved = CheatRows{};
  doc.history.Reset();
  doc.shown_file_name.clear();
  doc.cursor.row = 1;
  doc.cursor.top = 1;
  doc.cursor.bottom = 1;
}

std::string CaptionFor(const std::string& file_name) {
  if (file_name.empty()) return std::string(kProgramCaption);
  return std::string(kProgramCaption) + "  [" + file_name + "]";
}

std::string Document::Caption() const { return CaptionFor(shown_file_name); }

void ShowFileNameInCaption(Document& doc) {
  if (!doc.file_name.empty()) doc.shown_file_name = doc.file_name;
}

void LoadRows(Document& doc, const std::vector<CheatRow>& rows) {
  // ClearDocument resets the history, so Seed must run after it, once the list holds the loaded
  // rows.
  ClearDocument(doc);
  doc.list.AssignEntries(rows);
  TakeSavedCopy(doc);
  doc.history.Seed(doc.list);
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
  // The cursor top is clamped so that Row is always given a valid row number.
  const int top = std::clamp(doc.cursor.top, 1, kMaxRows);
  status.selected_code_type = std::string(ClassifyCode(doc.list.Row(top).code));
  status.selected_row = PadThree(doc.cursor.row);
  status.total_codes = PadThree(doc.list.code_count());
  status.total_rows = PadThree(doc.list.last_used_row());
  return status;
}

}  // namespace morvane
