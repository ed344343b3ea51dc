// Runs the code doctor over arbitrary code texts, one a line, as the rows of a list and as
// lines of the code box, and checks that every verdict speaks its vocabulary and holds
// together.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codes/code_doctor.h"
#include "codes/codebreaker_cipher.h"
#include "fuzz_support.h"

namespace {

using morvane_fuzz::Check;

// Empty text counts as upper hex, so an absent address or value passes the check below.
bool IsUpperHex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// `code` is the text the verdict was read from, when it is known as stored.
void CheckVerdict(const morvane::CodeVerdict& verdict, const std::string_view* code) {
  using namespace morvane;
  if (code != nullptr) Check(verdict.family == FamilyOfCode(*code));
  Check(!KindWord(verdict.kind).empty() && !RegionWord(verdict.region).empty());
  for (CodeWarning warning : verdict.warnings) Check(!WarningWord(warning).empty());
  // A verdict of no family carries nothing else: no plain text, no warnings and no address.
  if (verdict.family == CodeFamily::kNone) {
    Check(verdict.plain.empty() && verdict.warnings.empty() && !verdict.address);
    return;
  }
  const std::string address = AddressText(verdict);
  const std::string value = ValueText(verdict);
  // The address text is empty exactly when there is no address, and otherwise has 8 digits.
  Check(address.empty() == !verdict.address && (address.empty() || address.size() == 8));
  Check(IsUpperHex(address) && IsUpperHex(value));
  // The value text has one digit per 4 bits of width, e.g. width 16 gives 4 digits; an empty value
  // passes.
  Check(value.empty() || static_cast<int>(value.size()) * 4 == verdict.width);
  Check(verdict.width == 0 || verdict.width == 8 || verdict.width == 16 || verdict.width == 32);
  if (verdict.address) Check(verdict.region == RegionOf(*verdict.address));
  if (verdict.kind == CodeKind::kData) Check(!verdict.address && verdict.width == 0);
  switch (verdict.family) {
    case CodeFamily::kGameShark:
    case CodeFamily::kActionReplay3:
      Check(verdict.plain.size() == 17 && verdict.plain[8] == ' ');
      break;
    case CodeFamily::kCodeBreaker:
      Check(verdict.plain.size() == 13 && verdict.plain[8] == ' ');
      break;
    // Other families keep the plain text as long as the stored code.
    default:
      if (code != nullptr) Check(verdict.plain.size() == code->size());
      break;
  }
  // `likely` differs from `family` exactly when the first warning sorts at or before
  // kProbablyPlain in the warning enum.
  Check((verdict.likely != verdict.family) ==
        (!verdict.warnings.empty() && verdict.warnings[0] <= CodeWarning::kProbablyPlain));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheatList& list = morvane_fuzz::ScratchList();
  list.Clear();
  int row = 0;
  std::size_t pos = 0;
  // `<=` still yields a final empty line after a trailing newline or on empty input: "A\n" gives
  // "A" and "". Lines past kMaxRows are dropped.
  while (pos <= text.size() && row < kMaxRows) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    CheckVerdict(CodeBoxLineVerdict(line), nullptr);
    list.PlaceEntry(++row, CheatRow{" E ", std::string(line), ""});
    pos = end + 1;
  }
  // `state` is fed each row's code by ReadCode only after that row is checked, so a CodeBreaker
  // key held in it is exercised on every later row.
  DoctorState state;
  for (const RowVerdict& verdict : ListVerdicts(list)) {
    const std::string_view code = list.Row(verdict.row).code;
    CheckVerdict(verdict.verdict, &code);
    // A row's verdict read alone must agree with the whole-list verdict in plain text and kind.
    const std::optional<CodeVerdict> alone = RowVerdictOf(list, verdict.row);
    Check(alone && alone->plain == verdict.verdict.plain && alone->kind == verdict.verdict.kind);
    if (state.keys.codebreaker) {
      // The round-trip words come from the input size and the row count: size 40 and 3 rows give
      // {40, 3}.
      const CodeBreakerPair words{static_cast<std::uint32_t>(size),
                                  static_cast<std::uint16_t>(row)};
      Check(DecryptCodeBreaker(EncryptCodeBreaker(words, *state.keys.codebreaker),
                               *state.keys.codebreaker) == words);
    }
    ReadCode(list.Row(verdict.row).code, state);
  }
  // Its result is not checked; it only runs over the list.
  ListWarningsOf(list);
  return 0;
}
