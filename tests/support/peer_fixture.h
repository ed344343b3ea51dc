#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::testing {

// Cheat files of the other emulators, written by hand from what their formats hold.

/// One 84-byte record of a VBA-M list; texts are the field's bytes as VBA-M writes them.
struct VbamRecord {
  std::int32_t kind = 0;
  char enabled = 0;
  std::string code;
  std::string comment;    ///< UTF-8 as VBA-M writes it (at most 31 bytes)
  std::int32_t size = 0;  ///< the operation number
  std::uint32_t rawaddress = 0;
  std::uint32_t address = 0;
  std::uint32_t value = 0;
};

/// A VBA-M list: the header (version 1, type 1, N) and the N records.
std::string VbamListBytes(const std::vector<VbamRecord>& records);

/// The list VBA-M wrote for three cheats: an enabled raw code with a Japanese comment, a
/// disabled Action Replay v3 code whose comment VBA-M cut after 31 bytes inside a character,
/// and a CodeBreaker code with enabled byte 2 and a comment in code page 932.
std::string VbamSampleList();

/// The comments the sample's rows show in the grid, as UTF-8.
inline constexpr std::string_view kVbamSampleComments[] = {"無限HP", "アイテム全部所持済み",
                                                           "お金"};

/// A RetroArch cheat file in the public database's shape: CodeBreaker cheats of several lines,
/// placeholders, a disabled cheat, a description holding "#", and 16-digit codes.
extern const std::string_view kChtSample;

}  // namespace morvane::testing
