/*
 * Tests that QueryVersionString reads named strings from the version resource of PE images made by
 * BuildPeFile, and that ReadPeHeaders tells PE files from DLLs and other bytes. Each test starts
 * from VbaPeOptions, changes one option and checks the string returned, where an empty string
 * means nothing was found. The last test feeds in every prefix of a built file.
 */
#include "emulator/version_resource.h"

#include <gtest/gtest.h>

#include "base/text_encoding.h"
#include "substitute/pe_builder.h"

namespace morvane {
namespace {

using testing::BuildPeFile;
using testing::PeFileOptions;
using testing::VbaPeOptions;

TEST(VersionResource, ReadsBothKeysOfPe32AndPe32Plus) {
  // The same checks run against a 32-bit and a 64-bit image, and streaming plus into each
  // expectation names the variant that failed.
  for (bool plus : {false, true}) {
    PeFileOptions options = VbaPeOptions("1, 7, 1, 550");
    options.pe32_plus = plus;
    const std::string file = BuildPeFile(options);
    EXPECT_EQ(QueryVersionString(kFileVersionKey, file), "1, 7, 1, 550") << plus;
    // The file spells the key "OriginalFilename", as resource tools write it.
    EXPECT_EQ(QueryVersionString(kOriginalFileNameKey, file), "VisualBoyAdvance.exe") << plus;
    // A key the resource does not hold gives an empty string.
    EXPECT_EQ(QueryVersionString("ProductVersion", file), "") << plus;
    EXPECT_TRUE(ReadPeHeaders(file).is_pe);
    EXPECT_FALSE(ReadPeHeaders(file).is_dll);
  }
}

TEST(VersionResource, FollowsOnlyTheFirstTranslationAndIgnoresCaseOfTheTableName) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;
    std::string table;
    const char* expected;
  };
  // Only the first translation pair names the string table, and its hex digits match in either
  // case. 0x0409/0x04B0 finds table 040904b0. A first pair of 0x0411/0x04B0 never reaches
  // 040904B0, even though a later pair names it. No pair, or a code page that differs from the
  // table's, gives nothing.
  const Case cases[] = {
      {"lower-case table name", {{0x0409, 0x04B0}}, "040904b0", "1.7.2"},
      {"second translation not consulted", {{0x0411, 0x04B0}, {0x0409, 0x04B0}}, "040904B0", ""},
      {"no translation entry", {}, "041104B0", ""},
      {"other code page", {{0x0411, 0x03A4}}, "041104B0", ""},
  };
  for (const Case& c : cases) {
    PeFileOptions options = VbaPeOptions("1.7.2");
    options.translations = c.translations;
    options.table_name = c.table;
    EXPECT_EQ(QueryVersionString(kFileVersionKey, BuildPeFile(options)), c.expected) << c.name;
  }
}

TEST(VersionResource, GivesJapaneseValuesInCodePage932) {
  PeFileOptions options = VbaPeOptions("1.0");
  options.strings.push_back({"Comments", "改造コード"});
  // The value comes back as CP932 bytes, not as the UTF-8 of the literal.
  EXPECT_EQ(QueryVersionString("Comments", BuildPeFile(options)), Utf8ToCp932("改造コード"));
}

TEST(VersionResource, NoResourceDllOrForeignBytesGiveNothing) {
  PeFileOptions none = VbaPeOptions("1.0");
  none.version_resource = false;
  EXPECT_EQ(QueryVersionString(kFileVersionKey, BuildPeFile(none)), "");
  PeFileOptions dll = VbaPeOptions("1.0");
  dll.dll = true;
  EXPECT_TRUE(ReadPeHeaders(BuildPeFile(dll)).is_dll);
  // Bytes that begin with the ELF magic and are long enough for a header are still not a PE image.
  EXPECT_FALSE(ReadPeHeaders("\x7f"
                             "ELF and more bytes than a header needs to hold at all, ok?")
                   .is_pe);
  EXPECT_EQ(QueryVersionString(kFileVersionKey, ""), "");
}

TEST(VersionResource, EveryCutOfTheFileIsReadSafely) {
  const std::string file = BuildPeFile(VbaPeOptions("1, 8, 0, 599"));
  // size stops one short of the full length, so every proper prefix is tried, including the empty
  // one.
  for (std::size_t size = 0; size < file.size(); ++size) {
    // Under the sanitizers any read past the bytes given fails the run.
    const std::string cut = file.substr(0, size);
    const std::string value = QueryVersionString(kFileVersionKey, cut);
    // A cut past the end of the value may still find it whole, but a partial value is never
    // accepted.
    EXPECT_TRUE(value.empty() || value == "1, 8, 0, 599") << size;
  }
}

}  // namespace
}  // namespace morvane
