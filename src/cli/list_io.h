#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/session.h"
#include "app/text_list_commands.h"
#include "cli/cli.h"
#include "cli/cli_prompter.h"
#include "clt/record_image.h"

namespace morvane::cli {

/// The answers `--long-codes` takes, in the order of the 16-digit question's choices.
inline constexpr const char* kLongCodesWords[] = {"gs", "ar", "raw"};
/// The choice of the 16-digit question a `--long-codes` word gives; nothing for "".
std::optional<std::size_t> LongCodesChoice(const std::string& word);
/// Adds `--long-codes gs|ar|raw` to a subcommand that opens a list; any other word is a usage
/// error naming the flag.
void AddLongCodesOption(CLI::App* sub, std::string& word);
/// When opening failed because the 16-digit question had no answer (prompter.choice_missing),
/// writes the usage error for `subcommand` to context.err and returns true.
bool LongCodesUsageError(CliContext& context, const CliPrompter& prompter,
                         std::string_view subcommand);

/// The usage error of a file whose 16-digit codes nothing tells the family of.
inline constexpr std::string_view kLongCodesMissing =
    "the file holds 16-digit codes and its name proposes no family: give --long-codes gs|ar|raw";

/// Loads `path` into the session as the editor does, the name read as Save reads it
/// (NameRule::kSave): a text or CSV list through the text/CSV open command, any other file
/// through Open (a .cht or .cheats file as the peer's cheat file, any other as a .clt file of
/// VBA-M or either classic layout);
/// `prompter` answers the dialog and the 16-digit question. Messages and errors go to the
/// prompter. True when the list was loaded.
bool LoadListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path);

/// Saves the session's list under `path`, the name read as Save reads it (NameRule::kSave).
/// A text or CSV name is written
/// exactly as named in that layout, with the session's text output options, after the export
/// commands' checks; `layout` and the close-up answer play no part. Any other name is saved
/// as Save As does (kCurrent) or Save as 1.8b (k18b): the record builder with its checks and
/// questions (answered by prompter.answer), ".clt" appended when the name lacks it, and
/// session.doc.file_name is then the name written. In both cases the file is replaced only
/// once complete. A .cht or .cheats name (any case) is written exactly as named as the peer's
/// cheat file. `vbam` writes a .clt in VBA-M's layout instead of `layout`.
/// True when the file was written.
bool SaveListFile(Session& session, CliPrompter& prompter, const std::filesystem::path& path,
                  CltLayout layout, bool vbam = false);

}  // namespace morvane::cli
