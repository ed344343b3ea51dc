#include "textio/text_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "import_pictures.h"
#include "textio/csv_import.h"

namespace morvane {
namespace {

using testing::ImportCase;
using testing::ImportPictures;

TEST(TextImport, DecidesMarksCodesAndCommentsFromTheWholeFile) {
  const ImportCase cases[] = {
      {"export layout",
       "E 02000000:ff       HP\r\nD 03000000:01       \r\n",
       {"E|02000000:ff|HP", "D|03000000:01|"}},
      {"17-byte code, one blank", "D 02000000:12345678 x\r\n", {"D|02000000:12345678|x"}},
      // The 18th byte of the code column is no blank: there is no code column.
      {"18-byte code", "E 0200000012345678XYz\r\n", {"E||0200000012345678XYz"}},
      // One line without its prefix: no line has a mark, and the code column would start at
      // the first byte, where the mark letters are no code.
      {"line without mark prefix",
       "E 02000000:ff       HP\r\n03000000:01       x\r\n",
       {"E||E 02000000:ff       HP", "E||03000000:01       x"}},
      {"unpadded codes",
       "E 02000000:ff HP\r\nD 03000000:01 MP\r\n",
       {"E||02000000:ff HP", "D||03000000:01 MP"}},
      {"lower-case mark", "e 02000000:ff\r\n", {"E||e 02000000:ff"}},
      {"bare codes", "02000000:ff\r\n03000000:0102\r\n", {"E|02000000:ff|", "E|03000000:0102|"}},
      // A code column shorter than 17 bytes keeps its trailing blanks.
      {"code with trailing blanks", "02000000:ff   \r\n", {"E|02000000:ff   |"}},
      {"invalid code byte", "02000000:fg\r\n", {"E||02000000:fg"}},
      {"marks only", "E\r\nD\r\n", {"E||", "D||"}},
      {"plain lines", "hello\r\nworld\r\n", {"E||hello", "E||world"}},
      // An empty line has no mark, and no code column.
      {"empty line among entries",
       "E 02000000:ff       HP\r\n\r\n",
       {"E||E 02000000:ff       HP", "E||"}},
      {"empty lines only", "\r\n\r\n", {"E||", "E||"}},
      {"LF line ends",
       "E 02000000:ff       HP\nD 03000000:01\n",
       {"E|02000000:ff|HP", "D|03000000:01|"}},
      {"last line without line end",
       "E 02000000:ff       HP\r\nD 03000000:01",
       {"E|02000000:ff|HP", "D|03000000:01|"}},
      {"lone CR is a byte", "a\rb\r\nx\r\r\n", {"E||a\rb", "E||x\r"}},
      {"lone CR at the end of the file", "x\r", {"E||x\r"}},
      {"empty file", "", {"refused"}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImportPictures(ParseCheatText(c.file)), c.rows);
  }
}

TEST(TextImport, TakesTheFirst100Lines) {
  std::string file;
  for (int i = 1; i <= 150; ++i) file += "line " + std::to_string(i) + "\r\n";
  const std::optional<ImportedRows> rows = ParseCheatText(file);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 100u);
  EXPECT_EQ(testing::PictureOf(rows->back()), "E||line 100");
}

// The encoding is told from the whole file; rows always hold code page 932.
TEST(TextImport, ReadsUtf8AndCodePage932Files) {
  const std::string hp = Utf8ToCp932("体力");
  const ImportCase cases[] = {
      {"UTF-8", "E 02000000:ff       体力\r\n", {"E|02000000:ff|" + hp}},
      {"UTF-8 with byte order mark",
       "\xEF\xBB\xBF"
       "E 02000000:ff       体力\r\n",
       {"E|02000000:ff|" + hp}},
      {"code page 932", "E 02000000:ff       \x91\xCC\x97\xCD\r\n", {"E|02000000:ff|" + hp}},
      {"byte order mark alone", "\xEF\xBB\xBF", {"refused"}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImportPictures(ParseCheatText(c.file)), c.rows);
  }
  EXPECT_EQ(ImportPictures(ParseCheatCsv("\xEF\xBB\xBF"
                                         "E,02000000:ff,体力\r\n")),
            (std::vector<std::string>{"E|02000000:ff|" + hp}));
}

}  // namespace
}  // namespace morvane
