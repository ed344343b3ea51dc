#pragma once

#include <optional>

#include "base/ui_text.h"

namespace morvane {

// How the core says no, in two shapes only:
// - A failure of the system (a file that cannot be read or written, memory of another process
//   that cannot be reached) is the system's std::error_code.
// - A rule of the program that refuses what it was given (an empty list, a field that is no
//   number, every output option off) gives a Refusal: the message the user is to be shown,
//   in the program's words (a UiText, so that a row number in it stays in its place when the
//   message is translated), or nothing when the rule lets the command go on. Rules
//   never show it themselves; the command that asked shows it through the Prompter and
//   changes nothing.
// A result that carries something besides (the lines of a series, the rows of a box) holds
// its Refusal as a member named `refusal`.

/// A rule's refusal: the message that says why, or nothing when the command may go on.
using Refusal = std::optional<UiText>;

}  // namespace morvane
