/*
 * Tests ReadBoundedFile. A file no longer than the limit is read whole, and a longer one is
 * refused with file_too_large and no buffer kept. Open errors for a missing file, a folder or a
 * FIFO come back as the matching errc, and kMaxListFileBytes is the default limit.
 */
#include "base/bounded_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <system_error>

#include "support/fake_prompter.h"
#include "support/test_files.h"

namespace morvane {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(ReadBoundedFile, ReadsAFileUpToTheLimitAndRefusesALongerOne) {
  TempDir dir;
  struct Case {
    std::size_t size;
    std::size_t limit;
    bool read;
  };
  // The rows sit each size at, just under or just over its limit. The row {1, 0} shows that a zero
  // limit takes only an empty file.
  const Case cases[] = {{0, 0, true},         {0, 10, true},        {10, 10, true},
                        {11, 10, false},      {1, 0, false},        {100000, 99999, false},
                        {65537, 65537, true}, {70000, 65536, false}};
  for (const Case& c : cases) {
    std::string bytes(c.size, 'x');
    // The last byte differs, so a read that dropped or shifted the tail would not compare equal.
    if (!bytes.empty()) bytes.back() = 'y';
    WriteBytes(dir / "list.txt", bytes);
    const FileBytes file = ReadBoundedFile(dir / "list.txt", c.limit);
    if (c.read) {
      EXPECT_FALSE(file.error) << c.size << " / " << c.limit;
      EXPECT_EQ(file.bytes, bytes) << c.size << " / " << c.limit;
    } else {
      EXPECT_EQ(file.error, std::errc::file_too_large) << c.size << " / " << c.limit;
      EXPECT_TRUE(file.bytes.empty()) << c.size << " / " << c.limit;
      // A capacity equal to a fresh string's shows that a refused file grew no buffer.
      EXPECT_EQ(file.bytes.capacity(), std::string().capacity()) << c.size << " / " << c.limit;
    }
  }
}

TEST(ReadBoundedFile, RefusesWhatEveryReadRefuses) {
  TempDir dir;
  EXPECT_EQ(ReadBoundedFile(dir / "missing").error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadBoundedFile(dir.path()).error, std::errc::is_a_directory);
  // The FIFO must be refused with no_such_device_or_address rather than blocking the read.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadBoundedFile(dir / "fifo").error, std::errc::no_such_device_or_address);
  // The default limit takes a file of its size and refuses one byte more.
  WriteBytes(dir / "full", std::string(kMaxListFileBytes, '\n'));
  EXPECT_FALSE(ReadBoundedFile(dir / "full").error);
  WriteBytes(dir / "over", std::string(kMaxListFileBytes + 1, '\n'));
  EXPECT_EQ(ReadBoundedFile(dir / "over").error, std::errc::file_too_large);
}

}  // namespace
}  // namespace morvane
