#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code_verdict.h"
#include "model/document.h"

namespace morvane {

// The code doctor's two repairs. Each changes the list only where the doctor's verdicts say
// so, and records one undo step (an edit pending before it becomes a step of its own).

/// `code` (a valid grid code) written in `family`'s text form with the same digits: the
/// GameShark form "XXXXXXXXYYYYYYYY", the Action Replay v3 form "XXXXXXXX YYYYYYYY", the VBA
/// raw form "XXXXXXXX:YYYYYYYY" or "XXXXXXXX:YYYY", the CodeBreaker form "XXXXXXXX YYYY".
/// Nothing when the digits do not fit that form (or `family` is kNone).
std::optional<std::string> CodeInFamily(std::string_view code, CodeFamily family);

/// Stores the code of each of `rows` whose verdict names another likely family (a
/// probably-... warning) in that family's form (CodeInFamily), judged on the list as it is
/// before the change. Other rows stay. The number of rows changed.
int StoreInLikelyFamily(Document& doc, const std::vector<int>& rows);

/// Stores every CodeBreaker row that a seed encrypts as its plain (decrypted) code and frees
/// every CodeBreaker seed row, so that the device no longer decrypts the plain rows again.
/// Rows above the first seed stay. The number of rows changed or freed.
int StoreCodeBreakerDecrypted(Document& doc);

}  // namespace morvane
