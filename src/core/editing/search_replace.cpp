#include "editing/search_replace.h"

#include <algorithm>
#include <string>

#include "editing/current_cell.h"

namespace morvane {

namespace {

// The columns a scope searches: code (1) and/or comment (2), code first.
int FirstColumn(SearchScope scope) { return scope == SearchScope::kComment ? 2 : 1; }
int LastColumn(SearchScope scope) { return scope == SearchScope::kCode ? 1 : 2; }

std::string& Cell(CheatList& list, int r, int column) {
  CheatRow& row = list.Row(r);
  return column == 1 ? row.code : row.comment;
}

// Makes row r the current row as a click on it would: a pending change (a replacement made
// before) is recorded first, the column stays, the selection becomes row r, and the row and
// type labels are rewritten. Nothing happens when r already is the current row.
void MakeCurrentRow(Document& doc, int r, StatusLabelSet& labels) {
  if (!MoveCurrentCell(doc, r, doc.cursor.column)) return;
  labels.row = true;
  labels.code_type = true;
}

// Both texts are needed to replace; says which one is missing.
bool HasBothTexts(const GridState& state, Prompter& prompter) {
  if (state.search_text.empty()) {
    prompter.Message(kNoSearchTextMessage);
    return false;
  }
  if (state.replace_text.empty()) {
    prompter.Message(kNoReplaceTextMessage);
    return false;
  }
  return true;
}

// True when `cell` of `size` bytes would grow past kMaxCellLength if `count` occurrences of
// the search text were replaced. A cell already longer (typed in a wider character set than
// the editor counts) may keep its length or shrink.
bool GrowsTooLong(std::size_t size, std::size_t count, const GridState& state) {
  const std::size_t from = state.search_text.size();
  const std::size_t to = state.replace_text.size();
  if (to <= from) return false;
  return size + count * (to - from) > std::max(size, kMaxCellLength);
}

// How many times Replace all replaces the text in `cell`: its occurrences from left to right,
// without overlap (the scan goes on after each replacement, so the inserted text is never
// looked at).
std::size_t ReplaceAllCount(std::string_view cell, std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = cell.find(text); at != std::string_view::npos;
       at = cell.find(text, at + text.size())) {
    ++count;
  }
  return count;
}

}  // namespace

GridCommandResult Search(Document& doc, const GridState& state, Prompter& prompter) {
  GridCommandResult result;
  const std::string& text = state.search_text;
  if (text.empty()) {
    prompter.Message(kNoSearchTextMessage);
    return result;
  }
  // The top row itself is skipped, so Search again moves on to the next row holding the text.
  const int last = doc.list.last_used_row();
  for (int r = std::max(doc.cursor.top, 0) + 1; r <= last; ++r) {
    for (int column = FirstColumn(state.search_scope); column <= LastColumn(state.search_scope);
         ++column) {
      if (Cell(doc.list, r, column).find(text) != std::string::npos) {
        MakeCurrentRow(doc, r, result.labels);
        return result;
      }
    }
  }
  result.labels.code_type = true;
  result.labels.row = true;
  prompter.Message(kSearchFinishedMessage);
  return result;
}

GridCommandResult Replace(Document& doc, const GridState& state, Prompter& prompter) {
  GridCommandResult result;
  if (!HasBothTexts(state, prompter)) return result;
  const std::string& text = state.search_text;
  const int last = doc.list.last_used_row();
  for (int r = std::max(doc.cursor.top, 1); r <= last; ++r) {
    for (int column = FirstColumn(state.search_scope); column <= LastColumn(state.search_scope);
         ++column) {
      std::string& cell = Cell(doc.list, r, column);
      const std::size_t at = cell.find(text);
      if (at == std::string::npos) continue;
      if (GrowsTooLong(cell.size(), 1, state)) {
        prompter.Message(kReplaceTooLongMessage);
        return result;
      }
      // Only text of used rows can match (a free row holds none), and the cell keeps the
      // replacement, so the row stays an entry: the bookkeeping is untouched.
      cell.replace(at, text.size(), state.replace_text);
      MakeCurrentRow(doc, r, result.labels);
      return result;
    }
  }
  result.labels.code_type = true;
  result.labels.row = true;
  RecordUndoStep(doc);
  prompter.Message(kReplaceFinishedMessage);
  return result;
}

GridCommandResult ReplaceAll(Document& doc, const GridState& state, Prompter& prompter) {
  GridCommandResult result;
  RecordUndoStep(doc);
  if (!HasBothTexts(state, prompter)) return result;
  const std::string& text = state.search_text;
  const std::string& replacement = state.replace_text;
  const int last = doc.list.last_used_row();
  // Every cell is measured first, so that a refusal leaves the whole list as it was.
  for (int r = 1; r <= last; ++r) {
    for (int column = FirstColumn(state.search_scope); column <= LastColumn(state.search_scope);
         ++column) {
      const std::string& cell = Cell(doc.list, r, column);
      if (GrowsTooLong(cell.size(), ReplaceAllCount(cell, text), state)) {
        prompter.Message(kReplaceTooLongMessage);
        return result;
      }
    }
  }
  for (int r = 1; r <= last; ++r) {
    for (int column = FirstColumn(state.search_scope); column <= LastColumn(state.search_scope);
         ++column) {
      std::string& cell = Cell(doc.list, r, column);
      // The scan goes on after the inserted text, so a replacement holding the search text is
      // never scanned again and the loop ends.
      for (std::size_t at = cell.find(text); at != std::string::npos;
           at = cell.find(text, at + replacement.size())) {
        cell.replace(at, text.size(), replacement);
        MakeCurrentRow(doc, r, result.labels);
      }
    }
  }
  result.labels.code_type = true;
  result.labels.row = true;
  RecordUndoStep(doc);
  return result;
}

}  // namespace morvane
