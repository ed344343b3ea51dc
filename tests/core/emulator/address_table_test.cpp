/*
 * Tests how the emulator address file VbaAddress.dat is loaded into an EmulatorAddressTable, and
 * the helpers beneath that. LoadEmulatorAddressTable returns a falsy value on success and a truthy
 * error otherwise. On success the table holds the file's six-line records first, then each
 * built-in record that no file record replaces, with group numbers that rise as the name changes.
 * The number parsers and the access-kind predicates used by the emulator finder are checked here
 * too.
 */
#include "emulator/address_table.h"

#include <gtest/gtest.h>

#include "base/lines.h"
#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Six lines of a record, each ended by CR LF.
std::string RecordLines(const std::string& name, const std::string& version,
                        const std::string& version_address, const std::string& kind,
                        const std::string& count = "00111111",
                        const std::string& list = "00222222") {
  // Lines go out in file order: name, version, version address, count, list, kind. So kind, the
  // fourth parameter, becomes the last line. Count and list have defaults because they are not
  // part of a record's key, as the replacement case below shows.
  return name + "\r\n" + version + "\r\n" + version_address + "\r\n" + count + "\r\n" + list +
         "\r\n" + kind + "\r\n";
}

// Renders each record as its group number, a blank and its version text, e.g. "2 1.7.2", so order
// and grouping are compared in one vector.
std::vector<std::string> Versions(const EmulatorAddressTable& table) {
  std::vector<std::string> versions;
  for (const auto& r : table.records)
    versions.push_back(std::to_string(r.group) + " " + r.version_text);
  return versions;
}

TEST(AddressTable, MissingFileIsCreatedWithTheTenDefaultRecords) {
  TempDir dir;
  EmulatorAddressTable table;
  // Falsy means no error. A missing file is not a failure: it is written out with the built-in
  // records and then loaded.
  ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
  const std::string content = ReadBytes(dir / "VbaAddress.dat");
  // Ten records of six lines each give 60 lines.
  EXPECT_EQ(SplitLines(content).size(), 60u);
  EXPECT_FALSE(content.ends_with("\n"));
  EXPECT_TRUE(content.starts_with(
      "VisualBoyAdvance.exe\r\n1, 8, 0, 599\r\n0\r\n00595c58\r\n00789800\r\n6\r\n"
      "VisualBoyAdvance.exe\r\n1.7.2\r\n00779160\r\n00573814\r\n007673a0\r\n1\r\n"));
  EXPECT_TRUE(content.ends_with("1, 2, 0, 150\r\n0\r\n0050a194\r\n006e13a0\r\n2"));
  EXPECT_TRUE(table.loaded);
  ASSERT_EQ(table.records.size(), 10u);
  std::vector<EmulatorAddressRecord> expected = BuiltInAddressRecords();
  // Loaded from the written file, all ten built-ins land in group 1, so the expectation only needs
  // its groups set to 1 to compare equal.
  for (auto& r : expected) r.group = 1;
  EXPECT_EQ(table.records, expected);
  EXPECT_EQ(table.records[1].version_address, "00779160");

  // Deleted while loaded: written again, the table stays as it is.
  std::filesystem::remove(dir / "VbaAddress.dat");
  // With the file missing again, it is rewritten byte for byte from DefaultAddressFileContent.
  ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
  EXPECT_EQ(ReadBytes(dir / "VbaAddress.dat"), DefaultAddressFileContent());
}

TEST(AddressTable, EmptyFileLeavesTheTableEmptyAndUnloaded) {
  TempDir dir;
  WriteBytes(dir / "VbaAddress.dat", "");
  EmulatorAddressTable table;
  // An empty file is no error, yet it leaves loaded false and adds no built-ins.
  ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
  EXPECT_FALSE(table.loaded);
  EXPECT_TRUE(table.records.empty());
  // Once the file has content the next command loads it.
  WriteBytes(dir / "VbaAddress.dat", RecordLines("Other.exe", "2.0", "0", "2"));
  ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
  EXPECT_TRUE(table.loaded);
  // One file record plus the ten built-ins gives 11.
  EXPECT_EQ(table.records.size(), 11u);
}

