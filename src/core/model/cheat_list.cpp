#include "model/cheat_list.h"

namespace morvane {

void CheatList::RecountFromFlags() {
  code_count = 0;
  last_used_row = 0;
  for (int r = 1; r <= kMaxRows; ++r) {
    if (InUse(r)) {
      ++code_count;
      last_used_row = r;
    }
  }
}

}  // namespace morvane
