#pragma once

#include <string>

#include "base/prompter.h"
#include "editing/grid_state.h"
#include "model/cheat_list.h"
#include "model/document.h"

namespace morvane {

/// The text Copy to clipboard writes for rows top..bottom: one line per used row holding the
/// columns `options` checks, in the order state letter (" E " gives "E"), code, comment,
/// separated by one space; lines joined by CR LF, with no line break after the last.
/// Empty when no column is checked, no row in the range is used, or every text taken is empty.
std::string RowsAsText(const CheatList& list, int top, int bottom,
                       const TextOutputOptions& options);

/// Copy to clipboard (`popCopyToClipboardClick`): the selection's used rows as text for other
/// programs (RowsAsText with the state's output options), handed back for the system
/// clipboard, code page 932. Nothing is handed back, and the system clipboard stays as it
/// is, when that text is empty. Records no undo step.
GridCommandResult CopyToClipboard(Document& doc, RowClipboard& clipboard, GridState& state,
                                  Prompter& prompter);

}  // namespace morvane
