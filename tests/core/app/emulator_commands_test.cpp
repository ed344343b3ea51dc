/*
 * Checks reading and writing the emulator's cheat list in another process's memory, using
 * FakeProcessSystem and FakePrompter. EmulatorFixture sets the temp dir as the session's program
 * folder. It adds an unrelated process and an emulator process holding a version string, a
 * one-byte count and the record array at that version's addresses. ReadFromEmulator and
 * WriteToEmulator return an EmulatorOutcome and report through the prompter.
 * RowsFromEmulatorRecords turns raw record bytes into rows.
 */
#include "app/emulator_commands.h"

#include <gtest/gtest.h>

#include "clt/record_builder.h"
#include "emulator/emulator_list.h"
#include "emulator/emulator_messages.h"
#include "support/fake_process_system.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::FakeProcessSystem;
using testing::FakePrompter;
using testing::ListOf;
using testing::Pictures;
using testing::TempDir;

// Release 1.7.1 keeps its 80-byte records here; 1.8.0 its 84-byte ones.
constexpr std::uint64_t kCount171 = 0x549dd4;
constexpr std::uint64_t kList171 = 0x73d960;
constexpr std::uint64_t kCount180 = 0x595c58;
constexpr std::uint64_t kList180 = 0x789800;

// The emulator's records of a list's entries.
std::string RecordsOf(const CheatList& list, bool wide) {
  // Builds the list as the emulator holds it, then lays out its records, 80 bytes each or 84 when
  // wide.
  const ImageBuild build = BuildImage(list, BuildMode::kEmulator);
  EXPECT_TRUE(build.built());
  return EmulatorRecordBytes(build.image, wide);
}

struct EmulatorFixture {
  TempDir dir;
  FakeProcessSystem system;
  FakePrompter prompter;
  Session session;

  // A running 1.7.1 (or 1.8.0 when wide) holding `count` and the records of `list`.
  EmulatorFixture(const CheatList& list, int count, bool wide = false) {
    // The commands look for VbaAddress.dat in this folder, as the last test shows.
    session.program_folder = dir.path();
    system.AddProcess(100, "explorer.exe", "6.1");
    system.AddProcess(200, "VisualBoyAdvance.exe", wide ? "1, 8, 0, 599" : "1, 7, 1, 550");
    // The count is stored as a single byte.
    system.Put(200, wide ? kCount180 : kCount171, std::string(1, static_cast<char>(count)));
    system.Put(200, wide ? kList180 : kList171, RecordsOf(list, wide));
  }
};

// Runs for both versions. Ten old rows and a recorded undo step come first, so the read has a
// state to undo back to.
TEST(ReadFromEmulator, ReplacesTheRowsAsOneUndoStep) {
  const CheatList emulator = ListOf({"E|02000000:01|HP", "D|03000000:0002|", "E|02000004:03|x"});
  for (bool wide : {false, true}) {
    EmulatorFixture f(emulator, 3, wide);
    Document& doc = f.session.doc;
    for (int r = 1; r <= 10; ++r) doc.list.PlaceEntry(r, {" E ", "02000010:01", "old"});
    doc.file_name = "/tmp/a.clt";
    RecordUndoStep(doc);
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDone);
    EXPECT_EQ(Pictures(doc.list), Pictures(emulator)) << wide;
    EXPECT_EQ(doc.list.code_count(), 3);
    EXPECT_EQ(doc.list.last_used_row(), 3);
    EXPECT_EQ(doc.file_name, "/tmp/a.clt");
    EXPECT_TRUE(IsModified(doc));
    EXPECT_TRUE(f.prompter.shown.empty());
    // Reading the same list again records nothing; one undo brings the ten rows back.
    const int depth = doc.history.depth();
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDone);
    EXPECT_EQ(doc.history.depth(), depth);
    ASSERT_TRUE(Undo(doc));
    EXPECT_EQ(doc.list.last_used_row(), 10);
  }
}

TEST(ReadFromEmulator, AnEmptyListEmptiesTheGrid) {
  EmulatorFixture f(CheatList{}, 0);
  f.session.doc.list.PlaceEntry(5, {" E ", "02000010:01", ""});
  EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDone);
  EXPECT_EQ(f.session.doc.list.code_count(), 0);
  EXPECT_EQ(f.session.doc.list.last_used_row(), 0);
}

