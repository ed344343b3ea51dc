#include "cli/list_io.h"

#include <string>

#include "base/ascii.h"

namespace morvane::cli {

std::optional<TextListKind> TextListKindOf(const std::filesystem::path& path) {
  const std::string name = path.string();
  if (EndsWithIgnoringCase(name, ".txt") || EndsWithIgnoringCase(name, ".text")) {
    return TextListKind::kText;
  }
  if (EndsWithIgnoringCase(name, ".csv")) return TextListKind::kCsv;
  return std::nullopt;
}

bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path) {
  prompter.open_file = path;
  // The text/CSV open command reads a name ending in .csv as CSV and every other one as text,
  // which is what TextListKindOf asks for.
  return TextListKindOf(path) ? OpenTextFile(session, prompter) : OpenFile(session, prompter);
}

bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout) {
  if (const std::optional<TextListKind> kind = TextListKindOf(path)) {
    return ExportTextList(session, prompter, path, *kind);
  }
  prompter.save_file = path;
  return layout == CltLayout::k18b ? SaveFileAs18b(session, prompter)
                                   : SaveFileAs(session, prompter);
}

}  // namespace morvane::cli
