/*
 * Lays out one cheat-search result record byte by byte, as it sits in memory.
 */
#include "support/search_record_fixture.h"

#include <cstdio>

#include "emulator/search_results.h"

namespace morvane::testing {

std::string SearchRecord(std::uint32_t address, std::string_view old_value,
                         std::string_view new_value, const char* address_text) {
  std::string r(kSearchRecordSize, '\0');
  for (int b = 0; b < 4; ++b) {
    r[static_cast<std::size_t>(b)] = static_cast<char>(address >> (8 * b));
  }
  char hex[9];
  // Nine bytes hold eight hex digits and the NUL, so 0x2001A0 becomes "002001a0".
  std::snprintf(hex, sizeof hex, "%08x", address);
  std::string text = address_text != nullptr ? std::string(address_text) : std::string(hex);
  text.resize(8, '\0');
  // Writing exactly 8 bytes at 4 leaves offset 12 NUL, which separates the address text from the
  // old value at 13.
  r.replace(4, 8, text);
  r.replace(13, old_value.size(), old_value);
  r.replace(25, new_value.size(), new_value);
  return r;
}

}  // namespace morvane::testing
