#include "codes/code_box_entry.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/ascii.h"
#include "base/hex.h"
#include "base/lines.h"
#include "base/text_encoding.h"
#include "base/ui_text.h"
#include "codes/normalize.h"
#include "model/comment_cut.h"
#include "model/list_messages.h"

namespace morvane {
namespace {

constexpr std::string_view kNoFreeRow = MORVANE_TEXT("morvane", "これ以上コードを入力できません");
constexpr std::string_view kBadFormat = MORVANE_TEXT("morvane",
                                                     "入力されているコードが不正です\n"
                                                     "\n"
                                                     "対応しているフォーマットは\n"
                                                     "\n"
                                                     "VBA(複合状態)\n"
                                                     "xxxxxxxx:yy\n"
                                                     "xxxxxxxx:yyyy\n"
                                                     "xxxxxxxx:yyyyyyyy\n"
                                                     "\n"
                                                     "GameShark(PAR)\n"
                                                     "xxxxxxxxyyyyyyyy\n"
                                                     "\n"
                                                     "AR GBX V3\n"
                                                     "xxxxxxxx yyyyyyyy\n"
                                                     "\n"
                                                     "CodeBreaker\n"
                                                     "xxxxxxxx yyyy");

constexpr std::size_t kMaxEntries = kMaxRows;

// Bytes taken by the character at `i`: two for a code page 932 lead byte with a byte after it.
std::size_t CharLength(std::string_view text, std::size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// Length of the separator at character start `i` (space, tab, full-width space), else 0.
std::size_t SeparatorLength(std::string_view text, std::size_t i) {
  const char c = text[i];
  if (c == ' ' || c == '\t') return 1;
  if (static_cast<unsigned char>(c) == 0x81 && i + 1 < text.size() &&
      static_cast<unsigned char>(text[i + 1]) == 0x40) {
    return 2;
  }
  return 0;
}

// Removes separators from both ends. Walks forward, so that a second byte is never
// taken for the start of a full-width space.
std::string_view TrimSeparators(std::string_view text) {
  std::size_t first = text.size();
  std::size_t last_end = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t sep = SeparatorLength(text, i);
    if (sep != 0) {
      i += sep;
      continue;
    }
    if (first == text.size()) first = i;
    i += CharLength(text, i);
    last_end = i;
  }
  if (first == text.size()) return {};
  return text.substr(first, last_end - first);
}

bool IsPlaceholder(char c) {
  return c == 'X' || c == 'Y' || c == 'Z' || c == 'x' || c == 'y' || c == 'z';
}

// A code form of the divided mode: xxxxxxxxyyyyyyyy, xxxxxxxx:yy(yy(yyyy)) or
// xxxxxxxx yyyy(yyyy).
bool IsDividedCode(std::string_view line) {
  const std::size_t n = line.size();
  if (n < 9 || !IsHexText(line.substr(0, 8)) || !IsHexText(line.substr(9))) return false;
  const char ninth = line[8];
  if (IsHexDigit(ninth)) return n == 16;
  if (ninth == ':') return n == 11 || n == 13 || n == 17;
  if (ninth == ' ') return n == 13 || n == 17;
  return false;
}

// A code of the combined mode: the divided forms, with X, Y, Z allowed after the 9th byte.
bool IsCombinedCode(std::string_view word) {
  const std::size_t n = word.size();
  if (n < 11 || n > 17 || !IsHexText(word.substr(0, 8))) return false;
  const char ninth = word[8];
  if (IsHexDigit(ninth)) {
    if (n != 16) return false;
  } else if (ninth == ':' || ninth == ' ') {
    if (n != 11 && n != 13 && n != 17) return false;
  } else {
    return false;
  }
  return std::all_of(word.begin() + 9, word.end(),
                     [](char c) { return IsHexDigit(c) || IsPlaceholder(c); });
}

// VBA form, GameShark form, or the CodeBreaker form for the addresses that device uses.
std::string CanonicalCode(std::string code) {
  if (code.size() == 17 && code[8] == ' ' && code[0] != '0') code.erase(8, 1);
  const std::size_t n = code.size();
  if (n == 11 || n == 13 || n == 17) {
    static constexpr std::string_view kCodeBreakerStarts = "134789AD";
    const bool code_breaker =
        n == 13 && code[8] == ' ' &&
        (code.starts_with("00") || kCodeBreakerStarts.find(code[0]) != std::string_view::npos);
    if (!code_breaker) code[8] = ':';
  }
  return code;
}

// The value part of a rewritten word, upper-cased, without placeholders, is hexadecimal.
bool ValueDigitsAreHex(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) {
    const char upper = ToUpperAscii(c);
    return upper == 'X' || upper == 'Y' || upper == 'Z' || IsHexDigit(upper);
  });
}

