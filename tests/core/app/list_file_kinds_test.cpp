/*
 * Checks how a list file's kind is chosen. ListFileKindOfName maps a name to a kind under each
 * NameRule, and CltKindOfContent and CltKindOfFile tell the .clt layouts apart by header and
 * length. NameWithEnding adds the ending a kind needs. kNone marks a name that a rule refuses.
 */
#include "app/list_file_kinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clt/record_image.h"
#include "support/fake_prompter.h"
#include "support/peer_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using K = ListFileKind;
constexpr std::optional<K> kNone = std::nullopt;

// Every rule over the same names, so that where they part is seen side by side.
TEST(ListFileKindsTest, NamesUnderEachRule) {
  constexpr std::optional<K> kClt = K::kClt;
  constexpr std::optional<K> kCht = K::kRetroArchCht;
  constexpr std::optional<K> kCheats = K::kMgbaCheats;
  constexpr std::optional<K> kText = K::kText;
  constexpr std::optional<K> kCsv = K::kCsv;
  // Only the last ending counts: a.clt.bak and /x.txt/a fall back to kClt under Save and Open.
  // Drop and CommandLine give none for endings they don't take. CommandLine takes .clt and .txt
  // only in lower case, but .cht and .cheats in any case.
  struct Case {
    const char* name;
    std::optional<K> save, open, text_open, drop, command_line;
  };
  // clang-format off
  const Case cases[] = {
      // name        Save     Open     TextOpen Drop     CommandLine
      {"a.clt",      kClt,    kClt,    kText,   kClt,    kClt},
      {"A.CLT",      kClt,    kClt,    kText,   kClt,    kNone},
      {"a.cht",      kCht,    kCht,    kText,   kCht,    kCht},
      {"a.CHT",      kCht,    kCht,    kText,   kCht,    kCht},
      {"a.cheats",   kCheats, kCheats, kText,   kCheats, kCheats},
      {"a.CHEATS",   kCheats, kCheats, kText,   kCheats, kCheats},
      {"a.txt",      kText,   kClt,    kText,   kText,   kText},
      {"a.TXT",      kText,   kClt,    kText,   kText,   kNone},
      {"a.text",     kText,   kClt,    kText,   kNone,   kNone},
      {"a.Text",     kText,   kClt,    kText,   kNone,   kNone},
      {"a.csv",      kCsv,    kClt,    kCsv,    kCsv,    kNone},
      {"a.CSV",      kCsv,    kClt,    kCsv,    kCsv,    kNone},
      {"a.dat",      kClt,    kClt,    kText,   kNone,   kNone},
      {"noending",   kClt,    kClt,    kText,   kNone,   kNone},
      {"a.clt.bak",  kClt,    kClt,    kText,   kNone,   kNone},
      {"/x.txt/a",   kClt,    kClt,    kText,   kNone,   kNone},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListFileKindOfName(c.name, NameRule::kSave), c.save);
    EXPECT_EQ(ListFileKindOfName(c.name, NameRule::kOpen), c.open);
    EXPECT_EQ(ListFileKindOfName(c.name, NameRule::kTextOpen), c.text_open);
    EXPECT_EQ(ListFileKindOfName(c.name, NameRule::kDrop), c.drop);
    EXPECT_EQ(ListFileKindOfName(c.name, NameRule::kCommandLine), c.command_line);
  }
}

TEST(ListFileKindsTest, CltLayoutsByContent) {
  // The two headers differ only in bytes 4 to 7.
  const std::string vbam_header("\1\0\0\0\1\0\0\0\3\0\0\0", 12);
  const std::string classic_header("\1\0\0\0\0\0\0\0\3\0\0\0", 12);
  struct Case {
    const char* what;
    std::string head;
    std::uint64_t size;
    K kind;
  };
  // A classic header gives kClt18b only at exactly kCltFileSize18b bytes, and one byte more or
  // less gives kClt. A VBA-M header cut to 8 bytes is not recognised, so the length decides.
  const Case cases[] = {
      {"VBA-M header", vbam_header, 12 + 3 * 84, K::kVbamClt},
      // A VBA-M list of 100 cheats is as long as a 1.8b list: the header decides.
      {"VBA-M header, 8412 bytes", vbam_header, kCltFileSize18b, K::kVbamClt},
      {"8412 bytes", classic_header, kCltFileSize18b, K::kClt18b},
      {"8012 bytes", classic_header, kCltFileSize, K::kClt},
      {"8413 bytes", classic_header, kCltFileSize18b + 1, K::kClt},
      {"8411 bytes", classic_header, kCltFileSize18b - 1, K::kClt},
      {"a header cut short", vbam_header.substr(0, 8), kCltFileSize18b, K::kClt18b},
      {"nothing read", "", 0, K::kClt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CltKindOfContent(c.head, c.size), c.kind) << c.what;
  }

  testing::TempDir dir;
  testing::WriteBytes(dir / "vbam.clt", testing::VbamSampleList());
  testing::WriteBytes(dir / "old.clt", classic_header + std::string(kCltFileSize18b - 12, '\0'));
  EXPECT_EQ(CltKindOfFile(dir / "vbam.clt"), K::kVbamClt);
  EXPECT_EQ(CltKindOfFile(dir / "old.clt"), K::kClt18b);
  // A missing file and a folder both read as kClt.
  EXPECT_EQ(CltKindOfFile(dir / "missing.clt"), K::kClt);
  EXPECT_EQ(CltKindOfFile(dir.path()), K::kClt);  // a folder
}

TEST(ListFileKindsTest, EndingsAppendedWhenMissing) {
  struct Case {
    const char* name;
    K kind;
    const char* written;
  };
  // An ending the kind takes is kept in any case (old.CLT, list.CHEATS, b.TXT); otherwise the
  // kind's own ending is appended, so list.txt becomes list.txt.clt for kVbamClt and a.text
  // becomes a.text.txt for kText.
  const Case cases[] = {
      {"list", K::kClt, "list.clt"},
      {"old.CLT", K::kClt18b, "old.CLT"},
      {"list.txt", K::kVbamClt, "list.txt.clt"},
      {"list", K::kRetroArchCht, "list.cht"},
      {"list.CHEATS", K::kMgbaCheats, "list.CHEATS"},
      {"a.text", K::kText, "a.text.txt"},
      {"b.TXT", K::kText, "b.TXT"},
      {"c", K::kCsv, "c.csv"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameWithEnding(c.name, c.kind), c.written) << c.name;
  }
}

}  // namespace
}  // namespace morvane
