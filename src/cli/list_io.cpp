#include "cli/list_io.h"

#include <CLI/CLI.hpp>
#include <iterator>
#include <ostream>
#include <string>

#include "app/list_file_kinds.h"
#include "app/open_commands.h"
#include "app/peer_file_commands.h"
#include "app/save_commands.h"

namespace morvane::cli {

namespace {

// What a file named on the command line is: every ending in any case, as Save reads names.
ListFileKind KindOfName(const std::filesystem::path& path) {
  return ListFileKindOfName(path.string(), NameRule::kSave).value_or(ListFileKind::kClt);
}

}  // namespace

std::optional<std::size_t> LongCodesChoice(const std::string& word) {
  for (std::size_t i = 0; i < std::size(kLongCodesWords); ++i) {
    if (word == kLongCodesWords[i]) return i;
  }
  return std::nullopt;
}

void AddLongCodesOption(CLI::App* sub, std::string& word) {
  sub->add_option("--long-codes", word,
                  "What the 16-digit codes of a .cht or .cheats IN are when the file does not say: "
                  "gs (GameShark), ar (Action Replay v3) or raw (encrypted as GameShark); "
                  "default: what the file name proposes")
      ->check(CLI::IsMember({"gs", "ar", "raw"}));
}

bool LongCodesUsageError(CliContext& context, const CliPrompter& prompter,
                         std::string_view subcommand) {
  if (!prompter.choice_missing) return false;
  context.err << "usage: morvane-cli " << subcommand << " ... (see --help): " << kLongCodesMissing
              << '\n';
  return true;
}

bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path) {
  prompter.open_file = path;
  // The text/CSV open command reads a .csv name as CSV and any other as text, and Open reads
  // .cht and .cheats as the peers' files and any other name as a .clt: between them, the kinds
  // Save's rule gives.
  return TextListKindOf(KindOfName(path)) ? OpenTextFile(session, prompter)
                                          : OpenFile(session, prompter);
}

bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout, bool vbam) {
  const ListFileKind kind = KindOfName(path);
  if (const std::optional<TextListKind> text = TextListKindOf(kind)) {
    return ExportTextList(session, prompter, path, *text);
  }
  if (const std::optional<PeerFormat> peer = PeerFormatOf(kind)) {
    return ExportPeerFile(session, prompter, path, *peer);
  }
  prompter.save_file = path;
  if (vbam) return SaveFileAsVbam(session, prompter);
  return layout == CltLayout::k18b ? SaveFileAs18b(session, prompter)
                                   : SaveFileAs(session, prompter);
}

}  // namespace morvane::cli