// Either a count over 100 or an array one byte short of 100 records of 80 bytes. Nothing is read,
// no undo step is added (depth stays at the initial 1), and no message is shown.
TEST(ReadFromEmulator, WhatCannotBeReadWholeChangesNothing) {
  struct Case {
    const char* name;
    int count;
    std::size_t list_bytes;  // how much of the array is there
  };
  const Case cases[] = {{"count above 100", 101, 8000}, {"short array", 3, 7999}};
  for (const Case& c : cases) {
    EmulatorFixture f(ListOf({"E|02000000:01|"}), c.count);
    // Shortens the fixture's array in the fake process memory.
    f.system.processes[200].memory[kList171].resize(c.list_bytes);
    f.session.doc.list.PlaceEntry(1, {" D ", "02000010:01", "mine"});
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kNotRead)
        << c.name;
    EXPECT_EQ(Pictures(f.session.doc.list), std::vector<std::string>{"D|02000010:01|mine"});
    EXPECT_EQ(f.session.doc.history.depth(), 1) << c.name;
    EXPECT_TRUE(f.prompter.shown.empty());
  }
}

// Hand-built 80-byte records hold a little-endian 32-bit kind at offset 0, the enabled byte at 12,
// the code at 28 (20 bytes, up to 48) and the comment at 48 (32 bytes, to the record end). Kind
// 257 gets a space after the eighth code character, while kinds 256 and 0 keep the code as it is.
// Enabled 1 shows " E "; 2 and 0 show " D ".
TEST(EmulatorRecords, RowsAreBuiltAsTheReadCommandShowsThem) {
  std::string records(8000, '\0');
  const auto put = [&](int n, std::int32_t kind, std::uint8_t enabled, std::string_view code,
                       std::string_view comment) {
    const std::size_t at = static_cast<std::size_t>(n) * 80;
    for (int b = 0; b < 4; ++b) {
      records[at + static_cast<std::size_t>(b)] = static_cast<char>((kind >> (8 * b)) & 0xFF);
    }
    records[at + 12] = static_cast<char>(enabled);
    records.replace(at + 28, code.size(), code);
    records.replace(at + 48, comment.size(), comment);
  };
  put(0, 257, 1, "0123456789ABCDEF", "ar3");
  put(1, 256, 2, "0123456789ABCDEF", "gs");
  // Both fields are filled to their full widths, with no terminator inside the record.
  put(2, 0, 0, "02000000:0123456789a", std::string(32, 'c'));
  const std::vector<CheatRow> rows = RowsFromEmulatorRecords(3, records, false);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (CheatRow{" E ", "01234567 89ABCDEF", "ar3"}));
  EXPECT_EQ(rows[1], (CheatRow{" D ", "0123456789ABCDEF", "gs"}));
  EXPECT_EQ(rows[2], (CheatRow{" D ", "02000000:0123456789a", std::string(32, 'c')}));
}

// Two writes with the count first: one byte holding 2, then the whole array of EmulatorListSize
// bytes, which overwrites the fixture's three records.
TEST(WriteToEmulator, WritesTheCountFirstThenAllHundredRecords) {
  for (bool wide : {false, true}) {
    EmulatorFixture f(ListOf({"E|02000100:01|", "E|02000100:01|", "E|02000100:01|"}), 3, wide);
    f.session.doc.list = ListOf({"E|02000000:01|HP", "D|03000000:0002|"});
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDone);
    const std::uint64_t count = wide ? kCount180 : kCount171;
    const std::uint64_t array = wide ? kList180 : kList171;
    ASSERT_EQ(f.system.writes.size(), 2u);
    EXPECT_EQ(f.system.writes[0], (std::vector<std::uint64_t>{200, count, 1}));
    EXPECT_EQ(f.system.writes[1], (std::vector<std::uint64_t>{200, array, EmulatorListSize(wide)}));
    EXPECT_EQ(f.system.Peek(200, count, 1), "\x02");
    EXPECT_EQ(f.system.Peek(200, array, EmulatorListSize(wide)),
              RecordsOf(f.session.doc.list, wide));
  }
}

