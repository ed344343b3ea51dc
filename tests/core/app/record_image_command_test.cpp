/*
 * Tests BuildRecordImage, which checks the document's cheat list before turning it into a record
 * image. A FakePrompter records every box it shows and replays scripted answers. In file mode an
 * empty list is refused with a message, but the emulator mode gets an empty image without one.
 * Blank rows between codes raise a yes/no question: No ends the build, and Yes closes the rows up
 * as an undoable edit before invalid codes are listed by row.
 */
#include "app/record_image_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_prompter.h"
#include "support/list_fixture.h"

namespace morvane {
namespace {

using testing::FakePrompter;

TEST(RecordImageCommandTest, EmptyListSaysSoAndTheEmulatorGetsAnEmptyImage) {
  Document doc;
  FakePrompter prompter;
  EXPECT_FALSE(BuildRecordImage(doc, prompter, BuildMode::kFile));
  EXPECT_EQ(prompter.Messages(), std::vector<std::string>{"コードが入力されていません"});
  prompter.shown.clear();
  const std::optional<RecordImage> image = BuildRecordImage(doc, prompter, BuildMode::kEmulator);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->count(), 0);
  EXPECT_TRUE(prompter.shown.empty());
}

TEST(RecordImageCommandTest, ChecksRunInOrderAndTheFirstFailingOneEndsTheBuild) {
  struct Case {
    std::vector<CheatRow> rows;
    std::vector<Answer> answers;
    std::vector<std::string> shown;
    bool built;
  };
  const std::string ask = "yesno: 空白の列が混ざっています。空白の列を詰めますか？";
  // In the second case the rows are renumbered after closing up: "bad" stays row 1, and the row
  // with no code moves from 4 to 3, so the message lists 1 and 3. In the last case "0200000:ff"
  // has seven digits and "02000000 ff" has no colon. Rows marked " D " are checked too.
  const Case cases[] = {
      // Blank row 2: No ends the save without a further message.
      {{{" E ", "02000000:ff", ""}, {}, {" E ", "02000000:01", ""}}, {Answer::kNo}, {ask}, false},
      // Yes closes up, then the invalid codes are listed by their new rows.
      {{{" E ", "bad", ""}, {}, {" E ", "02000000:01", ""}, {" E ", "", "no code"}},
       {Answer::kYes},
       {ask, "message: 不正なコードが含まれています\n\n1行目\n3行目"},
       false},
      {{{" E ", "02000000:ff", ""}, {}, {" E ", "02000000:01", ""}}, {Answer::kYes}, {ask}, true},
      // Invalid rows 3 and 5.
      {{{" E ", "02000000:ff", ""},
        {" E ", "02000000:ff", ""},
        {" E ", "0200000:ff", ""},
        {" D ", "02000000:ff", ""},
        {" D ", "02000000 ff", ""}},
       {},
       {"message: 不正なコードが含まれています\n\n3行目\n5行目"},
       false},
  };
  for (const Case& c : cases) {
    Document doc;
    testing::FillRows(doc.list, c.rows);
    FakePrompter prompter;
    prompter.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(BuildRecordImage(doc, prompter, BuildMode::kFile).has_value(), c.built);
    EXPECT_EQ(prompter.shown, c.shown);
  }
}

TEST(RecordImageCommandTest, ClosingUpBeforeSavingIsAnUndoableStep) {
  Document doc;
  doc.list = testing::ListOf({"E|02000000:ff|a", "", "E|02000000:01|b"});
  doc.cursor = {3, 1, 3, 3};
  FakePrompter prompter;
  prompter.answers = {Answer::kYes};
  const std::optional<RecordImage> image = BuildRecordImage(doc, prompter, BuildMode::kFile);
  ASSERT_TRUE(image);
  // The row holding "b" has moved up from row 3 into the removed blank row's place.
  EXPECT_EQ(doc.list.Row(2).comment, "b");
  EXPECT_EQ(doc.list.last_used_row(), 2);
  // The cursor row ends on 2, the row that now holds "b".
  EXPECT_EQ(doc.cursor.row, 2);
  EXPECT_EQ(image->count(), 2);
  // One Undo brings the blank row back, so "b" returns to row 3.
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.list.Row(3).comment, "b");
}

}  // namespace
}  // namespace morvane
