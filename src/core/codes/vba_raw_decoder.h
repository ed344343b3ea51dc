#pragma once

#include <string_view>

#include "codes/decoded_line.h"

namespace morvane {

/// Reads a VBA raw code, "AAAAAAAA:VV", "AAAAAAAA:VVVV" or "AAAAAAAA:VVVVVVVV" (either case):
/// a write of 8, 16 or 32 bits, as many as the value's digits give, to address AAAAAAAA. A
/// text of another form reads as unknown.
DecodedLine DecodeVbaRaw(std::string_view code);

}  // namespace morvane
