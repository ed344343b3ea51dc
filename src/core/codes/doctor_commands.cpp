/*
 * Applies the code doctor's two repairs to a document's cheat list. CodeInFamily rewrites a code's
 * address digits and value digits in another family's text layout, and StoreInLikelyFamily applies
 * it to the chosen rows whose likely family differs from the stored one. StoreCodeBreakerDecrypted
 * reads rows top to bottom through one DoctorState, so each seed's keys reach the rows after it.
 * Both collect their changes first and then write them between two RecordUndoStep calls.
 */
#include "codes/doctor_commands.h"

#include <algorithm>
#include <utility>

#include "codes/code_doctor.h"

namespace morvane {

std::optional<std::string> CodeInFamily(std::string_view code, CodeFamily family) {
  // Example: "02000000:0A" (11 characters) splits into address "02000000" and value "0A", which
  // only the VBA raw form accepts, as "02000000:0A".
  if (code.size() < 9) return std::nullopt;
  const std::string_view address = code.substr(0, 8);
  // The 16-digit GameShark form has no separator; every other form has one after 8 digits.
  const std::string_view value = code.size() == 16 ? code.substr(8) : code.substr(9);
  const std::string head(address);
  switch (family) {
    case CodeFamily::kGameShark:
      if (value.size() != 8) break;
      return head + std::string(value);
    case CodeFamily::kActionReplay3:
      if (value.size() != 8) break;
      return head + " " + std::string(value);
    case CodeFamily::kVbaRaw:
      if (value.size() != 2 && value.size() != 4 && value.size() != 8) break;
      return head + ":" + std::string(value);
    case CodeFamily::kCodeBreaker:
      if (value.size() != 4) break;
      return head + " " + std::string(value);
    case CodeFamily::kNone:
      break;
  }
  return std::nullopt;
}

int StoreInLikelyFamily(Document& doc, const std::vector<int>& rows) {
  std::vector<std::pair<int, std::string>> changes;
  for (const RowVerdict& row : ListVerdicts(doc.list)) {
    if (std::find(rows.begin(), rows.end(), row.row) == rows.end()) continue;
    // A row whose likely family is its own family needs no change.
    if (row.verdict.likely == row.verdict.family) continue;
    if (std::optional<std::string> code =
            CodeInFamily(doc.list.Row(row.row).code, row.verdict.likely)) {
      changes.emplace_back(row.row, std::move(*code));
    }
  }
  RecordUndoStep(doc);
  for (auto& [r, code] : changes) doc.list.Row(r).code = std::move(code);
  RecordUndoStep(doc);
  return static_cast<int>(changes.size());
}

int StoreCodeBreakerDecrypted(Document& doc) {
  std::vector<std::pair<int, std::string>> plain_rows;
  std::vector<int> seed_rows;
  DoctorState state;
  for (int r = 1; r <= doc.list.last_used_row(); ++r) {
    const CheatRow& row = doc.list.Row(r);
    if (!doc.list.InUse(r) || row.code.empty()) continue;
    // Read before ReadCode, which moves the state on past a seed, so a seed row and every row
    // above the first seed count as unencrypted.
    const bool encrypted = state.keys.codebreaker.has_value();
    const CodeVerdict verdict = ReadCode(row.code, state);
    if (verdict.family != CodeFamily::kCodeBreaker) continue;
    if (verdict.kind == CodeKind::kSeed) {
      seed_rows.push_back(r);
    } else if (encrypted && verdict.plain != row.code) {
      plain_rows.emplace_back(r, verdict.plain);
    }
  }
  RecordUndoStep(doc);
  for (auto& [r, code] : plain_rows) doc.list.Row(r).code = std::move(code);
  // Seed rows are freed only after the rewrites, and a row is never both a seed and a rewritten
  // row.
  for (int r : seed_rows) doc.list.FreeRow(r);
  RecordUndoStep(doc);
  return static_cast<int>(plain_rows.size() + seed_rows.size());
}

}  // namespace morvane
