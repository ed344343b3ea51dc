/*
 * Turns a code verdict into display text in the interface's language. Small name functions map
 * families, kinds, regions and warnings to words. VerdictSummary joins whichever parts a verdict
 * has, and VerdictLine and VerdictDescription build the single status line and the multi-line
 * description on top of it. Fixed technical names go through UiText::Verbatim, and
 * language-dependent words go through MORVANE_TEXT. Join nests every further part into a two-place
 * pattern, so a list of n parts becomes n - 1 nested texts.
 */
#include "codes/verdict_text.h"

#include <string>
#include <utility>
#include <vector>

namespace morvane {

namespace {

// The parts joined by `separator`. The joining patterns hold only places and the separator,
// so they show the same in every language.
UiText Join(const std::vector<UiText>& parts, const std::string& separator) {
  // An empty list gives an empty verbatim text, so callers never get a pattern with no arguments.
  if (parts.empty()) return UiText::Verbatim("");
  UiText joined = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // For example, parts A, B, C with separator "  " become ("%1  %2", {("%1  %2", {A, B}), C}).
    // The separator therefore falls between each pair and never at the ends.
    joined = UiText("%1" + separator + "%2", {std::move(joined), parts[i]});
  }
  return joined;
}

// Only operations other than a plain store have a name. kSet falls through to an empty text, which
// KindName never shows because it returns early for kSet.
UiText OperationName(CodeOperation operation) {
  switch (operation) {
    case CodeOperation::kAdd:
      return MORVANE_TEXT("morvane", "加算");
    case CodeOperation::kOr:
      return MORVANE_TEXT("morvane", "OR");
    case CodeOperation::kAnd:
      return MORVANE_TEXT("morvane", "AND");
    case CodeOperation::kPointer:
      return MORVANE_TEXT("morvane", "ポインターの指す先");
    case CodeOperation::kSet:
      break;
  }
  return UiText::Verbatim("");
}

// Only kinds that store into memory can carry an operation in their name. Conditions, patches,
// master and cipher lines keep their bare name.
bool ChangesMemory(CodeKind kind) {
  return kind == CodeKind::kWrite8 || kind == CodeKind::kWrite16 || kind == CodeKind::kWrite32 ||
         kind == CodeKind::kFill || kind == CodeKind::kSlide;
}

}  // namespace

UiText FamilyName(CodeFamily family) {
  switch (family) {
    case CodeFamily::kVbaRaw:
      return UiText::Verbatim("VBA");
    case CodeFamily::kGameShark:
      return UiText::Verbatim("GameShark");
    case CodeFamily::kActionReplay3:
      return UiText::Verbatim("Action Replay v3");
    case CodeFamily::kCodeBreaker:
      return UiText::Verbatim("CodeBreaker");
    case CodeFamily::kNone:
      break;
  }
  // kNone and any value not listed in the switch both end here.
  return MORVANE_TEXT("morvane", "コードではありません");
}

UiText KindName(CodeKind kind, CodeOperation operation) {
  // The name starts as "unknown code type", so kUnknown and any unlisted kind keep it.
  UiText name = MORVANE_TEXT("morvane", "不明なコードタイプ");
  switch (kind) {
    case CodeKind::kWrite8:
    case CodeKind::kWrite16:
    case CodeKind::kWrite32:
      name = MORVANE_TEXT("morvane", "書き込み");
      break;
    case CodeKind::kFill:
      name = MORVANE_TEXT("morvane", "連続書き込み");
      break;
    case CodeKind::kSlide:
      name = MORVANE_TEXT("morvane", "スライド書き込み");
      break;
    case CodeKind::kIf:
      name = MORVANE_TEXT("morvane", "条件");
      break;
    case CodeKind::kPatch:
      name = MORVANE_TEXT("morvane", "ROMパッチ");
      break;
    case CodeKind::kHook:
      name = MORVANE_TEXT("morvane", "フック（マスターコード）");
      break;
    case CodeKind::kMaster:
      name = MORVANE_TEXT("morvane", "ゲームの識別（マスターコード）");
      break;
    case CodeKind::kSeed:
      name = MORVANE_TEXT("morvane", "暗号化のシード");
      break;
    case CodeKind::kKeys:
      name = MORVANE_TEXT("morvane", "暗号鍵の変更");
      break;
    case CodeKind::kData:
      name = MORVANE_TEXT("morvane", "前の行のデータ");
      break;
    case CodeKind::kEnd:
      name = MORVANE_TEXT("morvane", "終わり");
      break;
    case CodeKind::kUnknown:
      break;
  }
  // For example, kWrite16 with kAdd gives "write (add)". kIf with kAdd gives only "condition",
  // since a condition is not a memory-changing kind.
  if (operation == CodeOperation::kSet || !ChangesMemory(kind)) return name;
  return UiText("%1 (%2)", {std::move(name), OperationName(operation)});
}

