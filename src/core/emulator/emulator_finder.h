#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"
#include "emulator/address_table.h"
#include "emulator/process_system.h"

namespace morvane {

/// A run of consecutive table records with the same exe_name: records first..last (0-based).
struct RecordGroup {
  std::size_t first = 0;
  std::size_t last = 0;
};
/// The groups of a table, in table order, from the names of its records in order.
std::vector<RecordGroup> GroupRuns(const std::vector<std::string_view>& names);

/// The processes of one snapshot with what the searches ask of each, each asked once.
class ProcessSnapshot {
 public:
  /// Takes the snapshot.
  explicit ProcessSnapshot(ProcessSystem& system);
  /// The processes in snapshot order.
  const std::vector<int>& pids() const { return pids_; }
  /// True when the "OriginalFileName" of process i's executable begins with `name`
  /// (case-sensitive; an empty name matches every process).
  bool NameMatches(std::size_t i, std::string_view name);
  /// The "FileVersion" of process i's executable.
  const std::string& FileVersion(std::size_t i);
  /// Process i's identity, taken before anything else was asked of it: a later look that
  /// finds the same identity sees the process every answer came from.
  const std::optional<ProcessIdentity>& Identity(std::size_t i);

 private:
  struct Entry {
    bool known = false;
    std::optional<ProcessIdentity> identity;
    std::string path;
    std::string original_name;
    bool version_known = false;
    std::string file_version;
  };
  Entry& Known(std::size_t i);

  ProcessSystem& system_;
  std::vector<int> pids_;
  std::vector<Entry> entries_;
};

/// How a search for the emulator ended.
enum class FindStatus {
  kFound,
  kNotFound,
  kDenied,     ///< nothing found, and a process of a matching name refused access to its memory
  kBadNumber,  ///< a field of a record tried is no number (message in `message`)
};

/// The outcome of FindEmulator.
struct EmulatorMatch {
  FindStatus status = FindStatus::kNotFound;
  int pid = 0;
  ProcessIdentity identity;  ///< the process's, taken before it was checked
  std::size_t record = 0;    ///< the matched record's index in the table
  UiText message = "";       ///< kBadNumber: NotAnIntegerMessage
};

/// FindEmulator: for each group in order and each process in snapshot order whose
/// "OriginalFileName" begins with the group's exe_name, the group's records from last to first
/// are tried: the process is opened and checked by the record's access kind (odd: the 8 bytes
/// at version_address begin with version_text; even: "FileVersion" begins with it). The first
/// record that passes ends the search. Fields are converted only when their record is tried.
/// A record whose exe_name or version_text is empty never matches and is skipped before its
/// numbers are read. A process whose identity cannot be had passes no check: a write could
/// not make sure it still goes to that process.
EmulatorMatch FindEmulator(const EmulatorAddressTable& table, ProcessSystem& system);

}  // namespace morvane
