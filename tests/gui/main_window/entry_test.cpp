/*
 * Exercises the main form's entry area: the single-code boxes and the code box in divided and
 * combined modes. It checks the rows placed in the list, the count and type labels, and which
 * buttons and menu items follow the mode. Everything goes through the shared MainFormTest
 * fixture's Start, Find, LabelText and prompter_.
 */
#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::ReadBytes;

TEST_F(MainFormTest, SingleEntryFormPlacesARowAndRefreshesTheLabels) {
  auto form = Start();
  ShowActive(*form);
  auto* address = Find<QLineEdit>(*form, "CheatAddressEdit");
  auto* data = Find<QLineEdit>(*form, "CheatDataEdit");
  QTest::keyClicks(address, "2000000");
  QTest::keyClicks(data, "FF");
  EXPECT_EQ(data->text(), QStringLiteral("ff"));  // the box keeps lower case
  Find<QLineEdit>(*form, "CheatCodeCommentEdit")->setText(QStringLiteral("体力∞"));
  QTest::mouseClick(Find<QPushButton>(*form, "CheatInputButton"), Qt::LeftButton);
  const CheatList& list = form->session().doc.list;
  // The list stores comments in CP932, so the expected row converts the same text.
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:ff", Utf8ToCp932("体力∞")}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "TotalLineCountLabel"), QStringLiteral("001"));
  EXPECT_EQ(LabelText(*form, "SelectedCodeTypeLabel"), QStringLiteral("Cheat"));

  // GS disables the radix group; a short GS address is refused with its message.
  auto* radix = Find<QGroupBox>(*form, "CheatDataCardinalNumberRadioGroup");
  QTest::mouseClick(Find<QRadioButton>(*form, "CheatTypeRadioGroup1"), Qt::LeftButton);
  EXPECT_FALSE(radix->isEnabled());
  // The address typed earlier is too short for GS, so the click shows a message and adds no row,
  // leaving the count at one.
  QTest::mouseClick(Find<QPushButton>(*form, "CheatInputButton"), Qt::LeftButton);
  EXPECT_EQ(prompter_.Messages().back(), "アドレス長が短すぎます");
  EXPECT_EQ(list.code_count(), 1);
  QTest::mouseClick(Find<QRadioButton>(*form, "CheatTypeRadioGroup0"), Qt::LeftButton);
  EXPECT_TRUE(radix->isEnabled());
}

TEST_F(MainFormTest, CodeBoxEntersItsLinesInTheChosenMode) {
  auto form = Start();
  ShowActive(*form);
  auto* memo = Find<QPlainTextEdit>(*form, "CodeMemo");
  // The blank line is skipped, and the full-width line is read as 03000001:AB with the data in
  // upper case. Both rows take the comment box's text.
  memo->setPlainText(QStringLiteral("02000000:12\n\n０３０００００１：ａｂ"));
  Find<QLineEdit>(*form, "CheatCodeCommentEdit")->setText(QStringLiteral("HP"));
  QTest::mouseClick(Find<QPushButton>(*form, "CodeInputButton"), Qt::LeftButton);
  const CheatList& list = form->session().doc.list;
  EXPECT_EQ(list.Row(1), (CheatRow{" E ", "02000000:12", "HP"}));
  EXPECT_EQ(list.Row(2), (CheatRow{" E ", "03000001:AB", "HP"}));
  EXPECT_EQ(LabelText(*form, "TotalCodeCountLabel"), QStringLiteral("002"));
  // Entering codes leaves the code box's text untouched.
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("02000000:12\n\n０３０００００１：ａｂ"));

  // The C button switches to combined mode; menu items and buttons follow it.
  QTest::mouseClick(Find<QPushButton>(*form, "CombineCodeWithCommentButton"), Qt::LeftButton);
  EXPECT_TRUE(Find<QAction>(*form, "mnuCombineCodeWithComment")->isChecked());
  EXPECT_FALSE(Find<QAction>(*form, "mnuDivideCodeWithComment")->isChecked());
  EXPECT_FALSE(Find<QPushButton>(*form, "CombineCodeWithCommentButton")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(*form, "DivideCodeWithCommentButton")->isEnabled());
  // In combined mode a line without a code becomes the comment of the code after it, and spaces
  // drop out. "Max HP" gives MaxHP, and "02000000 1234" gives 02000000:1234.
  memo->setPlainText(QStringLiteral("Max HP\n02000000 1234"));
  QTest::mouseClick(Find<QPushButton>(*form, "CodeInputButton"), Qt::LeftButton);
  EXPECT_EQ(list.Row(3), (CheatRow{" E ", "02000000:1234", "MaxHP"}));

  // No answers the question about unsaved changes, so the close goes on without saving the list.
  prompter_.answers.push_back(Answer::kNo);
  EXPECT_TRUE(form->close());
  // The close writes the settings, and the two bytes at offset 14 read 01 after the switch to
  // combined mode.
  EXPECT_EQ(ReadBytes(data_ / "config.cfg").substr(14, 2), "01");
}

}  // namespace
}  // namespace morvane::gui
