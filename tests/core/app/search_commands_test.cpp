/*
 * Tests StartSearchAcquisition. It reads the table file VbaSearchAddress.dat from the given folder
 * and finds a process of the table's name in a FakeProcessSystem. Then it either reads search
 * records from that process's memory (simple method) or returns a scan request with a pid and an
 * address range (scan method). Each table entry is four lines: a name, a version, "-" and a hex
 * address. The fixture has two entries for the same name, and process 20's version matches both. A
 * failure shows a message or ends silently, and the result tells whether the result lists were
 * emptied.
 */
#include "app/search_commands.h"

#include <gtest/gtest.h>

#include "emulator/emulator_messages.h"
#include "support/fake_process_system.h"
#include "support/fake_prompter.h"
#include "support/search_record_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::FakeProcessSystem;
using testing::FakePrompter;
using testing::SearchRecord;
using testing::TempDir;
using testing::WriteBytes;

struct SearchFixture {
  TempDir dir;
  FakeProcessSystem system;
  FakePrompter prompter;

  SearchFixture() {
    WriteBytes(dir / "VbaSearchAddress.dat",
               "VisualBoyAdvance.exe\r\n1, 7\r\n-\r\n00600000\r\n"
               "VisualBoyAdvance.exe\r\n1, 7, 1\r\n-\r\n00500000\r\n");
    system.AddProcess(10, "explorer.exe", "1, 7, 1, 550");
    system.AddProcess(20, "VisualBoyAdvance.exe", "1, 7, 1, 550");
  }
  AcquisitionStart Start(SearchMethod method, std::string_view start = "1100000",
                         std::string_view end = "6800000") {
    return StartSearchAcquisition(dir.path(), method, start, end, system, prompter);
  }
};

TEST(SearchAcquisition, SimpleMethodReadsTheArrayOfTheLaterMatchingRecord) {
  SearchFixture f;
  // The address comes from the later table entry, 00500000, so the records are placed at 0x500000.
  // The trailing run of 'x' bytes, one record long, yields no line, and the result holds exactly
  // the two records.
  f.system.Put(20, 0x500000,
               SearchRecord(0x2000100, "1", "2") + SearchRecord(0x2000104, "ff", "0") +
                   std::string(kSearchRecordSize, 'x'));
  const AcquisitionStart start = f.Start(SearchMethod::kSimple);
  EXPECT_TRUE(start.lists_emptied);
  ASSERT_TRUE(start.results);
  // Each line is the record's address as eight hex digits, a colon, then its old value, so
  // 0x2000100 with "1" gives "02000100:1".
  EXPECT_EQ(ResultLines(*start.results, DataPart::kOld, ""),
            (std::vector<std::string>{"02000100:1", "02000104:ff"}));
  EXPECT_FALSE(start.scan);
  EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(SearchAcquisition, ScanMethodTakesTheFirstProcessOfTheNameAndItsRange) {
  SearchFixture f;
  // The range strings are hex without a prefix, so "2000000" becomes 0x2000000. Pid 10 has another
  // name, so the first process with the table's name is pid 20.
  AcquisitionStart start = f.Start(SearchMethod::kScan, "2000000", "2100000");
  ASSERT_TRUE(start.scan);
  EXPECT_EQ(start.scan->pid, 20);
  EXPECT_EQ(start.scan->start, 0x2000000u);
  EXPECT_EQ(start.scan->end, 0x2100000u);
  // A start not below the end scans the fallback range.
  start = f.Start(SearchMethod::kScan, "6800000", "6800000");
  ASSERT_TRUE(start.scan);
  EXPECT_EQ(start.scan->start, 0x1100000u);
  EXPECT_EQ(start.scan->end, 0x6600000u);
}

TEST(SearchAcquisition, EndsWithItsMessageOrSilently) {
  struct Case {
    const char* name;
    const char* table;  // null: no file
    SearchMethod method;
    const char* start;
    OpenStatus open;
    std::vector<std::string> shown;
    bool lists_emptied;
  };
  // A missing table shows the folder, and an empty one ends silently; neither empties the lists.
  // Every later case empties them. The table name "VisualBoyAdvance" lacks ".exe" but still
  // reaches pid 20, as the access-refused case shows. The '$'-prefixed texts are the messages for
  // "11x" and the address "5g", which do not parse.
  const Case cases[] = {
      // The message names the folder the file was looked for in ("<folder>" here), for
      // either method.
      {"no table file",
       nullptr,
       SearchMethod::kScan,
       "1100000",
       OpenStatus::kOpened,
       {"message: [VbaSearchAddress.dat]が見つかりません。\n場所: <folder>"},
       false},
      {"no table file, simple method",
       nullptr,
       SearchMethod::kSimple,
       "1100000",
       OpenStatus::kOpened,
       {"message: [VbaSearchAddress.dat]が見つかりません。\n場所: <folder>"},
       false},
      {"empty table file", "", SearchMethod::kScan, "1100000", OpenStatus::kOpened, {}, false},
      {"no process of the name",
       "Other.exe\r\n1\r\n-\r\n0",
       SearchMethod::kScan,
       "1100000",
       OpenStatus::kOpened,
       {},
       true},
      {"bad start",
       "VisualBoyAdvance\r\n1\r\n-\r\n0",
       SearchMethod::kScan,
       "11x",
       OpenStatus::kOpened,
       {"message: '$11x' は整数ではありません"},
       true},
      {"bad array address",
       "VisualBoyAdvance\r\n1\r\n-\r\n5g",
       SearchMethod::kSimple,
       "0",
       OpenStatus::kOpened,
       {"message: '$5g' は整数ではありません"},
       true},
      {"access refused",
       "VisualBoyAdvance\r\n1\r\n-\r\n0",
       SearchMethod::kScan,
       "0",
       OpenStatus::kDenied,
       {"message: " + std::string(kEmulatorAccessDeniedMessage)},
       true},
      {"nothing readable",
       "VisualBoyAdvance\r\n1\r\n-\r\n0",
       SearchMethod::kSimple,
       "0",
       OpenStatus::kOpened,
       {},
       true},
  };
  for (const Case& c : cases) {
    SearchFixture f;
    std::filesystem::remove(f.dir / "VbaSearchAddress.dat");
    if (c.table != nullptr) WriteBytes(f.dir / "VbaSearchAddress.dat", c.table);
    // Setting the open status on pid 20 makes only that process refuse access.
    f.system.processes[20].open = c.open;
    const AcquisitionStart start = f.Start(c.method, c.start);
    std::vector<std::string> shown = c.shown;
    for (std::string& text : shown) {
      if (const auto at = text.find("<folder>"); at != std::string::npos) {
        // 8 is the length of "<folder>", the text replaced by the real folder path.
        text.replace(at, 8, f.dir.path().string());
      }
    }
    EXPECT_EQ(f.prompter.shown, shown) << c.name;
    EXPECT_EQ(start.lists_emptied, c.lists_emptied) << c.name;
    // No failing case returns records or a scan request.
    EXPECT_FALSE(start.results) << c.name;
    EXPECT_FALSE(start.scan) << c.name;
  }
}

}  // namespace
}  // namespace morvane
