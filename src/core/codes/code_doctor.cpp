/*
 * Explains grid codes one after another. ReadCode classifies a code's stored family and decrypts
 * it under the keys or seed carried in DoctorState. It then decodes it, or marks it as a data line
 * owed to an earlier code, and attaches warnings. ListVerdicts and RowVerdictOf feed the list's
 * rows through one shared state from row 1 down, so a row's verdict depends on every counted row
 * above it. CodeBoxLineVerdict reads a single line with a fresh state.
 */
#include "codes/code_doctor.h"

#include <string>

#include "base/ascii.h"
#include "base/hex.h"
#include "codes/action_replay_decoder.h"
#include "codes/code_ciphers.h"
#include "codes/codebreaker_decoder.h"
#include "codes/gameshark_decoder.h"
#include "codes/key_change.h"
#include "codes/normalize.h"
#include "codes/vba_raw_decoder.h"

namespace morvane {

namespace {

// Both words as 8 digits with one blank between them, for example "01234567 89ABCDEF".
std::string PlainText(CodePair words) { return HexUpper(words.a, 8) + " " + HexUpper(words.b, 8); }

bool IsWriteKind(CodeKind kind) {
  return kind == CodeKind::kWrite8 || kind == CodeKind::kWrite16 || kind == CodeKind::kWrite32 ||
         kind == CodeKind::kFill || kind == CodeKind::kSlide;
}

// True when the device can carry the line out as it stands: a type it runs, aiming at memory
// (a write at memory it can change).
bool Runs(const CodeVerdict& verdict) {
  // A code with no address, such as a key or end line, counts as runnable once its type is known.
  if (verdict.kind == CodeKind::kUnknown) return false;
  if (!verdict.address) return true;
  if (IsWriteKind(verdict.kind)) return IsWritable(verdict.region);
  return verdict.region != MemoryRegion::kNone;
}

DecodedLine DataLine() {
  DecodedLine line;
  line.kind = CodeKind::kData;
  return line;
}

// VBA raw, and any family without its own case, maps to probably-plain.
CodeWarning ProbablyWarning(CodeFamily likely) {
  switch (likely) {
    case CodeFamily::kGameShark:
      return CodeWarning::kProbablyGs;
    case CodeFamily::kActionReplay3:
      return CodeWarning::kProbablyAr3;
    case CodeFamily::kCodeBreaker:
      return CodeWarning::kProbablyCb;
    default:
      return CodeWarning::kProbablyPlain;
  }
}

// Reads a GameShark or Action Replay v3 line, moving its family's keys past a key line.
DecodedLine ReadLongCode(const std::string& code, CodeFamily family, bool data,
                         CodeVerdict& verdict, CodeKeys& keys) {
  const bool gameshark = family == CodeFamily::kGameShark;
  // A reference into the state's keys, so a key line changes how every later line of this family
  // decrypts.
  TeaKey& key = gameshark ? keys.gameshark : keys.action_replay;
  // Data lines are decrypted too, so their plain words can be shown, but they are not decoded.
  const CodePair plain = TeaDecrypt(ReadCodePair(code).value_or(CodePair{}), key);
  verdict.plain = PlainText(plain);
  if (data) return DataLine();
  const DecodedLine line = gameshark ? DecodeGameShark(plain) : DecodeActionReplay(plain);
  if (line.kind == CodeKind::kKeys) {
    // The new key comes from the low 16 bits of the decrypted second word.
    const auto params = static_cast<std::uint16_t>(plain.b);
    key = gameshark ? GameSharkKeysAfter(params) : ActionReplayKeysAfter(params);
  }
  return line;
}

// Reads a CodeBreaker line, decrypted under the seed in force; a seed line sets a new one.
DecodedLine ReadCodeBreaker(const std::string& code, bool data, CodeVerdict& verdict,
                            CodeKeys& keys) {
  // The CodeBreaker form is "XXXXXXXX YYYY": 8 address digits, a blank at offset 8, then 4 value
  // digits from offset 9.
  CodeBreakerPair plain{HexValue(code.substr(0, 8)),
                        static_cast<std::uint16_t>(HexValue(code.substr(9)))};
  // Without a seed in force, the stored words are taken as plain.
  if (keys.codebreaker) plain = DecryptCodeBreaker(plain, *keys.codebreaker);
  verdict.plain = HexUpper(plain.a, 8) + " " + HexUpper(plain.b, 4);
  if (data) return DataLine();
  const DecodedLine line = DecodeCodeBreaker(plain);
  // The seed line's own words, already decrypted under any earlier seed, build the keys for the
  // lines after it.
  if (line.kind == CodeKind::kSeed) keys.codebreaker = CodeBreakerKeysFrom(plain);
  return line;
}

}  // namespace

CodeVerdict ReadCode(std::string_view code, DoctorState& state) {
  const std::string upper = ToUpperAscii(code);
  CodeVerdict verdict;
  verdict.family = FamilyOfCode(upper);
  // A text of no known form leaves the state unchanged, so it neither ends a data wait nor
  // consumes one.
  if (verdict.family == CodeFamily::kNone) return verdict;

  // A copy of the keys from before this line, because a key or seed line changes state.keys while
  // it is read.
  const CodeKeys before = state.keys;
  // A line of another family ends any wait for data lines.
  if (verdict.family != state.pending_family) state.pending_lines = 0;
  const bool data = state.pending_lines > 0;
  DecodedLine line;
  switch (verdict.family) {
    case CodeFamily::kGameShark:
    case CodeFamily::kActionReplay3:
      line = ReadLongCode(upper, verdict.family, data, verdict, state.keys);
      break;
    case CodeFamily::kCodeBreaker:
      line = ReadCodeBreaker(upper, data, verdict, state.keys);
      break;
    default:
      line = DecodeVbaRaw(upper);
      verdict.plain = upper;
      break;
  }
  if (data) {
    --state.pending_lines;
  } else {
    state.pending_family = verdict.family;
    // A line read with the wrong family or key (its unused bits set) must not take the lines
    // after it as data, or a GameShark misreading of type 3 would swallow the rest of a list.
    state.pending_lines = line.tidy ? line.data_lines : 0;
  }

  verdict.kind = line.kind;
  verdict.operation = line.operation;
  verdict.address = line.address;
  verdict.width = line.width;
  verdict.value = line.value;
  verdict.count = line.count;
  verdict.region = line.address ? RegionOf(*line.address) : MemoryRegion::kNone;
  // Data lines keep their stored family, since their words mean nothing as a code of their own.
  verdict.likely =
      data ? verdict.family : LikelyFamily(upper, verdict.family, IsPlausible(line), before);

  if (verdict.likely != verdict.family) {
    verdict.warnings.push_back(ProbablyWarning(verdict.likely));
  }
  // Applies only while no seed was in force before this line, and only to a line that cannot run
  // as it reads.
  if (verdict.family == CodeFamily::kCodeBreaker && !before.codebreaker && !data &&
      !Runs(verdict)) {
    verdict.warnings.push_back(CodeWarning::kCbNoSeed);
  }
  if (verdict.kind == CodeKind::kUnknown) verdict.warnings.push_back(CodeWarning::kUnknownType);
  if (IsWriteKind(verdict.kind) && verdict.address && !IsWritable(verdict.region)) {
    verdict.warnings.push_back(CodeWarning::kNotWritable);
  }
  if (verdict.kind == CodeKind::kHook || verdict.kind == CodeKind::kMaster) {
    verdict.warnings.push_back(CodeWarning::kMasterCode);
  }
  return verdict;
}

std::vector<RowVerdict> ListVerdicts(const CheatList& list) {
  std::vector<RowVerdict> verdicts;
  DoctorState state;
  // One state runs across all counted rows; rows past last_used_row are not visited.
  for (int r = 1; r <= list.last_used_row(); ++r) {
    if (!list.InUse(r) || list.Row(r).code.empty()) continue;
    verdicts.push_back(RowVerdict{r, ReadCode(list.Row(r).code, state)});
  }
  return verdicts;
}

std::optional<CodeVerdict> RowVerdictOf(const CheatList& list, int row) {
  // The range check comes first, so InUse and Row are never called with an out-of-range row.
  if (row < 1 || row > kMaxRows || !list.InUse(row) || list.Row(row).code.empty()) {
    return std::nullopt;
  }
  DoctorState state;
  // Replays every counted row above with a fresh state, giving the same result as ListVerdicts.
  for (int r = 1; r < row; ++r) {
    if (list.InUse(r) && !list.Row(r).code.empty()) ReadCode(list.Row(r).code, state);
  }
  return ReadCode(list.Row(row).code, state);
}

bool MixesLongCodeFamilies(const CheatList& list, bool only_on) {
  bool gameshark = false;
  bool action_replay = false;
  for (int r = 1; r <= list.last_used_row(); ++r) {
    // With only_on, a row counts only when its mark is kMarkEnabled.
    if (!list.InUse(r) || (only_on && list.Row(r).mark != kMarkEnabled)) continue;
    const CodeFamily family = FamilyOfCode(list.Row(r).code);
    gameshark = gameshark || family == CodeFamily::kGameShark;
    action_replay = action_replay || family == CodeFamily::kActionReplay3;
  }
  return gameshark && action_replay;
}

std::vector<ListWarning> ListWarningsOf(const CheatList& list) {
  // Only rows that are on are considered here.
  if (MixesLongCodeFamilies(list, true)) return {ListWarning::kMixedFamilies};
  return {};
}

CodeVerdict CodeBoxLineVerdict(std::string_view line) {
  const std::string normalized = NormalizeCodeText(line);
  std::string_view code = normalized;
  while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
  while (!code.empty() && (code.back() == ' ' || code.back() == '\t' || code.back() == '\r')) {
    code.remove_suffix(1);
  }
  // A fresh state, so the line is read with no keys, seed or pending data lines.
  DoctorState state;
  return ReadCode(code, state);
}

}  // namespace morvane
