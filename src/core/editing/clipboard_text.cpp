/*
 * Builds the plain text Copy to clipboard hands back, taking the selected rows' columns that the
 * output options pick. It wraps that text in a grid command result and changes neither the list
 * nor the undo history.
 */
#include "editing/clipboard_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvane {

namespace {

// The state column's letter: the mark without its first and third character.
std::string MarkLetter(const std::string& mark) {
  // The third character is erased before the first so that the first erase cannot shift it. For
  // example, " E " becomes " E", then "E". A shorter mark loses only its first character, and an
  // empty mark stays empty.
  std::string letter = mark;
  if (letter.size() >= 3) letter.erase(2, 1);
  if (!letter.empty()) letter.erase(0, 1);
  return letter;
}

}  // namespace

std::string RowsAsText(const CheatList& list, int top, int bottom,
                       const TextOutputOptions& options) {
  const std::array<bool, 3> checked = {options.mark, options.code, options.comment};
  // line_end_column is the last checked column: a CR LF follows it and a space follows each
  // earlier checked column. With mark and comment checked it is 2, so a row reads "E comment" and
  // then CR LF.
  int line_end_column = -1;
  for (int c = 0; c < 3; ++c) {
    if (checked[static_cast<std::size_t>(c)]) line_end_column = c;
  }
  if (line_end_column < 0) return {};
  std::string text;
  bool any_text = false;
  // Clamping to 1..kMaxRows means out-of-range bounds only narrow the rows read.
  for (int r = std::max(top, 1); r <= std::min(bottom, kMaxRows); ++r) {
    if (!list.InUse(r)) continue;
    const CheatRow& row = list.Row(r);
    for (int c = 0; c < 3; ++c) {
      if (!checked[static_cast<std::size_t>(c)]) continue;
      const std::string cell = c == 0 ? MarkLetter(row.mark) : c == 1 ? row.code : row.comment;
      // A row whose taken cells are all empty still adds its spaces and break; the text is dropped
      // only when every cell taken was empty.
      any_text = any_text || !cell.empty();
      text += cell;
      text += c == line_end_column ? "\r\n" : " ";
    }
  }
  if (!any_text) return {};
  // Every line ends with CR LF, because the last checked column always emits it, so cutting two
  // characters removes exactly the final break.
  text.resize(text.size() - 2);  // the last line's break
  return text;
}

GridCommandResult CopyToClipboard(Document& doc, RowClipboard& /*clipboard*/, GridState& state,
                                  Prompter& /*prompter*/) {
  GridCommandResult result;
  // The range comes from the document's cursor; the state supplies only the column choice.
  std::string text = RowsAsText(doc.list, doc.cursor.top, doc.cursor.bottom, state.output);
  if (!text.empty()) result.clipboard_text = std::move(text);
  return result;
}

}  // namespace morvane
