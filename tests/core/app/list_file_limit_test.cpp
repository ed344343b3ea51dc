#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/emulator_commands.h"
#include "app/io_error_text.h"
#include "app/open_commands.h"
#include "app/peer_file_commands.h"
#include "app/search_commands.h"
#include "app/text_list_commands.h"
#include "base/bounded_read.h"
#include "emulator/address_table.h"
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
using testing::WriteBytes;

const std::string kTooLarge(kFileTooLargeMessage);

// `head`, then line feeds up to `size` bytes.
std::string Padded(const std::string& head, std::size_t size) {
  return head + std::string(size - head.size(), '\n');
}

struct ImportCase {
  const char* file_name;
  std::string head;
};

// `line` `count` times.
std::string Lines(const std::string& line, std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) lines += line;
  return lines;
}

// Text and CSV lists are judged by the 100 lines the import takes: the padding follows them.
const ImportCase kImports[] = {
    {"list.txt", Lines("E 02000000:01       hp\n", 100)},
    {"list.csv", Lines("E,02000000:01,hp\n", 100)},
    {"list.cht", "cheats = 1\ncheat0_desc = \"hp\"\ncheat0_code = \"02000000:01\"\n"},
    {"list.cheats", "# hp\n02000000:01\n"},
};

// A list file is read only up to a limit no real list reaches: one byte more and it is
// refused as a whole, the document untouched, instead of taking gigabytes to read.
TEST(ListFileLimit, AnImportPastTheLimitIsRefusedAndOneAtItIsRead) {
  for (const ImportCase& c : kImports) {
    TempDir dir;
    Session session;
    session.doc.list = ListOf({"D|03000000:02|mine"});
    session.doc.file_name = "/tmp/mine.clt";
    TakeSavedCopy(session.doc);
    FakePrompter prompter;
    WriteBytes(dir / c.file_name, Padded(c.head, kMaxListFileBytes + 1));
    EXPECT_FALSE(OpenDroppedFiles(session, prompter, {dir / c.file_name})) << c.file_name;
    EXPECT_EQ(prompter.Messages(), std::vector<std::string>{kTooLarge}) << c.file_name;
    EXPECT_EQ(Pictures(session.doc.list), std::vector<std::string>{"D|03000000:02|mine"});
    EXPECT_EQ(session.doc.file_name, "/tmp/mine.clt") << c.file_name;

    FakePrompter at_limit;
    WriteBytes(dir / c.file_name, Padded(c.head, kMaxListFileBytes));
    EXPECT_TRUE(OpenDroppedFiles(session, at_limit, {dir / c.file_name})) << c.file_name;
    EXPECT_EQ(session.doc.list.Row(1).code, "02000000:01") << c.file_name;
    EXPECT_EQ(session.doc.file_name, (dir / c.file_name).string()) << c.file_name;
  }
}

// The count of codes left out stays right for a file full of codes up to the limit.
TEST(ListFileLimit, AFileFullOfCodesCountsEveryCodeNotRead) {
  TempDir dir;
  const std::string code = "02000000:01\n";
  const std::size_t codes = (kMaxListFileBytes - 5) / code.size();
  WriteBytes(dir / "full.cheats", Padded("# hp\n" + Lines(code, codes), kMaxListFileBytes));
  Session session;
  FakePrompter prompter;
  ASSERT_TRUE(OpenDroppedFiles(session, prompter, {dir / "full.cheats"}));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{RowsCutMessage(codes - 100).Japanese()});
  EXPECT_EQ(session.doc.list.code_count(), 100);
}

// VbaAddress.dat and VbaSearchAddress.dat too: a single line of hundreds of megabytes is
// never read.
TEST(ListFileLimit, TablesPastTheLimitAreNotRead) {
  TempDir dir;
  const std::string line = "VisualBoyAdvance.exe" + std::string(kMaxListFileBytes, 'x');
  WriteBytes(dir / "VbaAddress.dat", line);
  WriteBytes(dir / "VbaSearchAddress.dat", line);
  FakeProcessSystem system;
  system.AddProcess(2, "VisualBoyAdvance.exe", "1, 7, 1, 550");
  Session session;
  session.program_folder = dir.path();
  FakePrompter prompter;
  EXPECT_EQ(ReadFromEmulator(session, system, prompter), EmulatorOutcome::kTableError);
  EXPECT_EQ(WriteToEmulator(session, system, prompter), EmulatorOutcome::kTableError);
  EXPECT_FALSE(session.emulator_table.loaded);
  const AcquisitionStart start =
      StartSearchAcquisition(dir.path(), SearchMethod::kSimple, "", "", system, prompter);
  EXPECT_FALSE(start.lists_emptied);
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>(3, kTooLarge));
  EXPECT_TRUE(system.writes.empty());
}

}  // namespace
}  // namespace morvane
