// Feeds arbitrary bytes to the readers of config.cfg and LatelyFiles.dat, applies what they
// read as start-up does, writes the files back and checks that reading them again gives the
// same settings and recent files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/config_files.h"
#include "app/recent_files.h"
#include "app/settings.h"
#include "fuzz_support.h"

using morvane_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const ConfigFile config = ParseConfigFile(bytes);
  Check(config.grid_height_offset >= -kMaxGridHeightOffset &&
        config.grid_height_offset <= kMaxGridHeightOffset);
  Settings settings;
  ApplyFlagString(settings, config.flag_line);
  settings.assigned_folder = config.assigned_folder;
  settings.grid_height_offset = config.grid_height_offset;
  // A folder with a line break cannot be written as one line; start-up never assigns one.
  if (settings.assigned_folder.find_first_of("\r\n") == std::string::npos) {
    const ConfigFile again = ParseConfigFile(FormatConfigFile(settings));
    Settings reread;
    ApplyFlagString(reread, again.flag_line);
    reread.assigned_folder = again.assigned_folder;
    reread.grid_height_offset = again.grid_height_offset;
    Check(reread == settings);
  }

  const RecentFiles recent = ParseRecentFiles(bytes);
  Check(ParseRecentFiles(FormatRecentFiles(recent)) == recent);
  return 0;
}
