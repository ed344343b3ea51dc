#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/prompter.h"
#include "base/ui_text.h"
#include "emulator/process_system.h"
#include "emulator/search_results.h"

namespace morvane {

/// How the search-result assistant finds the result list: "簡易" or "探索".
enum class SearchMethod { kSimple, kScan };

/// The scan the acquisition leaves to run (on a worker thread in the window).
struct ScanTarget {
  int pid = 0;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

/// What the first part of an acquisition did.
struct AcquisitionStart {
  /// The table was read: the acquisition has begun and the result lists are to be emptied.
  bool lists_emptied = false;
  /// The simple method read the result array: the results (maybe none) replace the list box.
  std::optional<std::vector<SearchResult>> results;
  /// The scan method found the emulator: the scan to run, whose records (when there are any)
  /// then replace the lists and the list box.
  std::optional<ScanTarget> scan;
};

/// kSearchTableMissingMessage with a line naming `program_folder`, where the file is looked
/// for.
UiText SearchTableMissingText(const std::filesystem::path& program_folder);

/// GetSearchDataButtonClick up to the scan: VbaSearchAddress.dat missing gives
/// SearchTableMissingText (for either method); an empty file ends silently. The simple method walks
/// groups, processes and records as FindEmulator does ("FileVersion" beginning with the record's
/// version text) and reads the array at the first match's address; the scan method takes the
/// first process whose "OriginalFileName" begins with a group's exe_name and the range of
/// `start_text` to `end_text` (hexadecimal; 0x1100000 to 0x6600000 when the start is not below
/// the end). A text that is no number stops with its message, a process that refuses access
/// with kEmulatorAccessDeniedMessage.
AcquisitionStart StartSearchAcquisition(const std::filesystem::path& program_folder,
                                        SearchMethod method, std::string_view start_text,
                                        std::string_view end_text, ProcessSystem& system,
                                        Prompter& prompter);

/// The results of the records a scan found, in order.
std::vector<SearchResult> ResultsOfRecords(const std::vector<SearchRecordBytes>& records);

}  // namespace morvane
