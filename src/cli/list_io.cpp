#include "cli/list_io.h"

#include "app/file_commands.h"

namespace morvane::cli {

bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path) {
  prompter.open_file = path;
  return OpenFile(session, prompter);
}

bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout) {
  prompter.save_file = path;
  return layout == CltLayout::k18b ? SaveFileAs18b(session, prompter)
                                   : SaveFileAs(session, prompter);
}

}  // namespace morvane::cli
