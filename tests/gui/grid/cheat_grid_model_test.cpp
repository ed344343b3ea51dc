/*
 * CheatGridModel shows a Document's cheat list as a Qt model with the state mark, code and comment
 * in columns 0, 1 and 2. Grid row r is list row r + 1. Texts stored in code page 932 are decoded
 * for display and encoded again when edited. Edits pass through a typing rule that reports each
 * one as a TypingEffect through the CellTyped signal.
 */
#include "gui/grid/cheat_grid_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/text_encoding.h"

namespace morvane::gui {
namespace {

TEST(CheatGridModelTest, ShowsCodePage932TextsAndKeepsUndecodableBytesUntilEdited) {
  Document doc;
  doc.list.PlaceEntry(1, {" E ", "02000000:ff", Utf8ToCp932("体力ＭＡＸ")});
  // The final byte starts a two-byte character with nothing after it, so it cannot be decoded and
  // shows as U+FFFD.
  doc.list.PlaceEntry(2, {" E ", "x", std::string("A\x82", 2)});  // a lead byte cut off
  CheatGridModel model(doc);
  EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("体力ＭＡＸ"));
  const QString shown = model.index(1, 2).data().toString();
  EXPECT_EQ(shown, QStringLiteral("A\uFFFD"));
  // Committing the editor unchanged must not turn the byte into "?".
  EXPECT_FALSE(model.setData(model.index(1, 2), shown));
  EXPECT_EQ(doc.list.Row(2).comment, std::string("A\x82", 2));
  // A character code page 932 cannot hold becomes "?".
  EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral("B\u00E9")));
  EXPECT_EQ(doc.list.Row(2).comment, "B?");
}

// Typing a code into a free row takes it and fills in the " E " mark. Comment edits, clearing
// included, only change text while a code remains. Clearing the code frees the row and drops the
// code count back to 0.
TEST(CheatGridModelTest, TypingGoesThroughTheGridTypingRule) {
  Document doc;
  CheatGridModel model(doc);
  std::vector<TypingEffect> effects;
  QObject::connect(&model, &CheatGridModel::CellTyped,
                   [&](TypingEffect effect) { effects.push_back(effect); });
  // Grid row 4 is list row 5, which is why last_used_row becomes 5.
  EXPECT_TRUE(model.setData(model.index(4, 1), QStringLiteral("02000000:01")));
  EXPECT_TRUE(model.setData(model.index(4, 2), QStringLiteral("HP")));
  EXPECT_TRUE(model.setData(model.index(4, 2), QString()));
  EXPECT_EQ(model.index(4, 0).data().toString(), QStringLiteral(" E "));
  EXPECT_EQ(doc.list.code_count(), 1);
  EXPECT_EQ(doc.list.last_used_row(), 5);
  EXPECT_TRUE(model.setData(model.index(4, 1), QString()));
  EXPECT_TRUE(doc.list.Row(5).IsBlank());
  EXPECT_EQ(doc.list.code_count(), 0);
  EXPECT_EQ(effects, (std::vector<TypingEffect>{TypingEffect::kRowTaken, TypingEffect::kTextOnly,
                                                TypingEffect::kTextOnly, TypingEffect::kRowFreed}));
  // The state column is never typed into.
  EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
  EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral(" E ")));
}

}  // namespace
}  // namespace morvane::gui
