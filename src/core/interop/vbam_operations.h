#pragma once

#include <cstdint>
#include <vector>

#include "codes/code_verdict.h"
#include "model/cheat_list.h"

namespace morvane {

// VBA-M never reads a cheat's code text again once it holds it: once a frame its engine runs
// each record by the operation number in the record's second word (`size`), reading the
// address, value and raw address that operation needs. A list written for VBA-M must
// therefore carry, line by line, the numbers VBA-M's own cheat functions give that line.

/// The operation number VBA-M skips: a line it does not run (or one its neighbour consumes).
inline constexpr std::int32_t kVbamNoOperation = -1;

/// VBA-M's code kind of each family, in the record's first word (a raw code carries its
/// operation number there instead).
inline constexpr std::int32_t kVbamGameShark = 256;
inline constexpr std::int32_t kVbamActionReplay3 = 257;
inline constexpr std::int32_t kVbamCodeBreaker = 512;

/// The words of one VBA-M record that its engine reads, as VBA-M fills them for a line.
struct VbamOperation {
  std::int32_t code = 0;                 ///< 0/114/115 raw, 256 GameShark, 257 AR v3, 512 CB
  std::int32_t size = kVbamNoOperation;  ///< the operation number
  std::uint32_t rawaddress = 0;          ///< the line's plain address word (data lines read it)
  std::uint32_t address = 0;
  std::uint32_t value = 0;

  bool operator==(const VbamOperation&) const = default;
};

/// VBA-M's record words for one line, from the code doctor's reading of it (its plain words,
/// and whether it is a CodeBreaker data line). A GameShark or Action Replay v3 data line gets
/// the numbers of its words read as a line of their own, as VBA-M gives it; the operation
/// before it consumes it. A CodeBreaker line's raw address is its address, which VBA-M never
/// reads.
VbamOperation VbamOperationOf(const CodeVerdict& verdict);

/// The records of rows 1..count of `list` (each holding a code), read from row 1 down.
std::vector<VbamOperation> VbamOperationsOf(const CheatList& list, int count);

}  // namespace morvane
