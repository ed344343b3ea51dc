#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "substitute/pe_builder.h"
#include "substitute/substitute_process.h"

namespace morvane::testing {

/// An "OriginalFileName" for a substitute that no other process carries, so that tests running
/// side by side (or a real emulator) are never taken for each other. It does not begin with
/// "VisualBoyAdvance.exe", so the built-in releases never match it either.
std::string UniqueEmulatorName();

/// One record of VbaAddress.dat: six lines, each ended by CR LF.
std::string AddressRecordLines(const std::string& name, const std::string& version,
                               const std::string& version_address, const std::string& count_address,
                               const std::string& list_address, const std::string& access_kind);

/// How to start the substitute emulator.
struct SubstituteSetup {
  PeFileOptions pe;                               ///< its executable's version resource
  std::string exe_name = "VisualBoyAdvance.exe";  ///< the PE file's name
  /// Bytes placed at fixed addresses.
  std::vector<std::pair<std::uint64_t, std::string>> bytes;
  std::vector<std::string> extra_arguments;  ///< given after the others
};

/// Writes the PE file and the byte files into `folder` and starts the substitute without a
/// window; ready() says whether it runs.
std::unique_ptr<SubstituteProcess> StartSubstitute(const std::filesystem::path& folder,
                                                   const SubstituteSetup& setup);

}  // namespace morvane::testing
