#include "editing/state_commands.h"

#include <algorithm>
#include <string>

#include "base/ascii.h"
#include "model/comment_cut.h"

namespace morvane {

namespace {

enum class StateRule { kOn, kOff, kReverse, kUpperCase, kLowerCase };

// On's rule for one used row: an entry with a code or a comment is enabled; one whose texts
// were all erased by hand holds nothing any more and becomes a free row.
void EnableRow(CheatList& list, int r) {
  CheatRow& row = list.Row(r);
  if (!row.code.empty() || !row.comment.empty()) {
    row.mark = kMarkEnabled;
  } else {
    list.FreeRow(r);
  }
}

// Changes the case of the single-byte ASCII letters only. The text is walked character by
// character: the trail byte of a two-byte character can be an ASCII letter (0x83 0x41 is
// one katakana), and changing it would turn the character into another one.
void ChangeLetterCase(std::string& text, bool upper) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsCp932LeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;  // the trail byte belongs to the character
      continue;
    }
    text[i] = upper ? ToUpperAscii(text[i]) : ToLowerAscii(text[i]);
  }
}

void ApplyRule(CheatList& list, StateRule rule, int first, int last) {
  for (int r = first; r <= last; ++r) {
    switch (rule) {
      case StateRule::kOn:
        if (list.InUse(r)) EnableRow(list, r);
        break;
      case StateRule::kOff:
        if (list.InUse(r)) list.Row(r).mark = kMarkDisabled;
        break;
      case StateRule::kReverse:
        // A free row's empty mark is neither and stays as it is.
        if (list.Row(r).mark == kMarkEnabled) {
          list.Row(r).mark = kMarkDisabled;
        } else if (list.Row(r).mark == kMarkDisabled) {
          EnableRow(list, r);
        }
        break;
      case StateRule::kUpperCase:
      case StateRule::kLowerCase:
        ChangeLetterCase(list.Row(r).code, rule == StateRule::kUpperCase);
        break;
    }
  }
}

// The labels each rule rewrites: the state rules that can free a row the counters, the case
// rules the type label (the case decides between "Cheat" and " Code "), Off none.
StatusLabelSet LabelsOf(StateRule rule) {
  StatusLabelSet labels;
  switch (rule) {
    case StateRule::kOn:
    case StateRule::kReverse:
      labels.code_count = true;
      labels.line_count = true;
      break;
    case StateRule::kOff:
      break;
    case StateRule::kUpperCase:
    case StateRule::kLowerCase:
      labels.code_type = true;
      break;
  }
  return labels;
}

GridCommandResult OnSelection(Document& doc, StateRule rule) {
  ApplyRule(doc.list, rule, std::max(doc.cursor.top, 1), std::min(doc.cursor.bottom, kMaxRows));
  RecordUndoStep(doc);
  return {.clipboard_text = {}, .labels = LabelsOf(rule)};
}

// The "all" variants record before as well, so that a pending change (an in-place edit, a
// toggle) is undone apart from the command.
GridCommandResult OnAllRows(Document& doc, StateRule rule) {
  RecordUndoStep(doc);
  ApplyRule(doc.list, rule, 1, doc.list.last_used_row());
  RecordUndoStep(doc);
  return {.clipboard_text = {}, .labels = LabelsOf(rule)};
}

}  // namespace

GridCommandResult EnableRows(Document& doc) { return OnSelection(doc, StateRule::kOn); }
GridCommandResult DisableRows(Document& doc) { return OnSelection(doc, StateRule::kOff); }
GridCommandResult ReverseRows(Document& doc) { return OnSelection(doc, StateRule::kReverse); }
GridCommandResult CodesToUpperCase(Document& doc) {
  return OnSelection(doc, StateRule::kUpperCase);
}
GridCommandResult CodesToLowerCase(Document& doc) {
  return OnSelection(doc, StateRule::kLowerCase);
}

GridCommandResult EnableAllRows(Document& doc) { return OnAllRows(doc, StateRule::kOn); }
GridCommandResult DisableAllRows(Document& doc) { return OnAllRows(doc, StateRule::kOff); }
GridCommandResult ReverseAllRows(Document& doc) { return OnAllRows(doc, StateRule::kReverse); }
GridCommandResult AllCodesToUpperCase(Document& doc) {
  return OnAllRows(doc, StateRule::kUpperCase);
}
GridCommandResult AllCodesToLowerCase(Document& doc) {
  return OnAllRows(doc, StateRule::kLowerCase);
}

}  // namespace morvane
