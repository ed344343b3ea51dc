#pragma once

#include <array>
#include <string>

#include "model/undo_history.h"
#include "model/cheat_list.h"

namespace morvane {

/// Caption of the main window while the document has no file.
inline constexpr std::string_view kProgramCaption = "Morvane";

/// Where the grid's current cell and selection are, in grid rows (1..100) and columns (0..2).
/// The GUI keeps it in step with the view; commands read and move it.
struct GridCursor {
  int row = 1;         ///< current row
  int column = 1;      ///< current column
  int top = 1;         ///< top row of the selection
  int bottom = 1;      ///< bottom row of the selection
};

/// The one document: the cheat list, its saved copy, file name, caption and undo history.
struct Document {
  CheatList list;
  std::array<CheatRow, kMaxRows> saved{};      ///< texts as of the last load, save or clear
  std::string file_name;                       ///< UTF-8 path; empty when the list has no file
  std::string caption{kProgramCaption};        ///< the window caption (UTF-8)
  GridCursor cursor;
  UndoHistory history;
};

/// True when any text of rows first..last differs from the saved copy.
bool IsModified(const Document& doc, int first = 1, int last = kMaxRows);
/// Takes the saved copy of all 100 rows, so that the list counts as not modified.
void TakeSavedCopy(Document& doc);
/// Empties the document: rows, flags, saved copy, undo history, caption, current row.
/// Zeroes the counters; the caller sets them (after a load) and the file name.
void ClearDocument(Document& doc);
/// "Morvane  [" + file name + "]" when the file name is not empty, else "Morvane".
std::string CaptionFor(const std::string& file_name);
/// Sets the caption from the file name when that is not empty (the end of open and save).
void ShowFileNameInCaption(Document& doc);

/// Records the list as an undo step when its texts changed since the state shown now.
void RecordUndoStep(Document& doc);
/// Undo: records a pending change, then restores the previous state. False when none.
bool Undo(Document& doc);
/// Redo: restores the next newer state. False when none.
bool Redo(Document& doc);

/// The texts of the four status labels.
struct StatusTexts {
  std::string selected_code_type;  ///< SelectedCodeTypeLabel
  std::string selected_row;        ///< SelectedRowLabel
  std::string total_codes;         ///< TotalCodeCountLabel
  std::string total_rows;          ///< TotalLineCountLabel
};
/// Computes all four status label texts from the document and its cursor.
StatusTexts RefreshStatus(const Document& doc);

}  // namespace morvane
