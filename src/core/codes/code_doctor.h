#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "codes/code_verdict.h"
#include "codes/likely_family.h"
#include "model/cheat_list.h"

namespace morvane {

// The code doctor: what each code of a list does, for which device, and what may be wrong
// with it. A row's reading depends on the rows above it (the keys and seeds they set, the
// data lines a code of several lines takes), so a list is read from row 1 down; free rows
// and rows whose code is empty are passed over, on and off rows alike.

/// What the reading carries from one code to the next.
struct DoctorState {
  CodeKeys keys;
  CodeFamily pending_family = CodeFamily::kNone;  ///< the family of the code owed data lines
  int pending_lines = 0;                          ///< its data lines still to come
};

/// The verdict of `code` (a grid code, code page 932) read after the codes that brought
/// `state` where it is; moves `state` past it. A data line is one of the next lines of the
/// same family after a code that takes data (and whose unused bits are clear); a line of
/// another family ends the wait.
CodeVerdict ReadCode(std::string_view code, DoctorState& state);

/// One row's verdict.
struct RowVerdict {
  int row = 0;  ///< 1..100
  CodeVerdict verdict;
};

/// The verdict of every row in use whose code is not empty, in row order.
std::vector<RowVerdict> ListVerdicts(const CheatList& list);
/// The verdict of row `row` (1..100) as ListVerdicts gives it; nothing for a free row or an
/// empty code.
std::optional<CodeVerdict> RowVerdictOf(const CheatList& list, int row);
/// The warnings on the whole list: mixed-families when rows that are on hold both GameShark
/// and Action Replay v3 codes.
std::vector<ListWarning> ListWarningsOf(const CheatList& list);
/// True when both GameShark and Action Replay v3 codes are among the rows in use (only those
/// that are on, with `only_on`).
bool MixesLongCodeFamilies(const CheatList& list, bool only_on);

/// The verdict of one line of the code box on its own (normalised as entry does, blanks
/// around it dropped), as if it were the list's first code.
CodeVerdict CodeBoxLineVerdict(std::string_view line);

}  // namespace morvane
