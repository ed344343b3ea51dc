/*
 * Tests LinuxProcessSystem, which works from a proc directory tree. It parses maps and stat lines,
 * builds a process identity from the start time plus the executable's device and inode, lists
 * processes, reads version strings from a Windows executable's main module, and reads and writes
 * memory. Most tests start a substitute emulator process that maps a generated PE file and given
 * bytes. The address-table loader, FindEmulator or the memory scan then runs against it, so the
 * chain from address file to match is exercised on the running system.
 */
#include "emulator/linux_process_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <optional>

#include "emulator/emulator_finder.h"
#include "emulator/memory_scan.h"
#include "emulator/version_resource.h"
#include "support/fake_prompter.h"
#include "support/search_record_fixture.h"
#include "support/substitute_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::SearchRecord;
using testing::StartSubstitute;
using testing::SubstituteSetup;
using testing::TempDir;
using testing::VbaPeOptions;

TEST(MapsLine, TakesThePathWithItsBlanks) {
  // Everything after the inode field and its padding is the path, inner and trailing blanks
  // included.
  const auto line =
      ParseMapsLine("00400000-00401000 r--p 00000000 08:01 1234       /home/u/Game Boy.EXE ");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->begin, 0x400000u);
  EXPECT_EQ(line->end, 0x401000u);
  EXPECT_EQ(line->perms, "r--p");
  EXPECT_EQ(line->offset, 0u);
  EXPECT_EQ(line->path, "/home/u/Game Boy.EXE ");
  // With no path column the path is empty, and the offset still parses as hex, 0x1000.
  const auto anonymous = ParseMapsLine("7f00-7f10 rw-p 00001000 00:00 0");
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(anonymous->offset, 0x1000u);
  EXPECT_EQ(anonymous->path, "");
  EXPECT_FALSE(ParseMapsLine("garbage"));
  // A non-hex offset rejects the whole line.
  EXPECT_FALSE(ParseMapsLine("10-20 rw-p zz 00:00 0"));
  // Only ranges with r in their permissions count, and touching ranges merge: 1000-2000 and
  // 2000-3000 become 1000-3000, while ---p at 3000 is dropped.
  EXPECT_EQ(ReadableRangesOfMaps("1000-2000 r--p 0 0:0 0\n2000-3000 rw-p 0 0:0 0\n"
                                 "3000-4000 ---p 0 0:0 0\n4000-5000 r-xp 0 0:0 0 /x\n"),
            (std::vector<MemoryRange>{{0x1000, 0x3000}, {0x4000, 0x5000}}));
}

