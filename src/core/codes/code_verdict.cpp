/*
 * Maps stored codes to families through ClassifyCode's labels, and turns verdict parts into fixed
 * words and hex text for display. Each word function returns its fallback word after the switch,
 * so the enumerator whose case breaks shares it with any unmatched value.
 */
#include "codes/code_verdict.h"

#include <algorithm>

#include "base/hex.h"
#include "model/classify.h"

namespace morvane {

bool CodeVerdict::Has(CodeWarning warning) const {
  // A linear search, because a verdict holds only a few warnings.
  return std::find(warnings.begin(), warnings.end(), warning) != warnings.end();
}

CodeFamily FamilyOfCode(std::string_view code) {
  const std::string_view label = ClassifyCode(code);
  // Both the code and cheat labels map to the same VBA raw family.
  if (label == kLabelCode || label == kLabelCheat) return CodeFamily::kVbaRaw;
  if (label == kLabelGs) return CodeFamily::kGameShark;
  if (label == kLabelAr3) return CodeFamily::kActionReplay3;
  if (label == kLabelCb) return CodeFamily::kCodeBreaker;
  return CodeFamily::kNone;
}

std::string_view FamilyWord(CodeFamily family) {
  switch (family) {
    case CodeFamily::kVbaRaw:
      return "vba";
    case CodeFamily::kGameShark:
      return "gs";
    case CodeFamily::kActionReplay3:
      return "ar3";
    case CodeFamily::kCodeBreaker:
      return "cb";
    case CodeFamily::kNone:
      break;
  }
  return "none";
}

std::string_view KindWord(CodeKind kind) {
  switch (kind) {
    case CodeKind::kWrite8:
      return "write8";
    case CodeKind::kWrite16:
      return "write16";
    case CodeKind::kWrite32:
      return "write32";
    case CodeKind::kFill:
      return "fill";
    case CodeKind::kSlide:
      return "slide";
    case CodeKind::kIf:
      return "if";
    case CodeKind::kPatch:
      return "patch";
    case CodeKind::kHook:
      return "hook";
    case CodeKind::kMaster:
      return "master";
    case CodeKind::kSeed:
      return "seed";
    case CodeKind::kKeys:
      return "keys";
    case CodeKind::kData:
      return "data";
    case CodeKind::kEnd:
      return "end";
    case CodeKind::kUnknown:
      break;
  }
  return "unknown";
}

std::string_view WarningWord(CodeWarning warning) {
  switch (warning) {
    case CodeWarning::kProbablyGs:
      return "probably-gs";
    case CodeWarning::kProbablyAr3:
      return "probably-ar3";
    case CodeWarning::kProbablyCb:
      return "probably-cb";
    case CodeWarning::kProbablyPlain:
      return "probably-plain";
    case CodeWarning::kCbNoSeed:
      return "cb-no-seed";
    case CodeWarning::kNotWritable:
      return "not-writable";
    case CodeWarning::kUnknownType:
      return "unknown-type";
    case CodeWarning::kMasterCode:
      break;
  }
  return "master-code";
}

// The argument is unused because mixed-families is the only list warning.
std::string_view ListWarningWord(ListWarning /*warning*/) { return "mixed-families"; }

std::string AddressText(const CodeVerdict& verdict) {
  return verdict.address ? HexUpper(*verdict.address, 8) : std::string();
}

std::string ValueText(const CodeVerdict& verdict) {
  if (!verdict.value || verdict.width == 0) return {};
  // One digit per 4 bits of width, so with width 16 a value of 0x3F prints as "003F".
  return HexUpper(*verdict.value, verdict.width / 4);
}

}  // namespace morvane
