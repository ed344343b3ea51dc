/*
 * Tests how the emulator's search results are read. IsScanRecord judges one fixed-size record;
 * WalkSimpleRecords turns a run of records into address and value texts; ResultLines and
 * ResultLine format those as address:value lines. ParseSearchAddressFile reads the four-line
 * search address table, and ReadResultArray reads the result array from process memory.
 * ScanSearchRecords, the block-wise memory scan, is checked against a plain record-by-record loop
 * over fakes with region borders, holes and limits.
 */
#include "emulator/search_results.h"

#include <gtest/gtest.h>

#include <atomic>

#include "emulator/memory_scan.h"
#include "support/fake_process_system.h"
#include "support/search_record_fixture.h"

namespace morvane {
namespace {

using testing::FakeProcessSystem;
using testing::SearchRecord;

// A result record as the emulator's search keeps it; `text` replaces the address text.

std::span<const std::uint8_t, kSearchRecordSize> Span(const std::string& record) {
  // Views the string's first kSearchRecordSize bytes; the string must be at least that long.
  return std::span<const std::uint8_t, kSearchRecordSize>(
      reinterpret_cast<const std::uint8_t*>(record.data()), kSearchRecordSize);
}

TEST(SearchRecords, TheScanTakesOnlyRecordsThatLookLikeResults) {
  struct Case {
    const char* name;
    std::string record;
    bool accepted;
  };
  std::string busy_nul = SearchRecord(0x2001234, "ff", "1f");
  // Byte 12 must stay NUL after the address text; overwriting it makes the record fail.
  busy_nul[12] = 'x';
  // Values must be one to seven lower-case hex digits, and the address text must be the record's
  // own nonzero address written as eight lower-case digits.
  const Case cases[] = {
      {"two short values", SearchRecord(0x2001234, "ff", "1f"), true},
      {"seven digits", SearchRecord(0x2001234, "1234567", "abcdef0"), true},
      {"eight digits", SearchRecord(0x2001234, "12345678", "1"), false},
      {"empty value", SearchRecord(0x2001234, "", "1"), false},
      {"upper-case value", SearchRecord(0x2001234, "FF", "1"), false},
      {"upper-case address text", SearchRecord(0x200ABCD, "1", "1", "0200ABCD"), false},
      {"address 0", SearchRecord(0, "1", "1"), false},
      {"text of another address", SearchRecord(0x2001234, "1", "1", "02001235"), false},
      {"no NUL after the address text", busy_nul, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsScanRecord(Span(c.record)), c.accepted) << c.name;
}

TEST(SearchRecords, TheSimpleWalkStartsAtTheFirstGoodRecordAndStopsAtTheNextBadOne) {
  const std::string records = SearchRecord(0, "1", "2") + SearchRecord(5, "1", "2", "junk0000") +
                              SearchRecord(0x2000010, "0a", "0b") + SearchRecord(0, "1", "2") +
                              SearchRecord(0x2000018, "12345678", "x\xff") +
                              SearchRecord(7, "1", "2", "bad") + SearchRecord(0x2000020, "1", "2");
  const std::vector<SearchResult> results =
      WalkSimpleRecords({reinterpret_cast<const std::uint8_t*>(records.data()), records.size()});
  // The run starts at the third record and ends at the sixth, whose text "bad" stops it, so the
  // well-formed seventh record is never reached.
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0], (SearchResult{"02000010", "0a", "0b"}));
  // Address 0 inside a run is taken; values are copied as they stand.
  EXPECT_EQ(results[1], (SearchResult{"00000000", "1", "2"}));
  EXPECT_EQ(results[2], (SearchResult{"02000018", "12345678", "x\xff"}));
  // kOld takes the old value and ignores the given text z.
  EXPECT_EQ(ResultLines(results, DataPart::kOld, "z"),
            (std::vector<std::string>{"02000010:0a", "00000000:1", "02000018:12345678"}));
  EXPECT_EQ(ResultLine(results[0], DataPart::kNew, "z"), "02000010:0b");
  // kSpecified puts the given text in place of either stored value.
  EXPECT_EQ(ResultLine(results[0], DataPart::kSpecified, "63"), "02000010:63");
}

TEST(SearchTable, ReadsFourLineRecords) {
  const std::vector<SearchAddressRecord> records =
      ParseSearchAddressFile("VisualBoyAdvance.exe\r\n1, 7\r\nmemo\r\n00400000\nB\r\nx\ry");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (SearchAddressRecord{"VisualBoyAdvance.exe", "1, 7", "memo", "00400000"}));
  EXPECT_EQ(records[1], (SearchAddressRecord{"B", "x\ry", "", ""}));
  EXPECT_TRUE(ParseSearchAddressFile("").empty());
  std::string many;
  for (int i = 0; i < 300; ++i) many += "a\r\nb\r\nc\r\n1\r\n";
  // 300 records are cut to the table's maximum.
  EXPECT_EQ(ParseSearchAddressFile(many).size(), kMaxSearchTableRecords);
}

