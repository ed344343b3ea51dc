/*
 * Builds a record image with the given header, and fills every record slot with a predictable
 * enabled entry.
 */
#include "support/clt_fixture.h"

#include <string>

namespace morvane::testing {

RecordImage ImageWith(int count, std::int32_t version, std::int32_t second) {
  RecordImage image;
  image.SetHeader(version, second, count);
  for (int n = 1; n <= kCltRecords; ++n) {
    CltRecord r;
    r.kind = -1;
    r.enabled = 1;
    // For n = 12 this gives "02000002:01", so the codes repeat every ten records while the
    // comments stay unique.
    r.code = "0200000" + std::to_string(n % 10) + ":01";
    r.comment = "c" + std::to_string(n);
    image.SetRecord(n, r);
  }
  return image;
}

}  // namespace morvane::testing
