#include "support/list_fixture.h"

namespace morvane::testing {

void FillRows(CheatList& list, const std::vector<CheatRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    list.Row(r) = rows[i];
    list.SetInUse(r, !rows[i].mark.empty());
  }
  list.RecountFromFlags();
}

}  // namespace morvane::testing