// Cuts one line into words, rewriting each as it goes, and hands them to `emit`.
// Every byte is looked at a bounded number of times: a value stretch that is not joined
// is read once more as a word of its own, nothing more.
template <typename Emit>
void ReadLineWords(std::string_view line, Emit&& emit) {
  const std::size_t n = line.size();
  std::size_t pos = 0;
  while (pos < n) {
    const std::size_t start = pos;
    std::size_t end = pos;
    while (end < n) {
      if (SeparatorLength(line, end) != 0) {
        // xxxxxxxx yyyy is one word: the space after eight hex digits belongs to it.
        const bool joined_space =
            line[end] == ' ' && end - start == 8 && IsHexText(line.substr(start, 8));
        if (!joined_space) break;
        ++end;
        continue;
      }
      end += CharLength(line, end);
    }
    const std::size_t separator = end < n ? SeparatorLength(line, end) : 0;
    std::size_t next = end + separator;
    const std::string_view word = TrimSeparators(line.substr(start, end - start));
    if (word.empty()) {
      pos = next;
      continue;
    }
    if (word.size() < 8) {
      emit(std::string(word));
      pos = next;
      continue;
    }

    std::string work = NormalizeCodeText(word);
    std::size_t after_value = next;
    if (work.size() == 8 && IsHexText(work) && separator != 0 && n - next >= 2) {
      // The value may stand after one tab, one full-width space or two spaces.
      std::size_t stretch_end = next;
      while (stretch_end < n && SeparatorLength(line, stretch_end) == 0) {
        stretch_end += CharLength(line, stretch_end);
      }
      if (stretch_end < n) stretch_end += SeparatorLength(line, stretch_end);
      // The stretch holds no separator but its last character, so trimming both ends
      // removes only what ends it.
      work.append(TrimSeparators(NormalizeCodeText(line.substr(next, stretch_end - next))));
      after_value = stretch_end;
    }
    if (work.size() >= 10 && (work[8] == ' ' || work[8] == ':')) work.erase(8, 1);
    const std::size_t length = work.size();
    const bool rewritten = (length == 10 || length == 12 || length == 16) &&
                           IsHexText(std::string_view(work).substr(0, 8)) &&
                           ValueDigitsAreHex(std::string_view(work).substr(8)) && work != word;
    if (rewritten) {
      work.insert(8, 1, ' ');
      next = after_value;
      emit(std::move(work));
    } else {
      emit(std::string(word));
    }
    pos = next;
  }
}

// Gives codes their comments in the layout fixed by the first word.
class CommentAssigner {
 public:
  void Add(std::string word) {
    const bool is_code = IsCombinedCode(word);
    if (!started_) {
      started_ = true;
      codes_first_ = is_code;
    }
    if (codes_first_) {
      AddCodesFirst(std::move(word), is_code);
    } else {
      AddCommentFirst(std::move(word), is_code);
    }
    last_was_code_ = is_code;
  }

  std::vector<PendingEntry> Finish() {
    if (codes_first_) CloseRun();
    return std::move(entries_);
  }

  // The codes after the 100th.
  int left_out() const { return left_out_; }

 private:
  // A comment stands above its codes; a comment with no code after it is dropped.
  void AddCommentFirst(std::string word, bool is_code) {
    if (is_code) {
      if (entries_.size() < kMaxEntries) {
        entries_.push_back({CanonicalCode(std::move(word)), comment_});
      } else {
        ++left_out_;
      }
      return;
    }
    if (last_was_code_) comment_.clear();
    comment_ += word;
  }

  // A comment stands below its codes: the comment words after a run of codes go to every
  // code of the run. A run that starts beyond the 100th code is dropped together with the
  // comments after it, which describe it and not the entries already gathered.
  void AddCodesFirst(std::string word, bool is_code) {
    if (is_code) {
      if (!last_was_code_) CloseRun();
      if (entries_.size() < kMaxEntries) {
        entries_.push_back({CanonicalCode(std::move(word)), {}});
      } else {
        ++left_out_;
        if (!last_was_code_) run_dropped_ = true;
      }
      return;
    }
    if (!run_dropped_) comment_ += word;
  }

