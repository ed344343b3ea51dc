#include "editing/row_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

// A document whose rows `used` hold entries named after their row ("r2", "r5", ...).
Document WithUsedRows(const std::vector<int>& used) {
  Document doc;
  for (int r : used) {
    doc.list.PlaceEntry(r, {" E ", "02000000:01", "r" + std::to_string(r)});
  }
  return doc;
}

std::vector<std::string> Comments(const Document& doc) {
  std::vector<std::string> out;
  for (int r = 1; r <= doc.list.last_used_row(); ++r) out.push_back(doc.list.Row(r).comment);
  return out;
}

TEST(CloseUpAllBlankRowsTest, UsedRowsMoveUpInOrderAndTheCurrentRowFollows) {
  Document doc = WithUsedRows({2, 5, 9});
  doc.cursor = {9, 1, 9, 9};
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r2", "r5", "r9"}));
  EXPECT_EQ(doc.list.last_used_row(), 3);
  EXPECT_EQ(doc.list.code_count(), 3);
  for (int r = 1; r <= kMaxRows; ++r) {
    EXPECT_EQ(doc.list.InUse(r), r <= 3) << r;
    EXPECT_EQ(doc.list.Row(r).IsBlank(), r > 3) << r;
  }
  EXPECT_EQ(doc.cursor.row, 3);
  EXPECT_EQ(doc.cursor.top, 3);
  // One step: undo brings the gaps back.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(9).comment, "r9");
  EXPECT_TRUE(doc.list.Row(1).IsBlank());
}

TEST(CloseUpAllBlankRowsTest, RowHundredAndACurrentRowAboveStayPut) {
  Document doc = WithUsedRows({1, 50, 100});
  doc.cursor = {2, 1, 2, 2};
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r1", "r50", "r100"}));
  EXPECT_TRUE(doc.list.Row(100).IsBlank());
  EXPECT_FALSE(doc.list.InUse(100));
  EXPECT_EQ(doc.cursor.row, 2);
}

TEST(CloseUpAllBlankRowsTest, EmptyOrPackedListRecordsNothing) {
  Document doc;
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(doc.history.depth(), 1);
  doc = WithUsedRows({1, 2});
  doc.history.Seed(doc.list);
  CloseUpAllBlankRows(doc);
  EXPECT_EQ(Comments(doc), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(doc.history.depth(), 1);
}

}  // namespace
}  // namespace morvane