UiText RegionName(MemoryRegion region) {
  switch (region) {
    case MemoryRegion::kBios:
      return UiText::Verbatim("BIOS");
    case MemoryRegion::kEwram:
      return UiText::Verbatim("EWRAM");
    case MemoryRegion::kIwram:
      return UiText::Verbatim("IWRAM");
    case MemoryRegion::kIo:
      return UiText::Verbatim("I/O");
    case MemoryRegion::kPalette:
      return MORVANE_TEXT("morvane", "パレット");
    case MemoryRegion::kVram:
      return UiText::Verbatim("VRAM");
    case MemoryRegion::kOam:
      return UiText::Verbatim("OAM");
    case MemoryRegion::kRom:
      return UiText::Verbatim("ROM");
    case MemoryRegion::kSave:
      return MORVANE_TEXT("morvane", "セーブメモリ");
    case MemoryRegion::kNone:
      break;
  }
  // kNone and any unlisted region end here.
  return MORVANE_TEXT("morvane", "メモリの外");
}

UiText WarningName(CodeWarning warning) {
  switch (warning) {
    case CodeWarning::kProbablyGs:
      return MORVANE_TEXT("morvane", "GameShark のコードらしい");
    case CodeWarning::kProbablyAr3:
      return MORVANE_TEXT("morvane", "Action Replay v3 のコードらしい");
    case CodeWarning::kProbablyCb:
      return MORVANE_TEXT("morvane", "CodeBreaker のコードらしい");
    case CodeWarning::kProbablyPlain:
      return MORVANE_TEXT("morvane", "暗号化前のコードらしい");
    case CodeWarning::kCbNoSeed:
      return MORVANE_TEXT("morvane", "シードのない CodeBreaker");
    case CodeWarning::kNotWritable:
      return MORVANE_TEXT("morvane", "書き換えられない場所");
    case CodeWarning::kUnknownType:
      return MORVANE_TEXT("morvane", "不明なコードタイプ");
    case CodeWarning::kMasterCode:
      break;
  }
  // kMasterCode is named here, after the switch, together with any unlisted warning.
  return MORVANE_TEXT("morvane", "マスターコード");
}

UiText WarningExplanation(const CodeVerdict& verdict, CodeWarning warning) {
  switch (warning) {
    case CodeWarning::kProbablyGs:
    case CodeWarning::kProbablyAr3:
    case CodeWarning::kProbablyCb:
    case CodeWarning::kProbablyPlain:
      // The four "probably" warnings share one sentence. %1 is the family the code was entered as
      // and %2 the family it reads correctly as, both taken from the verdict.
      return UiText(MORVANE_TEXT("morvane",
                                 "%1 の形式で入っていますが、%1 としては意味をなしません。%2 "
                                 "のコードとして読むと正しいコードです"),
                    {FamilyName(verdict.family), FamilyName(verdict.likely)});
    case CodeWarning::kCbNoSeed:
      return MORVANE_TEXT("morvane",
                          "前に暗号化のシード（タイプ 9 の行）がない CodeBreaker "
                          "のコードで、このままでは実行できません。シードの行が抜けていないか"
                          "確かめてください");
    case CodeWarning::kNotWritable:
      // Names the verdict's region, so the sentence tells which memory the write would land in.
      return UiText(MORVANE_TEXT("morvane", "書き込み先（%1）は書き換えられないメモリです"),
                    {RegionName(verdict.region)});
    case CodeWarning::kUnknownType:
      return MORVANE_TEXT("morvane",
                          "装置が定めていないか、エミュレーターが読まないコードタイプです");
    case CodeWarning::kMasterCode:
      break;
  }
  return MORVANE_TEXT("morvane",
                      "マスターコード（装置がゲームに割り込む場所やゲームの識別）の行です。"
                      "実機の装置のための行で、エミュレーターではメモリを書き換えません");
}

