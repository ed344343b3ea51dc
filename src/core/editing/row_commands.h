#pragma once

#include "model/document.h"

namespace morvane {

/// Close up all blank rows (`mnuAllSpacePlugClick`, also run by the .clt writer when the user
/// agrees to close up before saving): the used rows move up to rows 1..code count in their
/// old order. Records an undo step before and after; when the last used row ends above the
/// current row, the current row (and the selection) moves to it. Nothing happens on an
/// empty list. The caller refreshes the grid and the status labels.
void CloseUpAllBlankRows(Document& doc);

}  // namespace morvane
