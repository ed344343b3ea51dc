/*
 * Guesses which device family a code belongs to when its stored reading fails a plausibility test.
 * IsPlausible judges one decoded line by its tidy flag, its alignment and the region its address
 * falls in. LikelyFamily decodes the code's digits as the other families would, decrypting
 * GameShark and Action Replay words with the TEA keys in force and CodeBreaker words with the seed
 * keys when there are any. It returns the first family whose reading passes.
 */
#include "codes/likely_family.h"

#include "base/hex.h"
#include "codes/action_replay_decoder.h"
#include "codes/code_ciphers.h"
#include "codes/codebreaker_decoder.h"
#include "codes/gameshark_decoder.h"
#include "codes/memory_region.h"

namespace morvane {

namespace {

// A line that names no address, such as a master or seed line, passes the region test.
bool AimsAt(const DecodedLine& line, bool (*fits)(MemoryRegion)) {
  return !line.address || fits(RegionOf(*line.address));
}

bool IsRom(MemoryRegion region) { return region == MemoryRegion::kRom; }

bool GameSharkFits(CodePair words, const CodeKeys& keys) {
  return IsPlausible(DecodeGameShark(TeaDecrypt(words, keys.gameshark)));
}

bool ActionReplayFits(CodePair words, const CodeKeys& keys) {
  return IsPlausible(DecodeActionReplay(TeaDecrypt(words, keys.action_replay)));
}

bool PlainFits(std::uint32_t address) { return IsWritable(RegionOf(address)); }

}  // namespace

bool IsPlausible(const DecodedLine& line) {
  if (!line.tidy) return false;
  // The console reads and writes 16 and 32 bits only at addresses they divide, so codes
  // aim there.
  if (line.address && line.width >= 16 &&
      *line.address % static_cast<std::uint32_t>(line.width / 8) != 0) {
    return false;
  }
  switch (line.kind) {
    case CodeKind::kWrite8:
    case CodeKind::kWrite16:
    case CodeKind::kWrite32:
    case CodeKind::kFill:
    case CodeKind::kSlide:
    case CodeKind::kIf:
      return AimsAt(line, IsWritable);
    case CodeKind::kPatch:
    case CodeKind::kHook:
      return AimsAt(line, IsRom);
    case CodeKind::kMaster:
    case CodeKind::kSeed:
    case CodeKind::kKeys:
    case CodeKind::kEnd:
      return true;
    case CodeKind::kData:
    case CodeKind::kUnknown:
      break;
  }
  return false;
}

CodeFamily LikelyFamily(std::string_view code, CodeFamily family, bool stored_plausible,
                        const CodeKeys& keys) {
  // A plausible stored reading is kept even when another reading would also pass.
  if (stored_plausible) return family;
  switch (family) {
    case CodeFamily::kGameShark:
    case CodeFamily::kActionReplay3: {
      const std::optional<CodePair> words = ReadCodePair(code);
      if (!words) break;
      if (family == CodeFamily::kGameShark && ActionReplayFits(*words, keys)) {
        return CodeFamily::kActionReplay3;
      }
      if (family == CodeFamily::kActionReplay3 && GameSharkFits(*words, keys)) {
        return CodeFamily::kGameShark;
      }
      // The VBA raw reading is tried only when the other TEA family does not fit, and only its
      // address word is judged.
      if (PlainFits(words->a)) return CodeFamily::kVbaRaw;
      break;
    }
    case CodeFamily::kVbaRaw:
      if (code.size() == 17 && code[0] == '0') {
        const std::optional<CodePair> words = ReadCodePair(code);
        if (words && GameSharkFits(*words, keys)) return CodeFamily::kGameShark;
        if (words && ActionReplayFits(*words, keys)) return CodeFamily::kActionReplay3;
      } else if (code.size() == 13) {
        CodeBreakerPair words{HexValue(code.substr(0, 8)),
                              static_cast<std::uint16_t>(HexValue(code.substr(9)))};
        // With no seed in force, the words are decoded exactly as stored.
        if (keys.codebreaker) words = DecryptCodeBreaker(words, *keys.codebreaker);
        if (IsPlausible(DecodeCodeBreaker(words))) return CodeFamily::kCodeBreaker;
      }
      break;
    case CodeFamily::kCodeBreaker:
      if (!keys.codebreaker && PlainFits(HexValue(code.substr(0, 8)))) return CodeFamily::kVbaRaw;
      break;
    case CodeFamily::kNone:
      break;
  }
  return family;
}

}  // namespace morvane
