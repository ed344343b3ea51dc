#pragma once

#include "base/ui_text.h"
#include "codes/code_verdict.h"
#include "codes/decoded_line.h"
#include "codes/memory_region.h"

namespace morvane {

// The code doctor's verdicts in words for a person, in the interface's language. The machine
// words of the command line (KindWord, WarningWord, ...) stay as they are; these are the texts
// the editor shows in its status bar, tooltips and check window.

/// The family's name: "VBA", "GameShark", "Action Replay v3", "CodeBreaker", or "not a code".
UiText FamilyName(CodeFamily family);
/// What a line of `kind` does ("write", "fill", "condition", ...), with the way it changes
/// memory when that is not a plain store ("write (add)").
UiText KindName(CodeKind kind, CodeOperation operation = CodeOperation::kSet);
/// The region's name ("EWRAM", "ROM", "save memory", ...); "outside memory" for none.
UiText RegionName(MemoryRegion region);
/// A warning in a few words ("probably Action Replay v3").
UiText WarningName(CodeWarning warning);
/// What a warning of `verdict` means for the user, in a sentence.
UiText WarningExplanation(const CodeVerdict& verdict, CodeWarning warning);
/// What a warning on the whole list means, in a sentence.
UiText ListWarningExplanation(ListWarning warning);

/// What the code does on one line: kind, address, width, value, repeat count and region,
/// each where the verdict has it.
UiText VerdictSummary(const CodeVerdict& verdict);
/// The verdict on one line: its warnings first, when there are any, then VerdictSummary.
UiText VerdictLine(const CodeVerdict& verdict);
/// The whole verdict, one item a line: the stored family, the plain words of an encrypted
/// code, VerdictSummary, then each warning's explanation.
UiText VerdictDescription(const CodeVerdict& verdict);

/// How many of the list's `total` checked rows carry a warning (`warned`), or that none does.
UiText WarnedRowsSummary(int warned, int total);

}  // namespace morvane
