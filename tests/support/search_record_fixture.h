#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane::testing {

/// One 40-byte result record of the emulator's cheat search, as it lies in memory: the
/// address as a little-endian word, its 8-digit lower-case text (or `address_text`, cut or
/// NUL-padded to 8 bytes) at 4, the old value text at 13 and the new one at 25.
std::string SearchRecord(std::uint32_t address, std::string_view old_value,
                         std::string_view new_value, const char* address_text = nullptr);

}  // namespace morvane::testing
