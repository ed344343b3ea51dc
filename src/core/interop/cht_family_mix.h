#pragma once

#include "model/document.h"

namespace morvane {

// RetroArch's mGBA core adds every cheat of a .cht file to one set, whose family the first
// 16-digit line fixes: the GameShark or Action Replay v3 rows of the other family then run as
// something else. Their plain RAM writes can be carried over as CodeBreaker codes, which the
// core reads unambiguously.

/// Rewrites as CodeBreaker codes the rows in use stored in the 16-digit family other than the
/// first 16-digit row's, where the doctor reads them (with no doubt about their family) as a
/// plain 8- or 16-bit store, not repeated, to 02000000-03FFFFFF: "3AAAAAAA 00VV" and
/// "8AAAAAAA VVVV", encrypted under the CodeBreaker seed in force at the row when there is
/// one. Other rows stay. Records one undo step; the number of rows rewritten.
int RewriteLaterLongCodesAsCodeBreaker(Document& doc);

}  // namespace morvane
