#include "interop/retroarch_cht.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <vector>

#include "base/ascii.h"
#include "base/hex.h"
#include "base/text_encoding.h"
#include "interop/peer_names.h"
#include "model/classify.h"
#include "model/comment_cut.h"

namespace morvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The keys of the file with their values; the first occurrence of a key wins.
std::map<std::string, std::string, std::less<>> ReadKeys(std::string_view text) {
  std::map<std::string, std::string, std::less<>> keys;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = line.substr(0, equals);
    if (key.find('#') != std::string_view::npos) continue;  // a comment before any "="
    while (!key.empty() && IsBlank(key.front())) key.remove_prefix(1);
    while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
    if (key.empty()) continue;

    std::string_view rest = line.substr(equals + 1);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    std::string_view value;
    if (!rest.empty() && rest.front() == '"') {
      // No escapes: the value runs to the next quote, or to the line's end without one.
      rest.remove_prefix(1);
      value = rest.substr(0, rest.find('"'));
    } else {
      std::size_t stop = 0;
      while (stop < rest.size() && !IsBlank(rest[stop]) && rest[stop] != '#') ++stop;
      value = rest.substr(0, stop);
    }
    keys.emplace(std::string(key), std::string(value));
  }
  return keys;
}

// The number a decimal value begins with; values too large for it read as its largest.
std::uint64_t LeadingNumber(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range) return UINT64_MAX;
  return end == text.data() ? 0 : number;
}

// The index of a key "cheat<i>_code" written as RetroArch writes it (no leading zero).
std::optional<std::uint64_t> CodeKeyIndex(std::string_view key) {
  constexpr std::string_view kPrefix = "cheat";
  constexpr std::string_view kSuffix = "_code";
  if (key.size() <= kPrefix.size() + kSuffix.size() || key.substr(0, kPrefix.size()) != kPrefix ||
      key.substr(key.size() - kSuffix.size()) != kSuffix) {
    return std::nullopt;
  }
  const std::string_view digits =
      key.substr(kPrefix.size(), key.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  std::uint64_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return index;
}

std::string ValueOf(const std::map<std::string, std::string, std::less<>>& keys,
                    const std::string& key) {
  const auto found = keys.find(key);
  return found == keys.end() ? std::string() : found->second;
}

}  // namespace

std::optional<PeerRows> ReadRetroArchCht(std::string_view bytes) {
  const std::string text = TextFileToCp932(bytes);
  const auto keys = ReadKeys(text);
  const auto cheats_key = keys.find("cheats");
  const std::uint64_t cheats = cheats_key == keys.end() ? 0 : LeadingNumber(cheats_key->second);
  if (cheats == 0) return std::nullopt;

  // Only the cheats that have a code give rows, so only their keys are looked at (a file may
  // claim billions of cheats).
  std::vector<std::uint64_t> indexes;
  for (const auto& [key, value] : keys) {
    const std::optional<std::uint64_t> index = CodeKeyIndex(key);
    if (index && *index < cheats) indexes.push_back(*index);
  }
  std::sort(indexes.begin(), indexes.end());

  PeerRows rows;
  for (const std::uint64_t index : indexes) {
    const std::string prefix = "cheat" + std::to_string(index);
    const std::string enable = ValueOf(keys, prefix + "_enable");
    const std::string comment = CutComment(ValueOf(keys, prefix + "_desc"));
    for (PeerCode& code : SplitPeerCodes(ValueOf(keys, prefix + "_code"))) {
      rows.Add(PeerRow{enable == "true" || enable == "1", std::move(code), comment, std::nullopt});
    }
  }
  return rows;
}

std::optional<std::string> RetroArchCode(std::string_view grid_code) {
  const std::string code = ToUpperAscii(grid_code);
  const std::string_view label = ClassifyCode(code);
  if (label == kLabelCb || label == kLabelAr3) return code.substr(0, 8) + "+" + code.substr(9);
  if (label == kLabelGs) return code.substr(0, 8) + "+" + code.substr(8);
  if (label != kLabelCode && label != kLabelCheat) return std::nullopt;
  // The VBA raw form: an 8- or 16-bit write to work or internal memory has a CodeBreaker
  // code (3AAAAAAA 00YY, 8AAAAAAA YYYY), and a 32-bit one two 16-bit codes, the low half at
  // the address and the high half two bytes above; nothing else has.
  const std::uint32_t address = HexValue(code.substr(0, 8));
  const std::uint32_t last = code.size() == 17 ? address + 2 : address;
  if (address < 0x02000000 || last > 0x03FFFFFF) return std::nullopt;
  const std::string target = code.substr(1, 7);
  if (code.size() == 11) return "3" + target + "+00" + code.substr(9, 2);
  if (code.size() == 13) return "8" + target + "+" + code.substr(9, 4);
  return "8" + target + "+" + code.substr(13, 4) + "+8" + HexUpper(last, 8).substr(1) + "+" +
         code.substr(9, 4);
}

namespace {

std::string QuotedText(const std::string& cp932) {
  std::string text = PeerNameText(cp932);
  // No escapes exist inside the quotes: a double quote there would end the value.
  for (char& c : text) {
    if (c == '"') c = '\'';
  }
  return text;
}

}  // namespace

PeerFile WriteRetroArchCht(const CheatList& list) {
  struct Cheat {
    const CheatRow* first = nullptr;
    std::string code;
  };
  PeerFile file;
  std::vector<Cheat> cheats;
  const CheatRow* previous = nullptr;
  for (int r = 1; r <= kMaxRows; ++r) {
    if (!list.InUse(r)) continue;
    const CheatRow& row = list.Row(r);
    const std::optional<std::string> code = RetroArchCode(row.code);
    if (!code) {
      ++file.skipped;
      continue;
    }
    if (previous != nullptr && previous->comment == row.comment && previous->mark == row.mark) {
      cheats.back().code += "+" + *code;
    } else {
      cheats.push_back(Cheat{&row, *code});
    }
    previous = &row;
  }
  if (cheats.empty()) return file;

  file.bytes = "cheats = " + std::to_string(cheats.size()) + "\n";
  for (std::size_t i = 0; i < cheats.size(); ++i) {
    const std::string key = "cheat" + std::to_string(i);
    file.bytes += "\n" + key + "_desc = \"" + QuotedText(cheats[i].first->comment) + "\"\n";
    file.bytes += key + "_code = \"" + cheats[i].code + "\"\n";
    file.bytes +=
        key + "_enable = " + (cheats[i].first->mark == kMarkEnabled ? "true" : "false") + "\n";
  }
  return file;
}

}  // namespace morvane
