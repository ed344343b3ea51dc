#pragma once

#include <array>
#include <memory>

#include "model/cheat_list.h"

namespace morvane {

/// Whole-list snapshots for undo and redo: at most 31 states, slot 1 the newest.
/// A step is recorded only when the list's texts differ from the state shown now.
class UndoHistory {
 public:
  /// Number of slots; the last one only ever holds a state that fell off the end.
  static constexpr int kSlots = 32;
  /// Number of states kept: the current one and 30 undo steps.
  static constexpr int kMaxDepth = 31;

  UndoHistory();
  /// Copies every state (a snapshot of the whole history).
  UndoHistory(const UndoHistory& other);
  /// Copies every state (a snapshot of the whole history).
  UndoHistory& operator=(const UndoHistory& other);
  UndoHistory(UndoHistory&&) noexcept = default;
  UndoHistory& operator=(UndoHistory&&) noexcept = default;
  ~UndoHistory() = default;

  /// Records `list` as the newest state if its texts differ from slot `current`.
  /// Allocates nothing when they are equal.
  void Record(const CheatList& list);
  /// Steps one state back into `list`; false (and `list` untouched) at the oldest state.
  /// The caller records a pending change first (see RecordUndoStep and Undo in document.h).
  bool StepBack(CheatList& list);
  /// Steps one state forward into `list`; false at the newest state.
  bool StepForward(CheatList& list);
  /// Empties every slot; current = depth = 1, slot 1 the empty list.
  void Reset();
  /// Makes `list` slot 1, the oldest state undo can reach (after a load).
  void Seed(const CheatList& list);

  /// The slot the grid shows now, 1 = newest.
  int current() const { return current_; }
  /// The number of slots in use, 1..31.
  int depth() const { return depth_; }
  /// Slot n (1..32), for inspection.
  const CheatList& Slot(int n) const;

 private:
  // The storage at `index`, made on first use.
  CheatList& Storage(int index);

  // order_[n - 1] is the storage index of slot n; moving slots shuffles indices, not texts.
  std::array<int, kSlots> order_{};
  // A list is some ten kilobytes and most sessions reach few undo steps, so storage is made
  // when a state is first written to it: a new window does not touch a third of a megabyte.
  std::array<std::unique_ptr<CheatList>, kSlots> store_;
  int current_ = 1;
  int depth_ = 1;
};

}  // namespace morvane
