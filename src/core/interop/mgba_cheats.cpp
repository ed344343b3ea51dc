/*
 * Reads and writes mGBA's .cheats text. ReadMgbaCheats makes one pass over the lines: "!"
 * directives only build up a pending state and family, and start_set applies them when a "#" line,
 * or the first code line outside any set, opens a set. Code lines are split into PeerRows that
 * carry the set's state, name and family. WriteMgbaCheats classifies each row in use and groups
 * consecutive rows into CheatSets by comment, mark and compatible 16-digit family. It then prints
 * each set's directives ahead of its "#" line.
 */
#include "interop/mgba_cheats.h"

#include <optional>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/text_encoding.h"
#include "interop/peer_names.h"
#include "model/classify.h"
#include "model/comment_cut.h"

namespace morvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<LongCodeFamily> FamilyDirective(std::string_view directive) {
  if (directive == "GSAv1") return LongCodeFamily::kGameShark;
  if (directive == "GSAv1 raw") return LongCodeFamily::kRawToGameShark;
  if (directive == "PARv3") return LongCodeFamily::kActionReplay3;
  if (directive == "PARv3 raw") return LongCodeFamily::kRawToActionReplay3;
  return std::nullopt;
}

}  // namespace

PeerRows ReadMgbaCheats(std::string_view bytes) {
  const std::string text = TextFileToCp932(bytes);
  PeerRows rows;
  // The set code lines go to; nothing before the first "#" line or code line.
  bool in_set = false;
  bool set_enabled = true;
  std::string set_name;
  std::optional<LongCodeFamily> family;          // of the current set, carried to the next
  std::optional<LongCodeFamily> pending_family;  // named since the current set began
  bool pending_disabled = false;

  auto start_set = [&](std::string name) {
    // A set that names no family keeps the previous set's family: "!PARv3", "# A", "# B" make both
    // A and B Action Replay v3.
    if (pending_family) family = pending_family;
    set_enabled = !pending_disabled;
    set_name = CutComment(name);
    pending_family.reset();
    pending_disabled = false;
    in_set = true;
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(pos, end - pos);
    // After the last line, pos can step past text.size(), and that ends the loop.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only lines that are all blanks are skipped; other lines are not trimmed, so " #x" counts as
    // a code line, not a set.
    if (Trimmed(line).empty()) continue;

    if (line.front() == '#') {
      // The name keeps its trailing blanks; CutComment in start_set shapes it.
      std::string_view name = line.substr(1);
      while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
      start_set(std::string(name));
    } else if (line.front() == '!') {
      const std::string_view directive = Trimmed(line.substr(1));
      if (directive == "disabled") {
        pending_disabled = true;
      } else if (directive == "reset") {
        pending_family.reset();
      } else if (const std::optional<LongCodeFamily> named = FamilyDirective(directive)) {
        pending_family = named;
      }
    } else {
      // Code before any "#" line opens an unnamed set, taking whatever state and family are
      // pending.
      if (!in_set) start_set(std::string());
      for (PeerCode& code : SplitPeerCodes(line)) {
        rows.Add(PeerRow{set_enabled, std::move(code), set_name, family});
      }
    }
  }
  return rows;
}

namespace {

enum class SetFamily { kNone, kGameShark, kActionReplay3 };

struct CheatSet {
  const CheatRow* first = nullptr;
  SetFamily family = SetFamily::kNone;
  std::string lines;
};

}  // namespace

PeerFile WriteMgbaCheats(const CheatList& list) {
  PeerFile file;
  std::vector<CheatSet> sets;
  // Every slot up to kMaxRows is checked, so gaps in the list are skipped.
  for (int r = 1; r <= kMaxRows; ++r) {
    if (!list.InUse(r)) continue;
    const CheatRow& row = list.Row(r);
    const std::string_view label = ClassifyCode(row.code);
    if (label == kLabelInvalid) {
      ++file.skipped;
      continue;
    }
    SetFamily family = SetFamily::kNone;
    std::string line = row.code;
    if (label == kLabelGs || label == kLabelAr3) {
      const std::string code = ToUpperAscii(row.code);
      family = label == kLabelGs ? SetFamily::kGameShark : SetFamily::kActionReplay3;
      // Upper-cased. GameShark "0123456789ABCDEF" becomes "01234567 89ABCDEF"; Action Replay v3
      // "01234567 89ABCDEF" starts its second half at 9, past the existing blank.
      line = code.substr(0, 8) + " " + code.substr(label == kLabelGs ? 8 : 9);
    }
    CheatSet* set = sets.empty() ? nullptr : &sets.back();
    // A row without a 16-digit family joins any set with the same comment and mark; only GameShark
    // meeting Action Replay v3 forces a new set.
    const bool same_run =
        set != nullptr && set->first->comment == row.comment && set->first->mark == row.mark &&
        (family == SetFamily::kNone || set->family == SetFamily::kNone || set->family == family);
    if (!same_run) {
      sets.push_back(CheatSet{&row, SetFamily::kNone, {}});
      set = &sets.back();
    }
    // The first 16-digit row of a set fixes the family that is printed for the set.
    if (family != SetFamily::kNone) set->family = family;
    set->lines += line + "\n";
  }
  for (const CheatSet& set : sets) {
    // "!disabled" goes before the "#" line, which is where the reader looks for it.
    if (set.first->mark != kMarkEnabled) file.bytes += "!disabled\n";
    if (set.family != SetFamily::kNone) {
      // "!reset" comes first, so a family still pending in the reader cannot leak into this set.
      file.bytes += set.family == SetFamily::kGameShark ? "!reset\n!GSAv1\n" : "!reset\n!PARv3\n";
    }
    file.bytes += "# " + PeerNameText(set.first->comment) + "\n" + set.lines;
  }
  return file;
}

}  // namespace morvane
