// Runs random sequences of the grid's row, state, case, sort, search and replace commands,
// cell moves, typing, double clicks, row drags, undo and redo over random lists, and aborts as soon
// as the list's bookkeeping disagrees with its rows, the cursor leaves the grid or the undo history
// leaves its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/quiet_prompter.h"
#include "editing/clipboard_text.h"
#include "editing/current_cell.h"
#include "editing/grid_double_click.h"
#include "editing/grid_state.h"
#include "editing/grid_typing.h"
#include "editing/row_commands.h"
#include "editing/search_replace.h"
#include "editing/sort_rows.h"
#include "editing/state_commands.h"
#include "model/document.h"

namespace {

using namespace morvane;

using GridCommand = GridCommandResult (*)(Document&, RowClipboard&, GridState&, Prompter&);

constexpr GridCommand kCommands[] = {
    CopyRows,
    CutRows,
    PasteRows,
    DeleteRows,
    CopyAllRows,
    CutAllRows,
    DeleteAllRows,
    DeleteBlankInputRows,
    CloseUpBlankRows,
    CutAndCloseUp,
    DeleteAndCloseUp,
    CloseUpAllBlankRows,
    InsertBlankRows,
    MoveRowsUp,
    MoveRowsDown,
    CopyToClipboard,
    SelectAllRows,
    DoubleClickStateCell,
    // The commands that need less than the whole set of arguments.
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return EnableRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return DisableRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return ReverseRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return CodesToUpperCase(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return CodesToLowerCase(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return EnableAllRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return DisableAllRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return ReverseAllRows(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return AllCodesToUpperCase(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) { return AllCodesToLowerCase(d); },
    [](Document& d, RowClipboard&, GridState&, Prompter&) {
      return SortRows(d, SortDirection::kUp);
    },
    [](Document& d, RowClipboard&, GridState&, Prompter&) {
      return SortRows(d, SortDirection::kDown);
    },
    [](Document& d, RowClipboard&, GridState& s, Prompter&) {
      return SortAllRows(d, s, SortDirection::kUp);
    },
    [](Document& d, RowClipboard&, GridState& s, Prompter&) {
      return SortAllRows(d, s, SortDirection::kDown);
    },
    [](Document& d, RowClipboard&, GridState& s, Prompter& p) { return Search(d, s, p); },
    [](Document& d, RowClipboard&, GridState& s, Prompter& p) { return Replace(d, s, p); },
    [](Document& d, RowClipboard&, GridState& s, Prompter& p) { return ReplaceAll(d, s, p); },
};
// With the 35 entries above this is 35; op bytes below it pick a table entry and the ten values
// just above it pick the other actions of the loop.
constexpr int kCommandCount = static_cast<int>(sizeof(kCommands) / sizeof(kCommands[0]));

// Reads the fuzzer's bytes one at a time; zeros once they run out.
class Bytes {
 public:
  // Keeps only a pointer to the fuzzer's bytes, so they must outlive the reader; they do, since it
  // lives inside one run.
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  // Past the end it returns 0 without moving, so empty() stays true and the main loop ends after
  // the current step.
  int Next() { return pos_ < size_ ? data_[pos_++] : 0; }
  int Row() { return Next() % 102; }  // 0 and 101 too, which every command must refuse
  // The byte modulo 5 picks a slot, e.g. byte 7 gives slot 2; the empty text fills two of the five
  // slots.
  std::string Text() {
    static const char* const kTexts[] = {"", "", "02000000:01", "x", "\x83\x65"};
    return kTexts[Next() % 5];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  // Only Next() advances it, one byte per call, so each field of a step uses exactly as many bytes
  // as it calls Next().
  std::size_t pos_ = 0;
};

// Aborts, after printing the step and the values, when the list reports a fault, the cursor leaves
// rows 1..kMaxRows with top <= bottom and columns 0..2, or the history position leaves 1..depth or
// depth exceeds kMaxDepth.
void Check(const Document& doc, const char* step) {
  const std::string fault = doc.list.InvariantViolation();
  const GridCursor& c = doc.cursor;
  const bool cursor_ok = c.top >= 1 && c.top <= c.bottom && c.bottom <= kMaxRows && c.row >= 1 &&
                         c.row <= kMaxRows && c.column >= 0 && c.column <= 2;
  const bool history_ok = doc.history.current() >= 1 &&
                          doc.history.current() <= doc.history.depth() &&
                          doc.history.depth() <= UndoHistory::kMaxDepth;
  if (fault.empty() && cursor_ok && history_ok) return;
  std::fprintf(stderr, "after %s: %s cursor %d/%d %d..%d history %d/%d\n", step, fault.c_str(),
               c.row, c.column, c.top, c.bottom, doc.history.current(), doc.history.depth());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  Document doc;
  // The list: up to 100 rows, each free, enabled or disabled, with or without texts.
  std::vector<CheatRow> rows;
  // The byte modulo kMaxRows + 1, so byte 0 gives an empty list and the loop below places nothing.
  const int count = in.Next() % (kMaxRows + 1);
  for (int r = 1; r <= count; ++r) {
    const int kind = in.Next();
    // The kind byte chooses each row: modulo 3 gives free, enabled or disabled, bit 4 adds a code
    // and bit 8 a comment; e.g. 13 gives an enabled row (13 % 3 == 1) with both code and comment.
    if (kind % 3 == 0) {
      doc.list.FreeRow(r);
      continue;
    }
    doc.list.PlaceEntry(r, {std::string(kind % 3 == 1 ? kMarkEnabled : kMarkDisabled),
                            (kind & 4) != 0 ? "02000000:01" : "", (kind & 8) != 0 ? "c" : ""});
  }
  // Seeds the undo history from the list just built, before the first check, which requires the
  // history position to be at least 1.
  doc.history.Seed(doc.list);
  Check(doc, "setup");

  RowClipboard clipboard;
  GridState state;
  QuietPrompter prompter;
  while (!in.empty()) {
    // The op is the byte modulo kCommandCount + 10, here 45; e.g. byte 40 gives kCommandCount + 5
    // and toggles edit mode.
    const int op = in.Next() % (kCommandCount + 10);
    if (op < kCommandCount) {
      kCommands[op](doc, clipboard, state, prompter);
    } else if (op == kCommandCount) {
      const int top = in.Row();
      // The top may be 0 or 101 and the bottom up to seven rows further, so selections outside the
      // grid reach the commands.
      SelectRows(doc, state, top, top + in.Next() % 8);
    } else if (op == kCommandCount + 1) {
      const int row = in.Row();
      // Columns 0 to 3 are tried, one beyond the last column the check accepts.
      MoveCurrentCell(doc, row, in.Next() % 4);
    } else if (op == kCommandCount + 2) {
      // Typing into the current cell, as the in-place editor does.
      const std::string text = in.Text();
      SetEditText(doc.list, doc.cursor.row, doc.cursor.column, text);
    } else if (op == kCommandCount + 3) {
      Undo(doc);
    } else if (op == kCommandCount + 4) {
      Redo(doc);
    } else if (op == kCommandCount + 5) {
      state.edit_mode = !state.edit_mode;
    } else if (op == kCommandCount + 6) {
      const int bits = in.Next();
      state.output = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    } else if (op == kCommandCount + 7) {
      const int start = in.Row();
      // The start is read before the end; the end runs from -1 to 100, so empty and reversed
      // blocks are tried too.
      DropRowBlock(doc, start, in.Row() - 1);
    } else if (op == kCommandCount + 8) {
      // The toolbar's two boxes and the search scope.
      state.search_text = in.Text();
      state.replace_text = in.Text();
      state.search_scope = static_cast<SearchScope>(in.Next() % 3);
    } else {
      // Records an undo step outside any command, so the check sees whether the depth stays within
      // kMaxDepth however many steps pile up.
      RecordUndoStep(doc);
    }
    // The op number names the step in the abort message.
    Check(doc, std::to_string(op).c_str());
  }
  return 0;
}