// The document's list is empty, so the count becomes 0 and all 8000 bytes are zeroed.
TEST(WriteToEmulator, AnEmptyListClearsTheEmulatorsList) {
  EmulatorFixture f(ListOf({"E|02000100:01|", "E|02000100:02|"}), 2);
  EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDone);
  EXPECT_EQ(f.system.Peek(200, kCount171, 1), std::string(1, '\0'));
  EXPECT_EQ(f.system.Peek(200, kList171, 8000), std::string(8000, '\0'));
  EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(WriteToEmulator, RefusalsAndFailuresSayOnceWhatHappened) {
  {
    // Blank rows between entries, and the user declines to close them up: nothing is written.
    EmulatorFixture f(CheatList{}, 0);
    f.session.doc.list = ListOf({"E|02000000:01|", "", "E|02000001:01|"});
    f.prompter.answers = {Answer::kNo};
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kRefused);
    EXPECT_TRUE(f.system.writes.empty());
    // A refusal still counts as the emulator being found.
    EXPECT_TRUE(EmulatorWasFound(EmulatorOutcome::kRefused));
  }
  {
    // The first write fails: its one message, and the array is not tried.
    EmulatorFixture f(CheatList{}, 0);
    f.system.processes[200].writable = false;
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kWriteFailed);
    EXPECT_EQ(f.system.writes.size(), 1u);
    EXPECT_EQ(f.prompter.Messages(),
              std::vector<std::string>{std::string(kEmulatorWriteFailedMessage)});
  }
  {
    EmulatorFixture f(CheatList{}, 0);
    // A denied open stops both commands, each with its own message, and does not count as found.
    f.system.processes[200].open = OpenStatus::kDenied;
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDenied);
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kDenied);
    EXPECT_EQ(f.prompter.Messages(),
              std::vector<std::string>(2, std::string(kEmulatorAccessDeniedMessage)));
    EXPECT_FALSE(EmulatorWasFound(EmulatorOutcome::kDenied));
  }
  {
    EmulatorFixture f(CheatList{}, 0);
    // With no emulator process there is no message at all.
    f.system.processes.erase(200);
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kNotFound);
    EXPECT_TRUE(f.prompter.shown.empty());
  }
}

TEST(WriteToEmulator, NothingGoesToAProcessThatIsNoLongerTheOneFound) {
  // Between the version check and a write the emulator may exit and another program get its
  // process id: the close-up question is answered in between, and the count and the list are
  // two writes.
  struct Case {
    const char* name;
    bool while_asking;  // else after the count was written
    bool exits;         // else another program gets the id (a later start time)
    std::size_t writes;
  };
  const Case cases[] = {
      {"exits while the user answers", true, true, 0},
      {"id reused while the user answers", true, false, 0},
      {"exits after the count", false, true, 1},
      {"id reused after the count", false, false, 1},
  };
  for (const Case& c : cases) {
    EmulatorFixture f(ListOf({"E|02000100:01|"}), 1);
    f.session.doc.list = ListOf({"E|02000000:01|", "", "E|02000001:01|"});
    f.prompter.answers = {Answer::kYes};
    // Either removes the process or bumps its start time, so its identity no longer matches the
    // one found.
    const auto change = [&f, &c] {
      if (c.exits) {
        f.system.processes.erase(200);
      } else {
        f.system.processes[200].identity.start_time += 1;
      }
    };
    if (c.while_asking) {
      f.prompter.while_asking = change;
    } else {
      // Runs after each write to the process.
      f.system.after_write = [&](int) { change(); };
    }
    // Every case ends as kGone with one message: no writes when the change happens during the
    // question, only the count write when it happens after.
    EXPECT_EQ(WriteToEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kGone) << c.name;
    EXPECT_EQ(f.system.writes.size(), c.writes) << c.name;
    EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{std::string(kEmulatorGoneMessage)})
        << c.name;
    // The program now holding the id keeps the array it had; the list is not written into it.
    if (!c.exits) {
      EXPECT_EQ(f.system.Peek(200, kList171, 8000), RecordsOf(ListOf({"E|02000100:01|"}), false))
          << c.name;
    }
  }
  EXPECT_TRUE(EmulatorWasFound(EmulatorOutcome::kGone));
}

TEST(EmulatorCommands, TableFileProblemsStopTheCommandWithTheirMessage) {
  {
    EmulatorFixture f(CheatList{}, 0);
    // A missing program folder fails the table read, shown as an I/O error line.
    f.session.program_folder = f.dir / "missing";
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kTableError);
    EXPECT_EQ(f.prompter.shown, std::vector<std::string>{"error: I/O エラー (2)"});
  }
  {
    EmulatorFixture f(CheatList{}, 0);
    // The table gives an address with non-hex characters: its message is shown and the command
    // stops, yet the table is marked loaded.
    testing::WriteBytes(f.dir / "VbaAddress.dat",
                        "VisualBoyAdvance.exe\r\n1, 7, 1, 550\r\n0\r\n0054xx\r\n0073d960\r\n2");
    EXPECT_EQ(ReadFromEmulator(f.session, f.system, f.prompter), EmulatorOutcome::kTableError);
    EXPECT_EQ(f.prompter.Messages(), std::vector<std::string>{"'$0054xx' は整数ではありません"});
    EXPECT_TRUE(f.session.emulator_table.loaded);
  }
}

}  // namespace
}  // namespace morvane