UiText ListWarningExplanation(ListWarning /*warning*/) {
  // Every list warning gets this same sentence; the argument is never read.
  return MORVANE_TEXT("morvane",
                      "有効な GameShark と Action Replay v3 "
                      "のコードが混ざっています。RetroArch の mGBA コアはリストの 16 "
                      "桁のコードをすべて最初の種類として読むため、後の種類のコードは別の動きを"
                      "します");
}

UiText VerdictSummary(const CodeVerdict& verdict) {
  // A non-code shows only its family text. Otherwise the kind always leads, and each later part
  // appears only when the verdict has it. The address and region parts both depend on
  // verdict.address, and an empty ValueText or a count of 0 or 1 adds nothing. For example, a
  // 16-bit write at an EWRAM address yields kind, address, width, value and region joined by two
  // spaces.
  if (verdict.family == CodeFamily::kNone) return FamilyName(verdict.family);
  std::vector<UiText> parts = {KindName(verdict.kind, verdict.operation)};
  if (verdict.address) {
    parts.emplace_back(
        UiText(MORVANE_TEXT("morvane", "アドレス %1"), {UiText::Verbatim(AddressText(verdict))}));
  }
  if (verdict.width != 0) {
    parts.emplace_back(UiText(MORVANE_TEXT("morvane", "%1ビット"),
                              {UiText::Verbatim(std::to_string(verdict.width))}));
  }
  if (const std::string value = ValueText(verdict); !value.empty()) {
    parts.emplace_back(UiText(MORVANE_TEXT("morvane", "値 %1"), {UiText::Verbatim(value)}));
  }
  if (verdict.count > 1) {
    parts.emplace_back(
        UiText(MORVANE_TEXT("morvane", "%1回"), {UiText::Verbatim(std::to_string(verdict.count))}));
  }
  if (verdict.address) parts.push_back(RegionName(verdict.region));
  return Join(parts, "  ");
}

UiText VerdictLine(const CodeVerdict& verdict) {
  // Without warnings the line is just the summary. With warnings, a warning sign and the names
  // joined by " / " come first, then an em dash and the summary.
  if (verdict.warnings.empty()) return VerdictSummary(verdict);
  std::vector<UiText> names;
  for (CodeWarning warning : verdict.warnings) names.push_back(WarningName(warning));
  return UiText("\u26A0 %1 \u2014 %2", {Join(names, " / "), VerdictSummary(verdict)});
}

UiText VerdictDescription(const CodeVerdict& verdict) {
  std::vector<UiText> lines = {
      UiText(MORVANE_TEXT("morvane", "形式: %1"), {FamilyName(verdict.family)})};
  // The plain words tell something only where the code was decrypted.
  if (verdict.family != CodeFamily::kVbaRaw && !verdict.plain.empty()) {
    lines.emplace_back(
        UiText(MORVANE_TEXT("morvane", "復号: %1"), {UiText::Verbatim(verdict.plain)}));
  }
  // A non-code gets only its family line, plus any warning explanations.
  if (verdict.family != CodeFamily::kNone) {
    lines.emplace_back(UiText(MORVANE_TEXT("morvane", "動作: %1"), {VerdictSummary(verdict)}));
  }
  for (CodeWarning warning : verdict.warnings) {
    lines.emplace_back(UiText("\u26A0 %1", {WarningExplanation(verdict, warning)}));
  }
  return Join(lines, "\n");
}

UiText WarnedRowsSummary(int warned, int total) {
  // warned is only compared with zero; total appears in both texts.
  if (warned == 0) {
    return UiText(MORVANE_TEXT("morvane", "%1個のコードに警告はありません"),
                  {UiText::Verbatim(std::to_string(total))});
  }
  return UiText(
      MORVANE_TEXT("morvane", "%1個のコードのうち%2個に警告があります"),
      {UiText::Verbatim(std::to_string(total)), UiText::Verbatim(std::to_string(warned))});
}

}  // namespace morvane