TEST(StatLine, GivesTheStartTime) {
  // Fields 3 to 21, then the start time (22) and more.
  const std::string middle = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 ";
  struct Case {
    std::string stat;
    std::optional<std::uint64_t> start;
  };
  // Field 22 follows the 19 fields in middle. The largest 64-bit value still parses; a missing or
  // non-numeric field, too few fields, or no parentheses at all give nullopt.
  const Case cases[] = {
      {"1234 (vba)" + middle + "987654 19 20\n", 987654},
      // The command name may hold blanks and parentheses; its last ")" ends it.
      {"1234 (a) (b) c)" + middle + "42 19 20\n", 42},
      {"1234 (vba)" + middle + "18446744073709551615 1\n", 18446744073709551615u},
      {"1234 (vba)" + middle, std::nullopt},
      {"1234 (vba)" + middle + "x1 19\n", std::nullopt},
      {"1234 (vba) S 1 2\n", std::nullopt},
      {"1234 vba" + middle + "42 19\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StartTimeOfStat(c.stat), c.start) << c.stat;
}

TEST(LinuxProcessSystem, IdentityIsTheStartTimeAndTheExecutablesInode) {
  TempDir dir;
  const std::filesystem::path proc = dir / "proc";
  std::filesystem::create_directories(proc / "77");
  // A stat line whose field 22, the start time, is 5150.
  testing::WriteBytes(proc / "77" / "stat",
                      "77 (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 5150 19\n");
  testing::WriteBytes(dir / "first", "a");
  testing::WriteBytes(dir / "second", "b");
  // exe links to a regular file, so its device and inode can be read through the link.
  std::filesystem::create_symlink(dir / "first", proc / "77" / "exe");
  // Rooted at the temporary directory, so stat and exe are read from the files made above.
  LinuxProcessSystem fake_proc(proc);
  struct stat first {};
  ASSERT_EQ(::stat((dir / "first").c_str(), &first), 0);
  EXPECT_EQ(fake_proc.Identity(77), (ProcessIdentity{5150, first.st_dev, first.st_ino}));
  // Another executable (an exec) is another process; so is a missing one or a missing stat.
  std::filesystem::remove(proc / "77" / "exe");
  std::filesystem::create_symlink(dir / "second", proc / "77" / "exe");
  // The start time is the same, but the exe link now leads to another inode, so the identity
  // differs.
  EXPECT_NE(fake_proc.Identity(77), (ProcessIdentity{5150, first.st_dev, first.st_ino}));
  std::filesystem::remove(dir / "second");
  // A dangling exe link gives no identity; so does a pid without a directory.
  EXPECT_EQ(fake_proc.Identity(77), std::nullopt);
  EXPECT_EQ(fake_proc.Identity(78), std::nullopt);

  // The real thing: this process keeps its identity; a child has one of its own, which ends
  // with it.
  LinuxProcessSystem system;
  const std::optional<ProcessIdentity> self = system.Identity(::getpid());
  ASSERT_TRUE(self);
  // Asked twice, the same running process gives an equal identity.
  EXPECT_EQ(system.Identity(::getpid()), self);
  struct stat exe {};
  ASSERT_EQ(::stat("/proc/self/exe", &exe), 0);
  // The inode is that of the file the exe link leads to.
  EXPECT_EQ(self->exe_inode, exe.st_ino);
  int child = 0;
  {
    SubstituteSetup setup;
    setup.pe = VbaPeOptions("1", testing::UniqueEmulatorName());
    // Starts the substitute as a separate process; leaving the block ends it.
    const auto vba = StartSubstitute(dir.path(), setup);
    ASSERT_TRUE(vba->ready());
    child = vba->pid();
    const std::optional<ProcessIdentity> identity = system.Identity(child);
    ASSERT_TRUE(identity);
    EXPECT_NE(identity, self);
    // The child started no earlier than this test process.
    EXPECT_GE(identity->start_time, self->start_time);
  }
  // Once the substitute is gone, its pid has no identity.
  EXPECT_EQ(system.Identity(child), std::nullopt);
}

TEST(LinuxProcessSystem, FindsTheSubstituteByTheVersionOfItsMainModule) {
  // PE32 and PE32+ images of the substitute are both found the same way.
  for (bool plus : {false, true}) {
    TempDir dir;
    const std::string name = testing::UniqueEmulatorName();
    SubstituteSetup setup;
    setup.pe = VbaPeOptions("1, 7, 1, 550", name);
    setup.pe.pe32_plus = plus;
    // A file name with a blank and an upper-case extension, so nothing can rest on the file name.
    setup.exe_name = "Game Boy.EXE";
    // A DLL and a text file named .exe mapped below it are passed over.
    testing::PeFileOptions dll = VbaPeOptions("9.9");
    dll.dll = true;
    testing::WriteBytes(dir / "helper.exe", testing::BuildPeFile(dll));
    testing::WriteBytes(dir / "notes.exe", std::string(8192, 'n'));
    // Besides its own executable, the substitute maps the DLL at base 200000 and the text file at
    // base 300000.
    setup.extra_arguments = {"--pe-base", "200000", "--pe", (dir / "helper.exe").string(),
                             "--pe-base", "300000", "--pe", (dir / "notes.exe").string()};
    const auto vba = StartSubstitute(dir.path(), setup);
    ASSERT_TRUE(vba->ready());

    LinuxProcessSystem system;
    const std::vector<int> pids = system.ListProcesses();
    EXPECT_TRUE(std::is_sorted(pids.begin(), pids.end()));
    EXPECT_NE(std::find(pids.begin(), pids.end(), vba->pid()), pids.end());
    const std::string path = system.ExecutablePath(vba->pid());
    // The path is the main module, not the DLL or the text file named .exe.
    EXPECT_EQ(path, (dir / "Game Boy.EXE").string());
    // The original file name comes from the PE's version resource, so the unique name set in setup
    // is returned.
    EXPECT_EQ(system.QueryVersionString(vba->pid(), path, kOriginalFileNameKey), name);
    EXPECT_EQ(system.QueryVersionString(vba->pid(), path, kFileVersionKey), "1, 7, 1, 550");
    EXPECT_EQ(system.OpenProcess(vba->pid()), OpenStatus::kOpened);

    testing::WriteBytes(dir / "VbaAddress.dat",
                        testing::AddressRecordLines(name, "1, 7, 0", "0", "1", "2", "2") +
                            testing::AddressRecordLines(name, "1, 7, 1", "0", "1", "2", "2"));
    EmulatorAddressTable table;
    ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
    const EmulatorMatch match = FindEmulator(table, system);
    ASSERT_EQ(match.status, FindStatus::kFound);
    EXPECT_EQ(match.pid, vba->pid());
    EXPECT_EQ(match.record, 1u);
  }
  // A process that is no Windows program: its own executable stands for it.
  LinuxProcessSystem system;
  // This process is not a PE, so the path is where its exe link leads.
  EXPECT_EQ(system.ExecutablePath(::getpid()),
            std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(LinuxProcessSystem, ReadsAndWritesTheSubstitutesMemory) {
  TempDir dir;
  const std::string name = testing::UniqueEmulatorName();
  SubstituteSetup setup;
  setup.pe = VbaPeOptions("1.7.2 build", name);
  // Puts the version text at the built-in 1.7.2 version address, plus one byte at 0x573814 to be
  // overwritten.
  setup.bytes = {{0x779160, "1.7.2"}, {0x573814, std::string("\x05", 1)}};
  const auto vba = StartSubstitute(dir.path(), setup);
  ASSERT_TRUE(vba->ready());
  LinuxProcessSystem system;
  std::array<std::uint8_t, 5> version{};
  EXPECT_EQ(system.ReadMemory(vba->pid(), 0x779160, version), 5u);
  EXPECT_EQ(std::string(version.begin(), version.end()), "1.7.2");
  // A read running off the mapped page delivers only what is there.
  std::vector<std::uint8_t> across(0x1000);
  // The mapping ends 0x100 bytes past 0x779f00, so the read returns just those bytes.
  EXPECT_EQ(system.ReadMemory(vba->pid(), 0x779f00, across), 0x100u);
  const std::array<std::uint8_t, 2> bytes{0x41, 0x42};
  EXPECT_EQ(system.WriteMemory(vba->pid(), 0x573814, bytes), 2u);
  EXPECT_EQ(vba->Dump(0x573814, 2), "AB");
  // Nothing is mapped at 0x10000, so nothing is written.
  EXPECT_EQ(system.WriteMemory(vba->pid(), 0x10000, bytes), 0u);
  // A release told by the version text in its memory.
  testing::WriteBytes(
      dir / "VbaAddress.dat",
      testing::AddressRecordLines(name, "1.7.2", "00779160", "00573814", "007673a0", "1") +
          testing::AddressRecordLines(name, "1.7.3", "00779160", "00573814", "007673a0", "1"));
  EmulatorAddressTable table;
  ASSERT_FALSE(LoadEmulatorAddressTable(table, dir.path()));
  const EmulatorMatch match = FindEmulator(table, system);
  ASSERT_EQ(match.status, FindStatus::kFound);
  EXPECT_EQ(match.pid, vba->pid());
  EXPECT_EQ(match.record, 0u);
}

TEST(LinuxProcessSystem, ScanSeesWhatARecordByRecordWalkSees) {
  TempDir dir;
  SubstituteSetup setup;
  setup.pe = VbaPeOptions("1, 7, 1, 550", testing::UniqueEmulatorName());
  // Records in three pages; the middle page is made unreadable, the third read-only (a mapping
  // of its own, adjacent to the second), and one record spans the last two.
  setup.bytes = {{0x2000000, SearchRecord(0x2000001, "1", "0") + SearchRecord(0x2000002, "2", "0")},
                 {0x2001ff0, SearchRecord(0x2000003, "3", "0")},
                 {0x2002fe8, SearchRecord(0x2000004, "4", "0")},
                 {0x2003100, SearchRecord(0x2000005, "5", "0")}};
  setup.extra_arguments = {"--protect", "2001000", "1000", "none",
                           "--protect", "2003000", "1000", "r"};
  const auto vba = StartSubstitute(dir.path(), setup);
  ASSERT_TRUE(vba->ready());
  LinuxProcessSystem system;
  const std::atomic<bool> stop = false;
  std::vector<std::string> addresses;
  for (const SearchRecordBytes& record :
       ScanSearchRecords(system, vba->pid(), 0x1100000, 0x6800000, stop)) {
    addresses.push_back(ResultOfRecord(record).address);
  }
  // Record 3 begins in the unreadable page and is lost. Record 4, which straddles the writable and
  // read-only mappings, is still found.
  EXPECT_EQ(addresses, (std::vector<std::string>{"02000001", "02000002", "02000004", "02000005"}));
}

}  // namespace
}  // namespace morvane