TEST(AddressTable, FileRecordsOverrideAndPrecedeTheBuiltInOnes) {
  struct Case {
    const char* name;
    std::string file;
    std::size_t count;
    std::vector<std::string> first;  // group and version of the first records
  };
  // The key is name, version, version address and kind. In the first case count and list
  // (00aaaaaa, 00bbbbbb) differ, yet the built-in is replaced, and it drops out of its own place
  // instead of staying further down the list.
  const Case cases[] = {
      {"same four key texts replace the built-in 1.7.1",
       RecordLines("VisualBoyAdvance.exe", "1, 7, 1, 550", "0", "2", "00aaaaaa", "00bbbbbb"),
       10,
       {"1 1, 7, 1, 550", "1 1, 8, 0, 599", "1 1.7.2", "1 1, 7, 0, 500"}},
      {"text without blanks is another record",
       RecordLines("VisualBoyAdvance.exe", "1,7,1,550", "0", "2"),
       11,
       {"1 1,7,1,550", "1 1, 8, 0, 599", "1 1.7.2", "1 1, 7, 1, 550"}},
      {"another name is group 1, the built-ins group 2",
       RecordLines("Other.exe", "2.0", "0", "2"),
       11,
       {"1 2.0", "2 1, 8, 0, 599", "2 1.7.2"}},
      {"a truncated last record reads empty lines",
       RecordLines("A.exe", "1", "0", "2") + "B.exe\r\n3.0",
       12,
       {"1 1", "2 3.0", "3 1, 8, 0, 599"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteBytes(dir / "VbaAddress.dat", c.file);
    EmulatorAddressTable table;
    ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path())) << c.name;
    EXPECT_EQ(table.records.size(), c.count) << c.name;
    const std::vector<std::string> versions = Versions(table);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(versions[i], c.first[i]) << c.name;
  }
  EmulatorAddressTable truncated;
  // Parsing alone shows which fields the cut record leaves empty. There are only two records here,
  // since no built-ins are merged.
  truncated.records = ParseAddressFile("A.exe\r\n1\r\n0\r\n00\r\n00\r\n2\r\nB.exe\r\n3.0");
  ASSERT_EQ(truncated.records.size(), 2u);
  EXPECT_EQ(truncated.records[1].version_address, "");
  EXPECT_EQ(truncated.records[1].access_kind, "");
}

TEST(AddressTable, FileGivesAtMost254RecordsAndTheTableHoldsAt255) {
  std::string file;
  for (int i = 0; i < 300; ++i) file += RecordLines("X.exe", std::to_string(i), "0", "2");
  std::vector<EmulatorAddressRecord> records = ParseAddressFile(file);
  // Parsing keeps the first 254 of the 300 records.
  EXPECT_EQ(records.size(), 254u);
  // Merging fills the list to at most 255, so only the first built-in fits. It goes after the file
  // records, in a new group because its name differs from X.exe.
  MergeBuiltInRecords(records);
  ASSERT_EQ(records.size(), 255u);
  EXPECT_EQ(records.back().version_text, "1, 8, 0, 599");
  EXPECT_EQ(records.back().group, 2);
}

TEST(AddressTable, UnreadableFileGivesItsError) {
  TempDir dir;
  // A folder where the file should be cannot be read.
  std::filesystem::create_directory(dir / "VbaAddress.dat");
  EmulatorAddressTable table;
  // The truthy result is the error: a directory cannot be read as the file.
  EXPECT_TRUE(LoadEmulatorAddressTable(table, dir.path()));
  // A folder that does not exist gives an error as well.
  EXPECT_TRUE(LoadEmulatorAddressTable(table, dir / "missing-folder"));
}

TEST(AddressTable, FieldsConvertAsNumbersOrSayWhyNot) {
  EXPECT_EQ(ParseHexField("00779160"), 0x779160u);
  // Eight hex digits reach the full 32-bit range.
  EXPECT_EQ(ParseHexField("FFFFFFFF"), 0xFFFFFFFFu);
  // Leading zeros beyond eight digits are accepted and case may be mixed; only the value has to
  // fit in 32 bits, which 100000000 does not.
  EXPECT_EQ(ParseHexField("0000000000aBc"), 0xABCu);
  for (const char* bad : {"", "100000000", "12 ", "0x10", "g"}) {
    EXPECT_FALSE(ParseHexField(bad)) << bad;
  }
  EXPECT_EQ(ParseDecimalField("-3"), -3);
  EXPECT_EQ(ParseDecimalField("+6"), 6);
  // One past the largest 32-bit int fails, as do blanks and doubled signs.
  for (const char* bad : {"", "-", "2a", " 2", "2147483648", "+-1"}) {
    EXPECT_FALSE(ParseDecimalField(bad)) << bad;
  }
  // The flag for a hex field puts a '$' before the bad text.
  EXPECT_EQ(NotAnIntegerMessage("00zz", true).Japanese(), "'$00zz' は整数ではありません");
  EXPECT_EQ(NotAnIntegerMessage("", false).Japanese(), "'' は整数ではありません");
  // Odd and a multiple of 3 in the mathematical sense.
  EXPECT_TRUE(ChecksVersionInMemory(-3));
  EXPECT_TRUE(HasWideRecords(-3));
  // 0 is a multiple of 3 but even, so it has wide records without the memory check; 2 has neither.
  EXPECT_FALSE(ChecksVersionInMemory(0));
  EXPECT_TRUE(HasWideRecords(0));
  EXPECT_FALSE(HasWideRecords(2));
}

}  // namespace
}  // namespace morvane
