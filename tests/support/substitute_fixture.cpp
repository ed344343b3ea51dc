/*
 * Starts the substitute emulator for tests. It also makes executable names unique to each process
 * and builds VbaAddress.dat records. StartSubstitute writes the PE file and one file per byte
 * block into the folder, and turns them into command-line arguments.
 */
#include "support/substitute_fixture.h"

#include <unistd.h>

#include <atomic>

#include "support/test_files.h"

namespace morvane::testing {

std::string UniqueEmulatorName() {
  // The pid keeps concurrent test processes apart, and the atomic counter keeps calls within one
  // process apart. The third call in pid 4242 gives "VisualBoyAdvance test 4242-3.exe".
  static std::atomic<int> counter = 0;
  return "VisualBoyAdvance test " + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
         ".exe";
}

std::string AddressRecordLines(const std::string& name, const std::string& version,
                               const std::string& version_address, const std::string& count_address,
                               const std::string& list_address, const std::string& access_kind) {
  return name + "\r\n" + version + "\r\n" + version_address + "\r\n" + count_address + "\r\n" +
         list_address + "\r\n" + access_kind + "\r\n";
}

std::unique_ptr<SubstituteProcess> StartSubstitute(const std::filesystem::path& folder,
                                                   const SubstituteSetup& setup) {
  const std::filesystem::path exe = folder / setup.exe_name;
  WriteBytes(exe, BuildPeFile(setup.pe));
  std::vector<std::string> arguments{"--no-window", "--pe", exe.string()};
  for (std::size_t i = 0; i < setup.bytes.size(); ++i) {
    const std::filesystem::path file = folder / ("bytes-" + std::to_string(i) + ".bin");
    WriteBytes(file, setup.bytes[i].second);
    char address[32];
    std::snprintf(address, sizeof address, "%llx",
                  static_cast<unsigned long long>(setup.bytes[i].first));
    arguments.insert(arguments.end(), {"--put", address, file.string()});
  }
  // Extra arguments come last, after the PE and --put arguments.
  arguments.insert(arguments.end(), setup.extra_arguments.begin(), setup.extra_arguments.end());
  return std::make_unique<SubstituteProcess>(arguments);
}

}  // namespace morvane::testing
