#pragma once

#include <cstdint>

#include "clt/record_image.h"

namespace morvane::testing {

/// An image with the given header whose 100 records are all filled: record n is the enabled
/// code "0200000<n mod 10>:01" with the comment "c<n>".
RecordImage ImageWith(int count, std::int32_t version = 1, std::int32_t second = 0);

}  // namespace morvane::testing
