/*
 * Tests the recent-files list: parsing stored text into a count string and a fixed array of
 * entries, writing it back as a count line and nine CR LF lines, moving an opened name to the
 * front, removing a numbered entry, and building menu captions and enabled states. The count text
 * is kept exactly as read, even when it is not a number, and decides how many following lines
 * become entries. Listing builds expected values field by field, so the checks do not depend on
 * the parser being tested.
 */
#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

// Builds an expected RecentFiles by hand: names fill entries from index 0, and count_text is the
// number of leading non-empty names. For example {"a", "", "b"} gives "1", and an empty vector
// gives "0" with every entry empty.
RecentFiles Listing(std::vector<std::string> names) {
  RecentFiles recent;
  for (std::size_t i = 0; i < names.size(); ++i) recent.entries[i] = names[i];
  // Counting stops at the first empty name, matching a list whose used entries come before its
  // empty ones.
  std::size_t count = 0;
  while (count < names.size() && !names[count].empty()) ++count;
  recent.count_text = std::to_string(count);
  return recent;
}

TEST(RecentFilesTest, ReadsAsManyEntriesAsTheCountSays) {
  struct Case {
    std::string bytes;
    std::string count_text;
    std::vector<std::string> entries;
  };
  // The "12" case has ten lines but reads only nine, the size of the entry array. The counts
  // "abc", "2x" and "-1" are kept as text but read no entries. "0000000001" and "99999999999" read
  // the one line present. Empty input reports "0".
  const Case cases[] = {
      {std::string(kFreshRecentFilesBytes), "0", {}},
      {"2\r\n/a.clt\r\n/b.clt\r\n/c.clt\r\n", "2", {"/a.clt", "/b.clt"}},
      {"2\n/a.clt\n/b.clt\n", "2", {"/a.clt", "/b.clt"}},
      {"3\r\n/a.clt\r\n", "3", {"/a.clt"}},  // fewer lines than counted
      {"12\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
       "12",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"abc\r\n/a.clt\r\n", "abc", {}},
      {"2x\r\n/a.clt\r\n", "2x", {}},
      {"-1\r\n/a.clt\r\n", "-1", {}},
      {"0000000001\r\n/a.clt\r\n", "0000000001", {"/a.clt"}},  // leading zeros
      {"99999999999\r\n/a.clt\r\n", "99999999999", {"/a.clt"}},
      {"", "0", {}},
  };
  for (const Case& c : cases) {
    RecentFiles recent = ParseRecentFiles(c.bytes);
    EXPECT_EQ(recent.count_text, c.count_text) << c.bytes;
    // Every slot is checked, so slots past the expected entries must hold empty strings, not
    // leftovers.
    for (int i = 0; i < RecentFiles::kEntries; ++i) {
      const std::string expected = static_cast<std::size_t>(i) < c.entries.size()
                                       ? c.entries[static_cast<std::size_t>(i)]
                                       : "";
      EXPECT_EQ(recent.entries[static_cast<std::size_t>(i)], expected) << c.bytes << " #" << i;
    }
  }
}

// Unused slots are still written as empty CR LF lines, so the output always has ten lines: the
// count and nine entries.
TEST(RecentFilesTest, WritesCountAndNineLines) {
  EXPECT_EQ(FormatRecentFiles(RecentFiles{}), kFreshRecentFilesBytes);
  EXPECT_EQ(FormatRecentFiles(Listing({"/a.clt", "/b.clt"})),
            "2\r\n/a.clt\r\n/b.clt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(RecentFilesTest, UpdateMovesTheFileToTheFront) {
  const RecentFiles nine = Listing({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  struct Case {
    RecentFiles before;
    std::string name;
    bool changed;
    RecentFiles after;
  };
  // A name already in the list moves to the front and the entries before it shift down one. A new
  // name goes first and pushes out the ninth entry. A name that is already first returns false.
  // Matching is exact, so "/1" and "A" count as new names. An empty name, or one with a newline,
  // is refused and leaves the list unchanged.
  const Case cases[] = {
      {nine, "3", true, Listing({"3", "1", "2", "4", "5", "6", "7", "8", "9"})},
      {nine, "9", true, Listing({"9", "1", "2", "3", "4", "5", "6", "7", "8"})},
      {nine, "new", true, Listing({"new", "1", "2", "3", "4", "5", "6", "7", "8"})},
      {nine, "1", false, nine},
      {nine, "/1", true, Listing({"/1", "1", "2", "3", "4", "5", "6", "7", "8"})},
      {RecentFiles{}, "a", true, Listing({"a"})},
      {Listing({"a", "b"}), "c", true, Listing({"c", "a", "b"})},
      {Listing({"a", "b"}), "b", true, Listing({"b", "a"})},
      {Listing({"a", "b"}), "A", true, Listing({"A", "a", "b"})},  // case-sensitive
      {Listing({"a"}), "", false, Listing({"a"})},
      {Listing({"a"}), "x\ny", false, Listing({"a"})},
  };
  for (const Case& c : cases) {
    RecentFiles recent = c.before;
    EXPECT_EQ(UpdateRecentFiles(recent, c.name), c.changed) << c.name;
    EXPECT_EQ(recent, c.after) << c.name;
  }
}

TEST(RecentFilesTest, RemoveClosesUpBehindTheEntry) {
  const RecentFiles nine = Listing({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  struct Case {
    RecentFiles before;
    int index;
    bool changed;
    RecentFiles after;
  };
  // The index is 1-based. Removing an entry moves every later entry up one. Index 0, an index past
  // the used entries (3 of 2), or 10 returns false and changes nothing.
  const Case cases[] = {
      {nine, 1, true, Listing({"2", "3", "4", "5", "6", "7", "8", "9"})},
      {nine, 5, true, Listing({"1", "2", "3", "4", "6", "7", "8", "9"})},
      {nine, 9, true, Listing({"1", "2", "3", "4", "5", "6", "7", "8"})},
      {Listing({"a"}), 1, true, Listing({})},
      {Listing({"a", "b"}), 3, false, Listing({"a", "b"})},  // no such entry
      {Listing({"a", "b"}), 0, false, Listing({"a", "b"})},
      {Listing({"a", "b"}), 10, false, Listing({"a", "b"})},
  };
  for (const Case& c : cases) {
    RecentFiles recent = c.before;
    EXPECT_EQ(RemoveRecentFile(recent, c.index), c.changed) << c.index;
    EXPECT_EQ(recent, c.after) << c.index;
  }
}

// A caption is the 1-based number, two spaces, then the entry, even when the entry is empty ("3
// "). Items past the stored entries are disabled.
TEST(RecentFilesTest, CaptionsAndEnabledItems) {
  RecentFiles recent = ParseRecentFiles("2\r\n/a/x.clt\r\n/b/y.clt\r\n");
  EXPECT_EQ(RecentFileCaption(recent, 1), "1  /a/x.clt");
  EXPECT_EQ(RecentFileCaption(recent, 2), "2  /b/y.clt");
  EXPECT_EQ(RecentFileCaption(recent, 3), "3  ");
  EXPECT_TRUE(RecentFileEnabled(recent, 1));
  EXPECT_TRUE(RecentFileEnabled(recent, 2));
  EXPECT_FALSE(RecentFileEnabled(recent, 3));
  EXPECT_FALSE(RecentFileEnabled(recent, 9));
}

}  // namespace
}  // namespace morvane
