/*
 * Tests FindEmulator against a fake process system. It walks the address table's groups in table
 * order, tries later records before earlier ones within a group, and tries processes in the order
 * the system lists them. A process matches when its version resource names the record's emulator
 * and the record's version begins its file version, or, for odd access kinds, when the version
 * text read from its memory at the version address passes. The result carries a status, pid,
 * record index and process identity; bad numbers and refused access get statuses of their own.
 */
#include "emulator/emulator_finder.h"

#include <gtest/gtest.h>

#include "support/fake_process_system.h"

namespace morvane {
namespace {

using testing::FakeProcessSystem;

// The ten built-ins alone, numbered into groups. Record indices in the tests below refer to their
// order.
EmulatorAddressTable DefaultTable() {
  EmulatorAddressTable table;
  table.records = BuiltInAddressRecords();
  NumberGroups(table.records);
  table.loaded = true;
  return table;
}

EmulatorAddressTable TableOf(std::vector<EmulatorAddressRecord> records) {
  EmulatorAddressTable table;
  table.records = std::move(records);
  NumberGroups(table.records);
  table.loaded = true;
  return table;
}

// Count and list are fixed values; the group stays 0 until NumberGroups sets it.
EmulatorAddressRecord Record(const char* name, const char* version, const char* kind,
                             const char* version_address = "0") {
  return {name, version, version_address, "00100000", "00200000", kind, 0};
}

TEST(FindEmulator, MatchesTheReleaseByFileVersion) {
  struct Case {
    const char* file_version;
    FindStatus status;
    std::size_t record;
  };
  // The record's version only has to begin the file version, so the trailing "(extra)" still
  // matches index 9, while 1, 9, 0, 0 begins no built-in version.
  const Case cases[] = {
      {"1, 7, 1, 550", FindStatus::kFound, 2},
      {"1, 2, 0, 150 (extra)", FindStatus::kFound, 9},
      {"1, 8, 0, 599", FindStatus::kFound, 0},
      {"1, 9, 0, 0", FindStatus::kNotFound, 0},
  };
  for (const Case& c : cases) {
    FakeProcessSystem system;
    // A process that is not the emulator comes earlier in the listing and has to be passed over.
    system.AddProcess(10, "explorer.exe", "6.0");
    system.AddProcess(20, "VisualBoyAdvance.exe", c.file_version);
    const EmulatorMatch match = FindEmulator(DefaultTable(), system);
    EXPECT_EQ(match.status, c.status) << c.file_version;
    if (c.status == FindStatus::kFound) {
      EXPECT_EQ(match.pid, 20);
      EXPECT_EQ(match.record, c.record) << c.file_version;
    }
  }
}

TEST(FindEmulator, TheMatchCarriesTheIdentityOfTheProcessChecked) {
  FakeProcessSystem system;
  // Whatever identity the system reports for the process checked is returned in the match.
  system.AddProcess(20, "VisualBoyAdvance.exe", "1, 7, 1, 550").identity = {7, 8, 9};
  const EmulatorMatch match = FindEmulator(DefaultTable(), system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.identity, (ProcessIdentity{7, 8, 9}));
}

TEST(FindEmulator, TheVersionResourceNamesTheEmulatorNotTheFileName) {
  FakeProcessSystem system;
  // The version resource names the emulator; the file path can be anything.
  system.AddProcess(5, "VisualBoyAdvance.exe", "1, 6, 0, 470").path = "/games/vba copy.exe";
  // This process has the emulator's file name in its path but no original-file-name entry, and it
  // is not matched.
  FakeProcessSystem::Process& unnamed = system.processes[7];
  unnamed.path = "/games/VisualBoyAdvance.exe";
  unnamed.versions["FileVersion"] = "1, 6, 0, 470";
  const EmulatorMatch match = FindEmulator(DefaultTable(), system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.pid, 5);
  // Index 4 is the built-in 1, 6, 0, 470.
  EXPECT_EQ(match.record, 4u);
}

TEST(FindEmulator, OddAccessKindChecksTheVersionTextInMemory) {
  FakeProcessSystem system;
  // An empty file version begins with no built-in version, so only a record that checks memory can
  // find this process.
  system.AddProcess(3, "VisualBoyAdvance.exe", "");
  // Nine bytes are written; the zz after the NUL within the first eight does not spoil the match.
  system.Put(3, 0x779160, std::string("1.7.2\0zz!", 9));
  EmulatorMatch match = FindEmulator(DefaultTable(), system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.record, 1u);

  // Fewer than 8 readable bytes fail the check; so does a text longer than 8 characters.
  FakeProcessSystem short_memory;
  short_memory.AddProcess(3, "VisualBoyAdvance.exe", "");
  short_memory.Put(3, 0x779160, "1.7.2");
  EXPECT_EQ(FindEmulator(DefaultTable(), short_memory).status, FindStatus::kNotFound);
  FakeProcessSystem long_text;
  long_text.AddProcess(3, "VisualBoyAdvance.exe", "");
  long_text.Put(3, 0x100, "123456789");
  // The record's name lacks .exe and still names the emulator. It fails only because its version
  // is nine characters long. The address text 100 means 0x100.
  EXPECT_EQ(FindEmulator(TableOf({Record("VisualBoyAdvance", "123456789", "1", "100")}), long_text)
                .status,
            FindStatus::kNotFound);
}

TEST(FindEmulator, TriesLaterRecordsFirstAndProcessesInSnapshotOrder) {
  // Both records pass for both processes: the later record and the first process win.
  const EmulatorAddressTable table =
      TableOf({Record("VisualBoyAdvance", "1", "2"), Record("VisualBoyAdvance", "1, 2", "2")});
  FakeProcessSystem system;
  system.AddProcess(40, "VisualBoyAdvance.exe", "1, 2, 0");
  system.AddProcess(30, "VisualBoyAdvance.exe", "1, 2, 0");
  const EmulatorMatch match = FindEmulator(table, system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  // Pid 30 wins although it was added after 40, so what counts is the fake's listing order, not
  // the order of AddProcess.
  EXPECT_EQ(match.pid, 30);
  EXPECT_EQ(match.record, 1u);
}

TEST(FindEmulator, GroupsAreTriedInTableOrder) {
  // Group 1 finds nothing; group 2, without a name, matches no process; group 3 is tried next.
  const EmulatorAddressTable table =
      TableOf({Record("Other.exe", "1", "2"), Record("", "9", "2"), Record("", "1, 5", "2"),
               Record("VisualBoyAdvance", "1, 5", "2")});
  FakeProcessSystem system;
  system.AddProcess(8, "SomethingElse.exe", "9.1");
  system.AddProcess(9, "VisualBoyAdvance.exe", "1, 5, 0");
  const EmulatorMatch match = FindEmulator(table, system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.pid, 9);
  EXPECT_EQ(match.record, 3u);
}

TEST(FindEmulator, AnEmptyNameOrVersionNeverMatches) {
  // The empty text begins every name and version: such a record would take the first process
  // listed (PID 1 for root). It is skipped before its numbers are read, so bad ones say nothing.
  struct Case {
    const char* name;
    const char* version;
    const char* kind;
    const char* version_address;
  };
  const Case cases[] = {
      {"", "1", "2", "0"},
      {"", "", "2", "0"},
      {"", "1", "x", "0"},
      {"VisualBoyAdvance", "", "2", "0"},
      {"VisualBoyAdvance", "", "x", "0"},
      {"VisualBoyAdvance", "", "1", "zz"},
      {"VisualBoyAdvance", "", "1", "100"},
  };
  for (const Case& c : cases) {
    FakeProcessSystem system;
    // Pid 1 comes first in the listing, so a wrongly matching empty record would pick it. Both
    // processes hold eight NUL bytes at 0x100, so an empty version would also pass a memory check.
    system.AddProcess(1, "init", "1");
    system.AddProcess(2, "VisualBoyAdvance.exe", "1, 7, 1, 550");
    system.Put(1, 0x100, std::string(8, '\0'));
    system.Put(2, 0x100, std::string(8, '\0'));
    const EmulatorMatch match =
        FindEmulator(TableOf({Record(c.name, c.version, c.kind, c.version_address)}), system);
    EXPECT_EQ(match.status, FindStatus::kNotFound)
        << "'" << c.name << "' '" << c.version << "' " << c.kind << " " << c.version_address;
  }
}

TEST(FindEmulator, BadNumbersStopOnlyWhenTheirRecordIsTried) {
  FakeProcessSystem system;
  system.AddProcess(2, "VisualBoyAdvance.exe", "1");
  // The later record is tried first and its kind "two" is no integer. The search stops with
  // kBadNumber even though the earlier record would match.
  const EmulatorMatch bad_kind = FindEmulator(
      TableOf({Record("VisualBoyAdvance", "1", "2"), Record("VisualBoyAdvance", "1", "two")}),
      system);
  EXPECT_EQ(bad_kind.status, FindStatus::kBadNumber);
  EXPECT_EQ(bad_kind.message.Japanese(), "'two' は整数ではありません");
  const EmulatorMatch bad_address =
      FindEmulator(TableOf({Record("VisualBoyAdvance", "1", "1", "zz")}), system);
  EXPECT_EQ(bad_address.message.Japanese(), "'$zz' は整数ではありません");
  // The bad record is never reached: the later one passes first.
  EXPECT_EQ(FindEmulator(TableOf({Record("VisualBoyAdvance", "1", "x"),
                                  Record("VisualBoyAdvance", "1", "2")}),
                         system)
                .status,
            FindStatus::kFound);
  // This record names no running process, so its kind is never parsed.
  EXPECT_EQ(FindEmulator(TableOf({Record("Other", "1", "x")}), system).status,
            FindStatus::kNotFound);
}

TEST(FindEmulator, RefusedAccessIsReportedOnlyWhenNothingElseMatches) {
  FakeProcessSystem system;
  // Opening the process is refused; with no other candidate, the search ends with kDenied.
  system.AddProcess(2, "VisualBoyAdvance.exe", "1, 7, 1, 550").open = OpenStatus::kDenied;
  EXPECT_EQ(FindEmulator(DefaultTable(), system).status, FindStatus::kDenied);
  // A second, openable process with the same version now wins over the refusal.
  system.AddProcess(3, "VisualBoyAdvance.exe", "1, 7, 1, 550");
  const EmulatorMatch match = FindEmulator(DefaultTable(), system);
  EXPECT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.pid, 3);
  // With no records nothing is tried, so the refused process is not reported.
  EXPECT_EQ(FindEmulator(EmulatorAddressTable{}, system).status, FindStatus::kNotFound);
}

}  // namespace
}  // namespace morvane
