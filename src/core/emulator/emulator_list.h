#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"
#include "clt/record_image.h"
#include "emulator/address_table.h"
#include "emulator/process_system.h"
#include "model/cheat_list.h"

namespace morvane {

/// Where the emulator of a matched record keeps its cheat list, and its record layout.
struct EmulatorListPlace {
  std::uint64_t count_address = 0;  ///< the one-byte cheat count
  std::uint64_t list_address = 0;   ///< the array of 100 records
  bool wide = false;                ///< 84-byte records (access kind a multiple of 3)
};

/// The place a matched record gives: count_address, list_address and access_kind converted in
/// that order; nothing, with `message` set (NotAnIntegerMessage), when one is no number.
std::optional<EmulatorListPlace> ListPlaceOf(const EmulatorAddressRecord& record, UiText& message);

/// The size of the emulator's array of 100 records: 8000 bytes, or 8400 when wide.
std::size_t EmulatorListSize(bool wide);

/// The rows of the emulator's first `count` records (count at most 100), as the read command
/// makes them: `records` is the whole array in the emulator's layout.
std::vector<CheatRow> RowsFromEmulatorRecords(int count, std::string_view records, bool wide);
/// The 100 records of a record image in the emulator's layout (8000 or 8400 bytes).
std::string EmulatorRecordBytes(const RecordImage& image, bool wide);

/// The largest count byte the read command takes: the list has 100 rows.
inline constexpr int kMaxEmulatorCount = 100;

/// Reads the count byte and then the array of 100 records; the rows of the first count
/// records. Nothing when a read does not deliver every byte asked for, or the count is above
/// kMaxEmulatorCount.
std::optional<std::vector<CheatRow>> ReadEmulatorList(ProcessSystem& system, int pid,
                                                      const EmulatorListPlace& place);

/// How writing the list into the emulator went.
enum class ListWrite {
  kWritten,  ///< the count and the 100 records
  kFailed,   ///< a write did not take every byte
  kGone,     ///< before a write, `pid` no longer named the process found: nothing more written
};

/// Writes the image's count as one byte and then its 100 records in the emulator's layout.
/// Right before each of the two writes the process must still have `identity` (the one the
/// version check saw): the emulator may have exited meanwhile and another program got its
/// id. Stops at the first write that does not take every byte, or at a changed process.
ListWrite WriteEmulatorList(ProcessSystem& system, int pid, const ProcessIdentity& identity,
                            const EmulatorListPlace& place, const RecordImage& image);

}  // namespace morvane
