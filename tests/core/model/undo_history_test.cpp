/*
 * Tests the undo history kept in a Document. RecordUndoStep stores the list's texts only when they
 * differ from the current slot, and Undo and Redo move between stored states, restoring the list
 * together with its counters. The history keeps a bounded number of slots, with the newest state
 * in slot 1. A fixture clears a heap-held Document before each test and writes a state number into
 * row 1's comment, so Shown reads back which state is in the grid.
 */
#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/document.h"

namespace morvane {
namespace {

class UndoHistoryTest : public ::testing::Test {
 protected:
  // ClearDocument seeds the history with the empty list as its only state.
  void SetUp() override { ClearDocument(doc()); }
  Document& doc() { return *doc_; }
  CheatList& list() { return doc_->list; }

  // State n: row 1 holds an entry whose comment is the number n.
  void MakeState(int n) { list().PlaceEntry(1, CheatRow{" E ", "02000000:ff", std::to_string(n)}); }
  std::string Shown() { return list().Row(1).comment; }

  // The Document lives on the heap because its history slots make it large.
  std::unique_ptr<Document> doc_ = std::make_unique<Document>();
};

TEST_F(UndoHistoryTest, RecordsOnlyWhenTextsChange) {
  RecordUndoStep(doc());
  EXPECT_EQ(doc().history.depth(), 1);  // the empty list equals slot 1

  MakeState(1);
  // The second record finds no change, so the depth stays 2 and the new state sits in slot 1.
  RecordUndoStep(doc());
  RecordUndoStep(doc());
  EXPECT_EQ(doc().history.depth(), 2);
  EXPECT_EQ(doc().history.current(), 1);

  // Recording again with nothing changed still adds no slot.
  RecordUndoStep(doc());
  EXPECT_EQ(doc().history.depth(), 2);
}

TEST_F(UndoHistoryTest, UndoAndRedoRestoreTextsFlagsAndCounters) {
  MakeState(1);
  RecordUndoStep(doc());
  // A second entry on row 2 raises the count and the last used row, and Undo must bring both back.
  list().PlaceEntry(2, CheatRow{" D ", "0123456789ABCDEF", "b"});
  RecordUndoStep(doc());

  ASSERT_TRUE(Undo(doc()));
  EXPECT_TRUE(list().Row(2).IsBlank());
  EXPECT_FALSE(list().InUse(2));
  EXPECT_EQ(list().code_count(), 1);
  EXPECT_EQ(list().last_used_row(), 1);
  // The second undo returns to the empty list from ClearDocument.
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(list().code_count(), 0);
  EXPECT_FALSE(Undo(doc()));  // the cleared list is the oldest state

  // Redo replays both steps, restoring row 2's code and the counters with it.
  ASSERT_TRUE(Redo(doc()));
  ASSERT_TRUE(Redo(doc()));
  EXPECT_EQ(list().Row(2).code, "0123456789ABCDEF");
  EXPECT_EQ(list().code_count(), 2);
  EXPECT_EQ(list().last_used_row(), 2);
  EXPECT_FALSE(Redo(doc()));
}

TEST_F(UndoHistoryTest, KeepsThirtyOneStatesAndDropsTheOldest) {
  for (int n = 1; n <= 40; ++n) {
    MakeState(n);
    RecordUndoStep(doc());
  }
  // Of 41 states, the empty list and states 1 to 40, the depth counts the newest 31: 40 down to
  // 10.
  EXPECT_EQ(doc().history.depth(), 31);
  EXPECT_EQ(doc().history.Slot(31).Row(1).comment, "10");
  EXPECT_EQ(doc().history.Slot(32).Row(1).comment, "9");  // fell off the end

  // Thirty undos walk from slot 1 to slot 31; a thirty-first fails and leaves state 10 shown.
  for (int i = 1; i <= 30; ++i) ASSERT_TRUE(Undo(doc())) << i;
  EXPECT_EQ(Shown(), "10");
  EXPECT_FALSE(Undo(doc()));
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(doc().history.current(), 31);
}

TEST_F(UndoHistoryTest, RecordingAfterUndoDiscardsRedo) {
  for (int n = 1; n <= 4; ++n) {
    MakeState(n);
    RecordUndoStep(doc());
  }
  // Before these undos the history holds the empty list and states 1 to 4; two undos make state 2
  // current.
  ASSERT_TRUE(Undo(doc()));
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(Shown(), "2");
  MakeState(99);
  // Recording here throws away states 3 and 4, which Redo could have reached, and puts 99 on top.
  RecordUndoStep(doc());
  EXPECT_EQ(doc().history.current(), 1);
  EXPECT_EQ(doc().history.depth(), 4);  // empty, 1, 2, 99
  EXPECT_FALSE(Redo(doc()));
  // Every slot from 5 to 31 is left with row 1 blank.
  for (int slot = 5; slot <= 31; ++slot) {
    EXPECT_TRUE(doc().history.Slot(slot).Row(1).IsBlank()) << slot;
  }
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(Shown(), "2");
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(Shown(), "1");
}

TEST_F(UndoHistoryTest, UndoTakesBackAPendingEditFirst) {
  MakeState(1);
  RecordUndoStep(doc());
  list().Row(1).comment = "typed";  // edited in place, not yet recorded
  // The edit differs from slot 1, so Undo restores state 1 instead of stepping back to the empty
  // list. Redo gives the typed text back, so the edit was kept as a state.
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(Shown(), "1");
  ASSERT_TRUE(Redo(doc()));
  EXPECT_EQ(Shown(), "typed");
}

TEST_F(UndoHistoryTest, RedoOverwritesAPendingEdit) {
  for (int n = 1; n <= 3; ++n) {
    MakeState(n);
    RecordUndoStep(doc());
  }
  ASSERT_TRUE(Undo(doc()));
  ASSERT_TRUE(Undo(doc()));
  // With state 1 current, the edit is not recorded, and Redo moves to state 2, losing the typed
  // text.
  list().Row(1).comment = "typed";
  ASSERT_TRUE(Redo(doc()));
  EXPECT_EQ(Shown(), "2");
  ASSERT_TRUE(Redo(doc()));
  EXPECT_EQ(Shown(), "3");
  EXPECT_FALSE(Redo(doc()));
}

TEST_F(UndoHistoryTest, SeededListIsTheOldestStateAndSlotsAreCopies) {
  MakeState(1);
  RecordUndoStep(doc());
  MakeState(5);
  // Reset and Seed make the list as it stands, state 5, the only state. State 1 is gone and Undo
  // has nothing to go back to.
  doc().history.Reset();
  doc().history.Seed(list());
  EXPECT_FALSE(Undo(doc()));
  EXPECT_EQ(Shown(), "5");

  list().Row(1).comment = "6";  // the slot must not follow the grid
  EXPECT_EQ(doc().history.Slot(1).Row(1).comment, "5");
  // Row 1 now differs from slot 1, so Undo takes the pending edit back to 5, which shows the slot
  // kept its own copy.
  ASSERT_TRUE(Undo(doc()));
  EXPECT_EQ(Shown(), "5");
}

TEST_F(UndoHistoryTest, ACopiedHistoryKeepsItsOwnStates) {
  for (int n = 1; n <= 3; ++n) {
    MakeState(n);
    RecordUndoStep(doc());
  }
  // Copying the Document copies its history too: depth 4, with state 3 newest.
  Document copy = doc();
  ASSERT_TRUE(Undo(doc()));
  MakeState(9);
  RecordUndoStep(doc());  // drops state 3 from the original only

  EXPECT_EQ(copy.history.depth(), 4);
  EXPECT_EQ(copy.history.Slot(1).Row(1).comment, "3");
  ASSERT_TRUE(Undo(copy));
  EXPECT_EQ(copy.list.Row(1).comment, "2");
  ASSERT_TRUE(Redo(copy));
  EXPECT_EQ(copy.list.Row(1).comment, "3");
  // The original's newest slot is now 9, while the copy's is still 3.
  EXPECT_EQ(doc().history.Slot(1).Row(1).comment, "9");
}

}  // namespace
}  // namespace morvane