  void CloseRun() {
    for (std::size_t i = run_start_; i < entries_.size(); ++i) entries_[i].comment = comment_;
    run_start_ = entries_.size();
    comment_.clear();
  }

  std::vector<PendingEntry> entries_;
  std::string comment_;  // the current comment, or the open run's comment
  std::size_t run_start_ = 0;
  bool started_ = false;
  bool codes_first_ = false;
  bool last_was_code_ = false;
  bool run_dropped_ = false;
  int left_out_ = 0;
};

}  // namespace

BoxReading ReadDividedBox(std::string_view box, std::string_view comment) {
  BoxReading reading;
  LineReader lines(box);
  std::string_view line;
  int number = 0;
  std::vector<std::string> codes;
  while (codes.size() < kMaxEntries && lines.Next(line)) {
    ++number;
    const std::string normalized = NormalizeCodeText(line);
    const std::string_view code = TrimSeparators(normalized);
    if (code.empty()) continue;
    if (!IsDividedCode(code) && !reading.first_bad_line) {
      reading.first_bad_line = BoxLine{number, std::string(TrimSeparators(line))};
    }
    codes.push_back(ToUpperAscii(code));
  }
  while (lines.Next(line)) {
    if (!TrimSeparators(NormalizeCodeText(line)).empty()) ++reading.left_out;
  }
  if (codes.empty()) {
    reading.refusal = std::string(kNoCodeMessage);
    return reading;
  }
  if (reading.first_bad_line) {
    reading.refusal = std::string(kBadFormat);
    return reading;
  }
  const std::string cut = CutComment(comment);
  reading.entries.reserve(codes.size());
  for (std::string& code : codes) reading.entries.push_back({std::move(code), cut});
  return reading;
}

BoxReading ReadCombinedBox(std::string_view box) {
  BoxReading reading;
  CommentAssigner assigner;
  bool any_word = false;
  LineReader lines(box);
  std::string_view line;
  while (lines.Next(line)) {
    ReadLineWords(line, [&](std::string word) {
      any_word = true;
      assigner.Add(std::move(word));
    });
  }
  if (!any_word) {
    reading.refusal = std::string(kNoCodeMessage);
    return reading;
  }
  reading.entries = assigner.Finish();
  reading.left_out = assigner.left_out();
  return reading;
}

CodeEntryResult PlaceEntries(Document& doc, const std::vector<PendingEntry>& entries,
                             Prompter& prompter) {
  CodeEntryResult result{CodeEntryOutcome::kPlaced, 0};
  // The search never goes back: a placed row is in use, so the next entry moves past it.
  int row = doc.cursor.top;
  for (const PendingEntry& entry : entries) {
    row = doc.list.FirstFreeRowFrom(row);
    if (row == 0) {
      prompter.Message(kNoFreeRow);
      result.outcome = CodeEntryOutcome::kOutOfRows;
      break;
    }
    doc.list.PlaceEntry(row, {std::string(kMarkEnabled), entry.code, entry.comment});
    ++result.placed;
  }
  result.not_entered = static_cast<int>(entries.size()) - result.placed;
  RecordUndoStep(doc);
  return result;
}

CodeEntryResult EnterCodeBox(Document& doc, std::string_view box, std::string_view comment,
                             EntryMode mode, Prompter& prompter) {
  const BoxReading reading =
      mode == EntryMode::kDivided ? ReadDividedBox(box, comment) : ReadCombinedBox(box);
  if (reading.refusal) {
    prompter.Message(*reading.refusal);
    CodeEntryResult refused;
    refused.first_bad_line = reading.first_bad_line;
    return refused;
  }
  CodeEntryResult result = PlaceEntries(doc, reading.entries, prompter);
  result.not_entered += reading.left_out;
  return result;
}

UiText BadLineNotice(const BoxLine& line) {
  return UiText(
      MORVANE_TEXT("morvane", "%1行目が対応していない形式です: %2"),
      {UiText::Verbatim(std::to_string(line.number)), UiText::Verbatim(Cp932ToUtf8(line.text))});
}

}  // namespace morvane
