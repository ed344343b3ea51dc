/*
 * Walks the list's rows in order and reads each code with one shared doctor state, so CodeBreaker
 * keys found in earlier rows reach later ones. The first GameShark or Action Replay v3 row fixes
 * the set's family. A later row of the other family that reads as a single plain 8- or 16-bit RAM
 * store becomes a CodeBreaker line, encrypted under the seed held just before that row. New texts
 * are gathered first and written between two undo steps, so the reading pass only ever sees the
 * unchanged codes.
 */
#include "interop/cht_family_mix.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/hex.h"
#include "codes/code_doctor.h"
#include "codes/codebreaker_cipher.h"

namespace morvane {

namespace {

constexpr std::uint32_t kRamFirst = 0x02000000u;
constexpr std::uint32_t kRamLast = 0x03FFFFFFu;

// The CodeBreaker line of a plain 8- or 16-bit store, if the verdict is one.
std::optional<CodeBreakerPair> CodeBreakerStore(const CodeVerdict& verdict) {
  if (verdict.likely != verdict.family || verdict.operation != CodeOperation::kSet ||
      verdict.count != 1 || !verdict.address || !verdict.value) {
    return std::nullopt;
  }
  const std::uint32_t address = *verdict.address;
  // The last byte the store touches: a 16-bit store at 0x03FFFFFF gives 0x04000000, which is past
  // kRamLast, so it is refused.
  const std::uint32_t last = address + static_cast<std::uint32_t>(verdict.width / 8) - 1;
  if (address < kRamFirst || last > kRamLast) return std::nullopt;
  if (verdict.kind == CodeKind::kWrite8) {
    // For example, address 0x02001234 and value 0x7F give 0x32001234 and 0x007F.
    return CodeBreakerPair{0x30000000u | address, static_cast<std::uint16_t>(*verdict.value)};
  }
  if (verdict.kind == CodeKind::kWrite16) {
    return CodeBreakerPair{0x80000000u | address, static_cast<std::uint16_t>(*verdict.value)};
  }
  return std::nullopt;
}

}  // namespace

int RewriteLaterLongCodesAsCodeBreaker(Document& doc) {
  std::vector<std::pair<int, std::string>> changes;
  DoctorState state;
  CodeFamily first = CodeFamily::kNone;
  for (int r = 1; r <= doc.list.last_used_row(); ++r) {
    if (!doc.list.InUse(r) || doc.list.Row(r).code.empty()) continue;
    // Taken before this row is read, so the seed is the one in force at the row, not one the row
    // itself might set.
    const std::optional<CodeBreakerKeys> seed = state.keys.codebreaker;
    const CodeVerdict verdict = ReadCode(doc.list.Row(r).code, state);
    if (verdict.family != CodeFamily::kGameShark && verdict.family != CodeFamily::kActionReplay3) {
      continue;
    }
    if (first == CodeFamily::kNone) first = verdict.family;
    // Rows of the set's own family keep their text.
    if (verdict.family == first) continue;
    std::optional<CodeBreakerPair> line = CodeBreakerStore(verdict);
    if (!line) continue;
    if (seed) line = EncryptCodeBreaker(*line, *seed);
    changes.emplace_back(r, HexUpper(line->a, 8) + " " + HexUpper(line->b, 4));
  }
  RecordUndoStep(doc);
  for (auto& [r, code] : changes) doc.list.Row(r).code = std::move(code);
  RecordUndoStep(doc);
  return static_cast<int>(changes.size());
}

}  // namespace morvane
