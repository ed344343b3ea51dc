#include "app/list_file_kinds.h"

#include <array>
#include <cstddef>
#include <system_error>

#include "base/ascii.h"
#include "base/file_io.h"
#include "clt/clt_reader.h"
#include "clt/record_image.h"
#include "interop/vbam_clt.h"

namespace morvane {

namespace {

// How a rule matches an ending.
enum class Match : unsigned char {
  kNo,     // the rule does not take the ending as its kind
  kAny,    // any case: ".CLT" is ".clt"
  kExact,  // only as written here
};

constexpr std::size_t kRules = 5;  // the values of NameRule, in order

struct EndingRow {
  std::string_view ending;  // lower case
  ListFileKind kind;
  std::array<Match, kRules> by_rule;
};

constexpr Match N = Match::kNo;
constexpr Match A = Match::kAny;
constexpr Match X = Match::kExact;

// clang-format off
constexpr EndingRow kEndings[] = {
    //                                   Save Open TextOpen Drop CommandLine
    {".clt",    ListFileKind::kClt,          {A,   A,   N,       A,   X}},
    {".cht",    ListFileKind::kRetroArchCht, {A,   A,   N,       A,   A}},
    {".cheats", ListFileKind::kMgbaCheats,   {A,   A,   N,       A,   A}},
    {".txt",    ListFileKind::kText,         {A,   N,   A,       A,   X}},
    {".text",   ListFileKind::kText,         {A,   N,   A,       N,   N}},
    {".csv",    ListFileKind::kCsv,          {A,   N,   A,       A,   N}},
};

// What each rule takes a name as when no ending above matches it.
constexpr std::array<std::optional<ListFileKind>, kRules> kOtherNames = {
    ListFileKind::kClt,   // Save: a file opened through "all files" is a cheat list
    ListFileKind::kClt,   // Open: the content decides, whatever the ending
    ListFileKind::kText,  // TextOpen
    std::nullopt,         // Drop
    std::nullopt,         // CommandLine
};
// clang-format on

bool EndsWith(std::string_view name, std::string_view ending, Match match) {
  switch (match) {
    case Match::kAny:
      return EndsWithIgnoringCase(name, ending);
    case Match::kExact:
      return name.ends_with(ending);
    case Match::kNo:
      break;
  }
  return false;
}

}  // namespace

std::optional<ListFileKind> ListFileKindOfName(std::string_view name, NameRule rule) {
  const auto column = static_cast<std::size_t>(rule);
  for (const EndingRow& row : kEndings) {
    if (EndsWith(name, row.ending, row.by_rule[column])) return row.kind;
  }
  return kOtherNames[column];
}

std::optional<ListFileKind> KnownEndingKindOf(std::string_view name) {
  // Save's column takes every ending in any case; its fallback for other names is left out.
  const auto column = static_cast<std::size_t>(NameRule::kSave);
  for (const EndingRow& row : kEndings) {
    if (EndsWith(name, row.ending, row.by_rule[column])) return row.kind;
  }
  return std::nullopt;
}

ListFileKind CltKindOfContent(std::string_view head, std::uint64_t size) {
  if (HasVbamHeader(head)) return ListFileKind::kVbamClt;
  return CltLayoutOfSize(size) == CltLayout::k18b ? ListFileKind::kClt18b : ListFileKind::kClt;
}

ListFileKind CltKindOfFile(const std::filesystem::path& path) {
  const FileBytes head = ReadFileHead(path, kCltHeaderSize);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return CltKindOfContent(head.error ? std::string_view() : std::string_view(head.bytes),
                          ec ? 0 : size);
}

std::string_view EndingOf(ListFileKind kind) {
  switch (kind) {
    case ListFileKind::kRetroArchCht:
      return ".cht";
    case ListFileKind::kMgbaCheats:
      return ".cheats";
    case ListFileKind::kText:
      return ".txt";
    case ListFileKind::kCsv:
      return ".csv";
    case ListFileKind::kClt:
    case ListFileKind::kClt18b:
    case ListFileKind::kVbamClt:
      break;
  }
  return ".clt";
}

std::string NameWithEnding(std::string name, ListFileKind kind) {
  const std::string_view ending = EndingOf(kind);
  if (!EndsWithIgnoringCase(name, ending)) name += ending;
  return name;
}

}  // namespace morvane