TEST(ResultArray, ReadsAsManyWholeRecordsAsThereAreUpTo1000) {
  struct Case {
    std::size_t bytes;
    std::size_t records;  // 0: nothing read
  };
  // Records are 40 bytes each: a trailing partial record is dropped, 39 bytes give nothing, and
  // more than 1000 records are cut to 1000.
  for (const Case c : {Case{950 * 40, 950}, Case{5000 * 40, 1000}, Case{50 * 40 + 39, 50},
                       Case{39, 0}, Case{901 * 40, 901}, Case{1000 * 40, 1000}}) {
    FakeProcessSystem system;
    system.AddProcess(1, "VisualBoyAdvance.exe", "1");
    system.Put(1, 0x400000, std::string(c.bytes, 'r'));
    const auto read = ReadResultArray(system, 1, 0x400000);
    EXPECT_EQ(read ? read->size() / 40 : 0, c.records) << c.bytes;
  }
}

// The walk as a plain loop would do it: a 40-byte read at every 8th address.
std::vector<SearchRecordBytes> RecordByRecord(ProcessSystem& system, int pid, std::uint64_t start,
                                              std::uint64_t end) {
  std::vector<SearchRecordBytes> found;
  // Stops once kMaxScanResults records are found, and keeps only records read in full.
  for (std::uint64_t a = start; a < end && found.size() < kMaxScanResults; a += kScanStep) {
    SearchRecordBytes record{};
    if (system.ReadMemory(pid, a, record) == record.size() && IsScanRecord(record)) {
      found.push_back(record);
    }
  }
  return found;
}

// Reports one readable range over holes too, as a map line that cannot really be read does.
class HolesInRanges : public FakeProcessSystem {
 public:
  // Claims one readable range over the holes too, so the scan has to cope with reads that fail
  // inside a reported range.
  std::vector<MemoryRange> ReadableRanges(int) override { return {{0x1000, 0x10000}}; }
};

TEST(MemoryScan, FindsExactlyWhatARecordByRecordWalkFinds) {
  // Two adjacent regions (a record across their border counts), a hole, a third region.
  HolesInRanges system;
  std::string first(0x2000, '\0');
  std::string second(0x2000, '\0');
  std::string third(0x3000, '\0');
  const auto place = [](std::string& region, std::size_t at, std::uint32_t address) {
    region.replace(at, kSearchRecordSize, SearchRecord(address, "1f", "2"));
  };
  place(first, 0x8, 0x2000000);
  // Placed 16 bytes before the end of its region, its bytes reach into the next one.
  place(first, 0x2000 - 16, 0x2000001);  // crosses into the second region
  place(second, 0x100, 0x2000002);
  place(second, 0x2000 - 24, 0x2000003);  // runs into the hole
  place(second, 0x104, 0x2000004);        // not on the walk's grid
  place(third, 0x0, 0x2000005);
  place(third, 0x2FD8, 0x2000006);  // the last 40 bytes
  system.AddProcess(1, "VisualBoyAdvance.exe", "1");
  system.Put(1, 0x1000, first);
  system.Put(1, 0x3000, second);
  system.Put(1, 0x6000, third);
  const std::atomic<bool> stop = false;
  for (const std::uint64_t start :
       {std::uint64_t{0x1000}, std::uint64_t{0x1004}, std::uint64_t{0}}) {
    for (const std::uint64_t end :
         {std::uint64_t{0x9000}, std::uint64_t{0x8FD9}, std::uint64_t{0x3100}}) {
      const auto expected = RecordByRecord(system, 1, start, end);
      for (const std::size_t block :
           {std::size_t{40}, std::size_t{100}, std::size_t{4096}, std::size_t{1} << 20}) {
        EXPECT_EQ(ScanSearchRecords(system, 1, start, end, stop, {}, block), expected)
            << start << " " << end << " " << block;
      }
    }
  }
  // Keeps the comparison above from passing on two empty results.
  EXPECT_EQ(RecordByRecord(system, 1, 0x1000, 0x9000).size(), 4u);
}

TEST(MemoryScan, StopsAt999RecordsOrWhenAsked) {
  FakeProcessSystem system;
  std::string records;
  for (std::uint32_t i = 0; i < 1200; ++i) records += SearchRecord(0x2000000 + i, "1", "2");
  system.AddProcess(1, "VisualBoyAdvance.exe", "1");
  system.Put(1, 0x100000, records);
  std::atomic<bool> stop = false;
  // 1200 records lie in the range, but the scan stops at 999.
  EXPECT_EQ(ScanSearchRecords(system, 1, 0x100000, 0x200000, stop).size(), 999u);
  std::size_t reports = 0;
  const auto found = ScanSearchRecords(
      system, 1, 0x100000, 0x200000, stop,
      [&](std::uint64_t, std::size_t) {
        ++reports;
        stop = true;
      },
      400);
  EXPECT_EQ(reports, 1u);
  // The first block's whole records: those at offsets 0, 40, ..., 360.
  EXPECT_EQ(found.size(), 10u);
}

}  // namespace
}  // namespace morvane
