/*
 * Finds a running emulator process whose executable and version match a record of the address
 * table. GroupRuns splits the table into runs of equal exe_name, and ProcessSnapshot lists the
 * processes once and fetches each one's identity, executable path and version strings on demand,
 * caching them so every record tried against a process reuses the same answers. FindEmulator walks
 * groups, then processes, then the group's records in reverse, using CheckRecord to open the
 * process and compare its version, and stops at the first pass or the first field that is no
 * number.
 */
#include "emulator/emulator_finder.h"

#include <array>
#include <cstdint>

#include "emulator/version_resource.h"

namespace morvane {

// Only adjacent equal names share a run: A, A, B gives {0, 1} and {2, 2}, and an empty list gives
// no groups.
std::vector<RecordGroup> GroupRuns(const std::vector<std::string_view>& names) {
  std::vector<RecordGroup> groups;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == 0 || names[i] != names[i - 1]) {
      groups.push_back({i, i});
    } else {
      groups.back().last = i;
    }
  }
  return groups;
}

// entries_ is sized from pids_, which works because pids_ is declared, and so initialized, before
// entries_.
ProcessSnapshot::ProcessSnapshot(ProcessSystem& system)
    : system_(system), pids_(system.ListProcesses()), entries_(pids_.size()) {}

ProcessSnapshot::Entry& ProcessSnapshot::Known(std::size_t i) {
  Entry& entry = entries_[i];
  // Each entry is filled at most once, on its first use by any accessor.
  if (!entry.known) {
    entry.known = true;
    entry.identity = system_.Identity(pids_[i]);
    entry.path = system_.ExecutablePath(pids_[i]);
    entry.original_name = system_.QueryVersionString(pids_[i], entry.path, kOriginalFileNameKey);
  }
  return entry;
}

bool ProcessSnapshot::NameMatches(std::size_t i, std::string_view name) {
  return Known(i).original_name.starts_with(name);
}

const std::string& ProcessSnapshot::FileVersion(std::size_t i) {
  Entry& entry = Known(i);
  // FileVersion is fetched apart from the rest, only when a record checks the version by file, and
  // once per process.
  if (!entry.version_known) {
    entry.version_known = true;
    entry.file_version = system_.QueryVersionString(pids_[i], entry.path, kFileVersionKey);
  }
  return entry.file_version;
}

const std::optional<ProcessIdentity>& ProcessSnapshot::Identity(std::size_t i) {
  return Known(i).identity;
}

namespace {

// The outcome of one record's check against one process.
enum class Check { kPassed, kFailed, kDenied, kBadNumber };

Check CheckRecord(const EmulatorAddressRecord& record, ProcessSnapshot& snapshot, std::size_t i,
                  ProcessSystem& system, UiText& message) {
  // access_kind is converted first, so a bad kind is reported before the process is opened.
  const auto kind = ParseDecimalField(record.access_kind);
  if (!kind) {
    message = NotAnIntegerMessage(record.access_kind, false);
    return Check::kBadNumber;
  }
  const int pid = snapshot.pids()[i];
  // Only kOpened goes on; a denial is kept apart from a failure so the search can report that
  // access was refused.
  switch (system.OpenProcess(pid)) {
    case OpenStatus::kOpened:
      break;
    case OpenStatus::kDenied:
      return Check::kDenied;
    case OpenStatus::kFailed:
      return Check::kFailed;
  }
  // With an even kind version_address is never parsed, so a bad value there goes unreported.
  if (!ChecksVersionInMemory(*kind)) {
    return snapshot.FileVersion(i).starts_with(record.version_text) ? Check::kPassed
                                                                    : Check::kFailed;
  }
  const auto address = ParseHexField(record.version_address);
  if (!address) {
    message = NotAnIntegerMessage(record.version_address, true);
    return Check::kBadNumber;
  }
  // Only 8 bytes are read, so a longer text can never be confirmed.
  std::array<std::uint8_t, 8> bytes{};
  // A short read counts as a failed check, not as an error.
  if (record.version_text.size() > bytes.size() ||
      system.ReadMemory(pid, *address, bytes) != bytes.size()) {
    return Check::kFailed;
  }
  // Only the first version_text.size() bytes are compared: "1.7.2" needs 5 matching bytes and the
  // other 3 are ignored.
  for (std::size_t k = 0; k < record.version_text.size(); ++k) {
    if (static_cast<std::uint8_t>(record.version_text[k]) != bytes[k]) return Check::kFailed;
  }
  return Check::kPassed;
}

}  // namespace

EmulatorMatch FindEmulator(const EmulatorAddressTable& table, ProcessSystem& system) {
  EmulatorMatch result;
  // An empty table gives kNotFound without taking a snapshot.
  if (table.records.empty()) return result;
  std::vector<std::string_view> names;
  // The views point into the table's strings and stay valid while the table is unchanged.
  for (const EmulatorAddressRecord& record : table.records) names.push_back(record.exe_name);
  ProcessSnapshot snapshot(system);
  bool denied = false;
  for (const RecordGroup& group : GroupRuns(names)) {
    const std::string_view name = names[group.first];
    // The empty text is a prefix of every name and version: a record without them (a hostile
    // or truncated file) would aim the write at whatever process comes first.
    if (name.empty()) continue;
    for (std::size_t i = 0; i < snapshot.pids().size(); ++i) {
      // A process that cannot be told from a later one with its id is never written into.
      if (!snapshot.NameMatches(i, name) || !snapshot.Identity(i)) continue;
      // r runs from group.last down to group.first; decrementing in the condition lets the loop
      // reach index 0 without wrapping below it, e.g. first 2 and last 4 visit 4, 3, 2.
      for (std::size_t r = group.last + 1; r-- > group.first;) {
        // An empty version text would be a prefix of any version, so the record is skipped before
        // CheckRecord parses its numbers.
        if (table.records[r].version_text.empty()) continue;
        // CheckRecord writes result.message only with kBadNumber, which is returned at once.
        switch (CheckRecord(table.records[r], snapshot, i, system, result.message)) {
          case Check::kPassed:
            result.status = FindStatus::kFound;
            result.pid = snapshot.pids()[i];
            result.identity = *snapshot.Identity(i);
            result.record = r;
            return result;
          case Check::kBadNumber:
            result.status = FindStatus::kBadNumber;
            return result;
          // A denial does not end the search: other records and processes are still tried, and
          // kDenied is reported only when none passes.
          case Check::kDenied:
            denied = true;
            break;
          case Check::kFailed:
            break;
        }
      }
    }
  }
  result.status = denied ? FindStatus::kDenied : FindStatus::kNotFound;
  return result;
}

}  // namespace morvane
