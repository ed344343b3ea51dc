/*
 * Starts a search-result acquisition against a running emulator. StartSearchAcquisition reads and
 * parses the search address table from the program folder and marks the lists to be emptied. It
 * then hands over to one of two helpers. The simple method reads the result array at a matched
 * record's address; the scan method only checks the range and opens the process, leaving the scan
 * itself to the caller. Both helpers report through the AcquisitionStart they fill.
 */
#include "app/search_commands.h"

#include <string>

#include "app/io_error_text.h"
#include "base/bounded_read.h"
#include "base/file_io.h"
#include "emulator/address_table.h"
#include "emulator/emulator_finder.h"
#include "emulator/emulator_messages.h"
#include "emulator/memory_scan.h"

namespace morvane {

namespace {

// Each returned group holds table indices first..last, and callers match a process against
// table[group.first].exe_name only.
std::vector<RecordGroup> GroupsOf(const std::vector<SearchAddressRecord>& table) {
  std::vector<std::string_view> names;
  for (const SearchAddressRecord& record : table) names.push_back(record.exe_name);
  return GroupRuns(names);
}

// The first record whose version text prefixes a matching process's file version ends the search,
// whatever follows. A bad address, a refused or failed open, or a failed read each return there,
// and only a successful read sets results.
void RunSimpleMethod(const std::vector<SearchAddressRecord>& table, ProcessSystem& system,
                     Prompter& prompter, AcquisitionStart& start) {
  ProcessSnapshot snapshot(system);
  for (const RecordGroup& group : GroupsOf(table)) {
    for (std::size_t i = 0; i < snapshot.pids().size(); ++i) {
      if (!snapshot.NameMatches(i, table[group.first].exe_name)) continue;
      // Walks r from group.last down to group.first, so later records are tried first; with first
      // 2 and last 4 it tries 4, 3, 2.
      for (std::size_t r = group.last + 1; r-- > group.first;) {
        if (!snapshot.FileVersion(i).starts_with(table[r].version_text)) continue;
        const auto address = ParseHexField(table[r].address);
        if (!address) {
          prompter.Message(NotAnIntegerMessage(table[r].address, true));
          return;
        }
        const int pid = snapshot.pids()[i];
        switch (system.OpenProcess(pid)) {
          case OpenStatus::kOpened:
            break;
          case OpenStatus::kDenied:
            prompter.Message(kEmulatorAccessDeniedMessage);
            return;
          case OpenStatus::kFailed:
            return;
        }
        const auto records = ReadResultArray(system, pid, *address);
        if (records) start.results = WalkSimpleRecords(*records);
        return;
      }
    }
  }
}

// The range texts are parsed only once a process matches, so with no emulator running a bad range
// gives no message and no scan is set.
void PrepareScan(const std::vector<SearchAddressRecord>& table, std::string_view start_text,
                 std::string_view end_text, ProcessSystem& system, Prompter& prompter,
                 AcquisitionStart& start) {
  ProcessSnapshot snapshot(system);
  for (const RecordGroup& group : GroupsOf(table)) {
    for (std::size_t i = 0; i < snapshot.pids().size(); ++i) {
      if (!snapshot.NameMatches(i, table[group.first].exe_name)) continue;
      const auto begin = ParseHexField(start_text);
      if (!begin) {
        prompter.Message(NotAnIntegerMessage(start_text, true));
        return;
      }
      const auto end = ParseHexField(end_text);
      if (!end) {
        prompter.Message(NotAnIntegerMessage(end_text, true));
        return;
      }
      ScanTarget target{snapshot.pids()[i], *begin, *end};
      // An empty or reversed range, such as start 0x2000000 with end 0x1000000, is replaced by the
      // default range rather than refused.
      if (target.start >= target.end) {
        target.start = kScanDefaultStart;
        target.end = kScanFallbackEnd;
      }
      switch (system.OpenProcess(target.pid)) {
        case OpenStatus::kOpened:
          start.scan = target;
          return;
        case OpenStatus::kDenied:
          prompter.Message(kEmulatorAccessDeniedMessage);
          return;
        case OpenStatus::kFailed:
          return;
      }
    }
  }
}

}  // namespace

UiText SearchTableMissingText(const std::filesystem::path& program_folder) {
  return UiText("%1\n%2", {UiText(kSearchTableMissingMessage),
                           UiText(MORVANE_TEXT("morvane", "場所: %1"),
                                  {UiText::Verbatim(program_folder.string())})});
}

AcquisitionStart StartSearchAcquisition(const std::filesystem::path& program_folder,
                                        SearchMethod method, std::string_view start_text,
                                        std::string_view end_text, ProcessSystem& system,
                                        Prompter& prompter) {
  AcquisitionStart start;
  const std::filesystem::path path = program_folder / kSearchTableFileName;
  std::error_code error;
  // A failed existence check counts as a missing file.
  if (!std::filesystem::exists(path, error)) {
    prompter.Message(SearchTableMissingText(program_folder));
    return start;
  }
  const FileBytes file = ReadBoundedFile(path);
  if (file.error) {
    ShowReadError(prompter, file.error);
    return start;
  }
  const std::vector<SearchAddressRecord> table = ParseSearchAddressFile(file.bytes);
  // An empty table returns before lists_emptied is set, so the lists are left as they are.
  if (table.empty()) return start;
  // This is set before either method runs, so the lists are emptied even when no emulator is found
  // or its memory cannot be read.
  start.lists_emptied = true;
  if (method == SearchMethod::kSimple) {
    RunSimpleMethod(table, system, prompter, start);
  } else {
    PrepareScan(table, start_text, end_text, system, prompter, start);
  }
  return start;
}

std::vector<SearchResult> ResultsOfRecords(const std::vector<SearchRecordBytes>& records) {
  std::vector<SearchResult> results;
  results.reserve(records.size());
  for (const SearchRecordBytes& record : records) results.push_back(ResultOfRecord(record));
  return results;
}

}  // namespace morvane
