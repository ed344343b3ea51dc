#include "model/undo_history.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace morvane {

namespace {

// Empties a slot in place; Clear keeps the strings' buffers for the next copy.
void EmptySlot(std::unique_ptr<CheatList>& slot) {
  if (slot) slot->Clear();
}

// What a slot never written holds.
const CheatList& EmptyList() {
  static const CheatList empty;
  return empty;
}

}  // namespace

UndoHistory::UndoHistory() {
  for (int i = 0; i < kSlots; ++i) order_[static_cast<std::size_t>(i)] = i;
}

UndoHistory::UndoHistory(const UndoHistory& other) { *this = other; }

UndoHistory& UndoHistory::operator=(const UndoHistory& other) {
  if (this == &other) return *this;
  order_ = other.order_;
  for (std::size_t i = 0; i < store_.size(); ++i) {
    store_[i] = other.store_[i] ? std::make_unique<CheatList>(*other.store_[i]) : nullptr;
  }
  current_ = other.current_;
  depth_ = other.depth_;
  return *this;
}

const CheatList& UndoHistory::Slot(int n) const {
  const std::unique_ptr<CheatList>& slot =
      store_[static_cast<std::size_t>(order_[static_cast<std::size_t>(n - 1)])];
  return slot ? *slot : EmptyList();
}

CheatList& UndoHistory::Storage(int index) {
  std::unique_ptr<CheatList>& slot = store_[static_cast<std::size_t>(index)];
  if (!slot) slot = std::make_unique<CheatList>();
  return *slot;
}

void UndoHistory::Record(const CheatList& list) {
  // Only the texts decide whether anything changed; this comparison runs on every cell
  // move, so it must not allocate.
  if (list.SameTexts(Slot(current_))) return;

  auto at = [this](int slot) { return order_.begin() + (slot - 1); };

  if (current_ > 1) {
    // Drop the states redo could still reach: slots current..depth become 1.., and the
    // current - 1 newer ones move above them, emptied.
    std::rotate(at(1), at(current_), at(depth_ + 1));
    const int kept = depth_ - current_ + 1;
    for (int slot = kept + 1; slot <= depth_; ++slot) {
      EmptySlot(store_[static_cast<std::size_t>(*at(slot))]);
    }
    depth_ = kept;
    current_ = 1;
  }

  if (depth_ < kMaxDepth) ++depth_;

  // Slots 1..depth move one place down (slot depth + 1 is overwritten, and at full depth the
  // oldest state lands in slot 32); the storage freed at the bottom becomes the new slot 1.
  std::rotate(at(1), at(depth_ + 1), at(depth_ + 2));
  Storage(order_[0]) = list;
}

bool UndoHistory::StepBack(CheatList& list) {
  if (current_ == 0 || current_ >= depth_) return false;
  ++current_;
  list = Slot(current_);
  return true;
}

bool UndoHistory::StepForward(CheatList& list) {
  if (current_ <= 1 || current_ > depth_) return false;
  --current_;
  list = Slot(current_);
  return true;
}

void UndoHistory::Reset() {
  for (int i = 0; i < kSlots; ++i) {
    order_[static_cast<std::size_t>(i)] = i;
    EmptySlot(store_[static_cast<std::size_t>(i)]);
  }
  current_ = 1;
  depth_ = 1;
}

void UndoHistory::Seed(const CheatList& list) { Storage(order_[0]) = list; }

}  // namespace morvane
