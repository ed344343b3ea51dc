/*
 * Shared by the peer cheat file readers. It cuts a code value into PeerCodes, keeps up to kMaxRows
 * PeerRows while only counting the rest, and later turns the kept rows into grid rows.
 * SplitPeerCodes pairs parts by length alone. NeedsLongCodeFamily and ProposedLongCodeFamily help
 * the caller choose the answer that FinishPeerRows applies to 16-digit codes whose file named no
 * family.
 */
#include "interop/peer_codes.h"

#include <utility>

#include "base/ascii.h"
#include "base/hex.h"
#include "codes/code_ciphers.h"

namespace morvane {

namespace {

struct Part {
  std::string_view text;
  // Lets a 16-digit code's as_written be cut from the value with its original separator.
  std::size_t begin = 0;  // offset in the value
};

bool IsPartSeparator(char c) { return c == '+' || c == ' ' || c == '\t'; }

// A run of separators yields no empty parts: "AAAAAAAA+ BBBB" gives two parts, beginning at 0 and
// 10.
std::vector<Part> CutParts(std::string_view value) {
  std::vector<Part> parts;
  std::size_t pos = 0;
  while (pos < value.size()) {
    if (IsPartSeparator(value[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < value.size() && !IsPartSeparator(value[end])) ++end;
    parts.push_back(Part{value.substr(pos, end - pos), pos});
    pos = end;
  }
  return parts;
}

bool HasColon(std::string_view text) { return text.find(':') != std::string_view::npos; }

bool AllHex(std::string_view text) {
  for (char c : text) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::vector<PeerCode> SplitPeerCodes(std::string_view value) {
  const std::vector<Part> parts = CutParts(value);
  std::vector<PeerCode> codes;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string_view part = parts[i].text;
    PeerCode code;
    if (HasColon(part)) {
      code.text = std::string(part);
    } else if (part.size() == 8 && i + 1 < parts.size() && !HasColon(parts[i + 1].text) &&
               (parts[i + 1].text.size() == 4 || parts[i + 1].text.size() == 8)) {
      const std::string_view second = parts[i + 1].text;
      if (second.size() == 4) {
        code.text = std::string(part) + " " + std::string(second);
      } else {
        code.text = std::string(part) + std::string(second);
        code.long_code = true;
        code.as_written = std::string(
            value.substr(parts[i].begin, parts[i + 1].begin + second.size() - parts[i].begin));
      }
      // Skips the second part, which the pair has used.
      ++i;
    } else if (part.size() == 12) {
      // A 12-character part is split 8 + 4 into the grid's form.
      code.text = std::string(part.substr(0, 8)) + " " + std::string(part.substr(8));
    } else if (part.size() == 16) {
      code.text = std::string(part);
      code.long_code = true;
      code.as_written = code.text;
    } else {
      code.text = std::string(part);
    }
    codes.push_back(std::move(code));
  }
  return codes;
}

namespace {

bool FamilyUntold(const PeerRow& row) { return row.code.long_code && !row.family; }

}  // namespace

void PeerRows::Add(PeerRow row) {
  // The first kMaxRows rows are kept; later ones are only counted and checked for an untold
  // family.
  if (kept_.size() < static_cast<std::size_t>(kMaxRows)) {
    kept_.push_back(std::move(row));
    return;
  }
  ++dropped_;
  // Once set, the flag stays set.
  dropped_family_untold_ = dropped_family_untold_ || FamilyUntold(row);
}

bool NeedsLongCodeFamily(const PeerRows& rows) {
  for (const PeerRow& row : rows.kept()) {
    if (FamilyUntold(row)) return true;
  }
  // Dropped rows count too, so the user is asked even when the untold code is never imported.
  return rows.dropped_family_untold();
}

std::optional<LongCodeFamily> ProposedLongCodeFamily(std::string_view file_name) {
  // Lower-casing makes the match case-blind; when both names appear, GameShark is checked first
  // and wins.
  const std::string lower = ToLowerAscii(file_name);
  if (lower.find("(gameshark)") != std::string::npos) return LongCodeFamily::kGameShark;
  if (lower.find("(action replay)") != std::string::npos) return LongCodeFamily::kActionReplay3;
  return std::nullopt;
}

namespace {

std::string LongCodeText(const PeerCode& code, LongCodeFamily family) {
  const std::string& text = code.text;
  switch (family) {
    case LongCodeFamily::kGameShark:
      return text;
    case LongCodeFamily::kActionReplay3:
      return text.substr(0, 8) + " " + text.substr(8);
    case LongCodeFamily::kRawToGameShark:
    case LongCodeFamily::kRawToActionReplay3:
      break;
  }
  // A placeholder cannot be encrypted; it stays as the file wrote it, for the user to redo.
  if (!AllHex(text)) return code.as_written;
  // Rebuilt as "AAAAAAAA:VVVVVVVV", the raw form that VbaToGs and VbaToAr3 take.
  const std::string raw = text.substr(0, 8) + ":" + text.substr(8);
  return family == LongCodeFamily::kRawToGameShark ? VbaToGs(raw) : VbaToAr3(raw);
}

}  // namespace

PeerImport FinishPeerRows(const PeerRows& rows, LongCodeFamily answer) {
  PeerImport result;
  // The number of rows past the kept ones.
  result.cut = rows.size() - rows.kept().size();
  for (const PeerRow& row : rows.kept()) {
    CheatRow cheat;
    cheat.mark = std::string(row.enabled ? kMarkEnabled : kMarkDisabled);
    cheat.code =
        row.code.long_code ? LongCodeText(row.code, row.family.value_or(answer)) : row.code.text;
    cheat.comment = row.comment;
    result.rows.push_back(std::move(cheat));
  }
  return result;
}

}  // namespace morvane
