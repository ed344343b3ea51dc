#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane::testing {

/// What a PE file made for tests holds.
struct PeFileOptions {
  bool pe32_plus = false;  ///< PE32+ (64-bit) instead of PE32
  bool dll = false;        ///< marked as a DLL
  bool version_resource = true;
  /// Entries of \VarFileInfo\Translation: (language, code page).
  std::vector<std::pair<std::uint16_t, std::uint16_t>> translations = {{0x0411, 0x04B0}};
  /// Name of the string table under \StringFileInfo.
  std::string table_name = "041104B0";
  /// Its strings, key and value in UTF-8.
  std::vector<std::pair<std::string, std::string>> strings;
};

/// The options of a VisualBoyAdvance executable of release `file_version`.
PeFileOptions VbaPeOptions(std::string_view file_version,
                           std::string_view original_name = "VisualBoyAdvance.exe");

/// A small PE image: DOS and PE headers, one ".rsrc" section with the version resource.
std::string BuildPeFile(const PeFileOptions& options);

}  // namespace morvane::testing
