#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompter.h"
#include "base/refusal.h"
#include "base/ui_text.h"
#include "codes/entry_mode.h"
#include "model/document.h"

namespace morvane {

/// One cheat entry read from the code box, waiting for a free row.
struct PendingEntry {
  std::string code;
  std::string comment;
  bool operator==(const PendingEntry&) const = default;
};

/// A line of the code box: its number (1 for the first line, blank lines counted) and its
/// text (code page 932, without the separators at its ends).
struct BoxLine {
  int number = 0;
  std::string text;
  bool operator==(const BoxLine&) const = default;
};

/// The entries read from the code box, or the message that refuses the box.
struct BoxReading {
  std::vector<PendingEntry> entries;  ///< at most 100, in the order of the box
  Refusal refusal;                    ///< nothing when the box was read
  /// Codes after the 100th, which the box is not read for.
  int left_out = 0;
  /// Divided mode refused the box for its lines' form: the first line that is no code form.
  std::optional<BoxLine> first_bad_line = std::nullopt;
};

/// How a code box entry ended.
enum class CodeEntryOutcome {
  kRefused,  ///< a message refused the box; nothing changed, no undo step
  kPlaced,   ///< every pending entry was placed (possibly none)
  kOutOfRows,  ///< rows ran out: "これ以上コードを入力できません"; entries placed so far stay
};

/// What a code box entry did; `placed` entries went into rows at or after cursor.top.
struct CodeEntryResult {
  CodeEntryOutcome outcome = CodeEntryOutcome::kRefused;
  int placed = 0;
  /// Codes of the box that went into no row: rows ran out, or they came after the 100th.
  int not_entered = 0;
  /// Divided mode refused the box for its form: the first line that is no code form.
  std::optional<BoxLine> first_bad_line = std::nullopt;
};

/// The status notice naming the first line that divided mode refused.
UiText BadLineNotice(const BoxLine& line);

/// Divided mode: every non-blank line (normalised, trimmed) must be a code form; each gets
/// `comment` cut to 30/29 bytes and is upper-cased. Reads up to the 100th code and counts the
/// non-blank lines after it.
BoxReading ReadDividedBox(std::string_view box, std::string_view comment);

/// Combined mode: cuts the box into words, rewrites address/value pairs, tells codes from
/// comments, brings codes into canonical form and gives each its comment. Codes after the
/// 100th are counted, not read.
BoxReading ReadCombinedBox(std::string_view box);

/// Puts the entries into free rows from cursor.top on, never overwriting a row in use,
/// then records one undo step (also when rows ran out).
CodeEntryResult PlaceEntries(Document& doc, const std::vector<PendingEntry>& entries,
                             Prompter& prompter);

/// The "コードを入力" command: reads `box` (code page 932, lines separated by LF or CR LF)
/// in `mode` and places what it gives. `comment` is the comment box, used in divided mode.
CodeEntryResult EnterCodeBox(Document& doc, std::string_view box, std::string_view comment,
                             EntryMode mode, Prompter& prompter);

}  // namespace morvane
