#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/cheat_list.h"
#include "model/undo_history.h"

namespace morvane {

/// Caption of the main window while the document has no file.
inline constexpr std::string_view kProgramCaption = "Morvane";

/// Where the grid's current cell and selection are, in grid rows (1..100) and columns (0..2).
/// The GUI keeps it in step with the view; commands read and move it.
struct GridCursor {
  int row = 1;     ///< current row
  int column = 1;  ///< current column
  int top = 1;     ///< top row of the selection
  int bottom = 1;  ///< bottom row of the selection
};

/// The one document: the cheat list, its saved copy, file name, caption and undo history.
struct Document {
  CheatList list;
  CheatRows saved{};      ///< texts as of the last load, save or clear
  std::string file_name;  ///< UTF-8 path; empty when the list has no file
  /// The file name the window caption shows (UTF-8). It is set when a file has been opened
  /// or saved and cleared with the document, so it can lag behind file_name when a command
  /// puts an old name back.
  std::string shown_file_name;
  GridCursor cursor;
  UndoHistory history;

  /// The window caption: CaptionFor(shown_file_name).
  std::string Caption() const;
};

/// True when any text of rows first..last differs from the saved copy.
bool IsModified(const Document& doc, int first = 1, int last = kMaxRows);
/// Takes the saved copy of all 100 rows, so that the list counts as not modified.
void TakeSavedCopy(Document& doc);
/// Empties the document: rows and their bookkeeping, saved copy, undo history, caption,
/// current row. The caller sets the file name.
void ClearDocument(Document& doc);
/// "Morvane  [" + file name + "]" when the file name is not empty, else "Morvane".
std::string CaptionFor(const std::string& file_name);
/// Sets the caption from the file name when that is not empty (the end of open and save).
void ShowFileNameInCaption(Document& doc);
/// Replaces the list with `rows` as entries of rows 1.. (a load): clears the document first,
/// then takes the saved copy and makes the loaded list the oldest state undo reaches.
/// The caller sets the file name.
void LoadRows(Document& doc, const std::vector<CheatRow>& rows);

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
