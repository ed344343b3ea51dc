#include "textio/csv_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_pictures.h"

namespace morvane {
namespace {

using testing::ImportCase;
using testing::ImportPictures;

TEST(CsvImport, DecidesTheColumnOfEachFieldPosition) {
  const ImportCase cases[] = {
      {"export layout with a blank row",
       "E,02000000:ff,HP\r\n\r\nD,03000000:01,\r\n",
       {"E|02000000:ff|HP", "", "D|03000000:01|"}},
      {"four fields", "E,02000000:ff,HP,extra\r\n", {"E|02000000:ff|HP"}},
      {"lower-case marks",
       "e,02000000:ff,HP\r\nd,03000000:01,x\r\n",
       {"E|02000000:ff|HP", "D|03000000:01|x"}},
      // Without a mark column a record with any text is an enabled entry; one without any
      // text stays a free row.
      {"codes only", "02000000:ff\r\n03000000:01\r\n", {"E|02000000:ff|", "E|03000000:01|"}},
      {"comments only", "hello\r\nworld\r\n", {"E||hello", "E||world"}},
      {"codes and comments, empty lines",
       "02000000:ff,HP\r\n\r\n,\r\n03000000:01,x\r\n",
       {"E|02000000:ff|HP", "", "", "E|03000000:01|x"}},
      {"missing mark with other text",
       "E,02000000:ff,a\r\n,03000000:01,b\r\n,,\r\n",
       {"E|02000000:ff|a", "E|03000000:01|b", ""}},
      // Positions 1 and 2 are both comment; the later wins, and a missing field is empty.
      {"short line", "E,a,b\r\nD,c\r\n", {"E||b", "D||"}},
      {"invalid code of a code's length", "E,02000000:fg,HP\r\n", {"E||HP"}},
      {"other lengths are not judged",
       "E,02000000:ff,x\r\nD,not a code,y\r\n",
       {"E|02000000:ff|x", "D|not a code|y"}},
      {"columns in another order", "02000000:ff,E,HP\r\n", {"E|02000000:ff|HP"}},
      {"second mark column is comment", "E,D\r\n", {"E||D"}},
      {"trailing comma", "E,02000000:ff,\r\n", {"E|02000000:ff|"}},
      {"LF line ends, no final line end",
       "E,02000000:ff,HP\nD,03000000:01,x",
       {"E|02000000:ff|HP", "D|03000000:01|x"}},
      {"lone CR at the end of the file", "E,a,b\r", {"E||b\r"}},
      {"empty file", "", {"refused"}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImportPictures(ParseCheatCsv(c.file)), c.rows);
  }
}

TEST(CsvImport, ReadsQuotedFields) {
  const ImportCase cases[] = {
      {"comma inside", "E,02000000:ff,\"a,b\"\r\n", {"E|02000000:ff|a,b"}},
      {"doubled quotes", "E,02000000:ff,\"say \"\"hi\"\"\"\r\n", {"E|02000000:ff|say \"hi\""}},
      {"quoted code", "E,\"02000000:ff\",x\r\n", {"E|02000000:ff|x"}},
      {"empty quoted field", "E,\"\",x\r\n", {"E||x"}},
      {"bytes after the closing quote", "E,02000000:ff,\"ab\"c\"d\r\n", {"E|02000000:ff|abc\"d"}},
      {"quote inside a field", "E,02000000:ff,a\"b\r\n", {"E|02000000:ff|a\"b"}},
      // A line break inside reads as CR LF whatever the file holds.
      {"line break inside",
       "E,02000000:ff,\"a\nb\"\nD,03000000:01,c\n",
       {"E|02000000:ff|a\r\nb", "D|03000000:01|c"}},
      {"lone CR inside", "E,02000000:ff,\"a\rb\"\r\n", {"E|02000000:ff|a\rb"}},
      // No closing quote in the rest of the file: the rest of the line as it stands.
      {"unclosed quote",
       "E,02000000:ff,\"a,b\r\nD,03000000:01,c\r\n",
       {"E|02000000:ff|\"a,b", "D|03000000:01|c"}},
      {"no final line end", "E,02000000:ff,\"abc\"", {"E|02000000:ff|abc"}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImportPictures(ParseCheatCsv(c.file)), c.rows);
  }
}

// The limit counts records: a record whose quoted field spans two lines is one of the 100.
TEST(CsvImport, TakesTheFirst100Records) {
  std::string file = "E,02000000:ff,\"two\r\nlines\"\r\n";
  for (int i = 2; i <= 150; ++i) file += "D,03000000:01," + std::to_string(i) + "\r\n";
  const std::optional<ImportedRows> rows = ParseCheatCsv(file);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 100u);
  EXPECT_EQ(testing::PictureOf(rows->front()), "E|02000000:ff|two\r\nlines");
  EXPECT_EQ(testing::PictureOf(rows->back()), "D|03000000:01|100");
}

}  // namespace
}  // namespace morvane
