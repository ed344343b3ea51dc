#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/list_file_kinds.h"
#include "app/read_outcome.h"
#include "app/session.h"
#include "base/prompter.h"
#include "base/ui_text.h"

namespace morvane {

// The cheat files of the other emulators Linux users run: RetroArch's .cht and mGBA's .cheats.

/// The two peers' cheat files.
enum class PeerFormat { kRetroArchCht, kMgbaCheats };

/// The peer's format of a list file kind; nothing for the other kinds.
std::optional<PeerFormat> PeerFormatOf(ListFileKind kind);

/// The question of the 16-digit codes, asked once per file.
inline constexpr std::string_view kLongCodeQuestion =
    MORVANE_TEXT("morvane", "16桁のコードの種類を選んでください");
/// Its answers, in the order of LongCodeChoices: GameShark, Action Replay v3, raw codes to
/// encrypt as GameShark.
std::vector<UiText> LongCodeChoices();
/// A peer's file that holds no cheat.
inline constexpr std::string_view kNoCheatMessage =
    MORVANE_TEXT("morvane", "チートが含まれていません");
/// A peer's file of which no entry has a form (every one skipped).
inline constexpr std::string_view kNothingToWriteMessage =
    MORVANE_TEXT("morvane", "書き出せるコードがありません");
/// A .cht export of a list holding both GameShark and Action Replay v3 codes (said before
/// writing; the file is written all the same).
inline constexpr std::string_view kMixedLongCodesMessage =
    MORVANE_TEXT("morvane",
                 "GameShark と Action Replay v3 のコードが混ざっています。RetroArch "
                 "では後の種類が正しく動きません");
/// The editor's offer after kMixedLongCodesMessage, before a .cht export.
inline constexpr std::string_view kCodeBreakerRewriteQuestion =
    MORVANE_TEXT("morvane",
                 "後の種類のコードのうち RAM への 8・16 ビットの書き込みを CodeBreaker "
                 "のコードに書き換えてから書き出しますか？（元に戻すで戻せます）");
/// `cut` rows of a file did not fit the grid's 100 rows.
UiText RowsCutMessage(std::size_t cut);
/// `skipped` entries have no form in the file written.
UiText RowsSkippedMessage(std::size_t skipped);

/// Reads a .cht or .cheats file into the document: asks kLongCodeQuestion when the file does
/// not tell the family of its 16-digit codes (proposing the one the file name tells), says how
/// many rows past the 100th were left out, and loads the rest as an import does. A file that
/// cannot be read shows the error box; one with no cheat shows kNoCheatMessage and is refused,
/// as Cancel is; the list is then unchanged. The current file name and the caption are the
/// caller's.
ReadOutcome ImportPeerFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                           PeerFormat format);

/// Writes the list to `path`, exactly as named, as a .cht or .cheats file. Refused as the
/// record builder refuses with kNoCodeMessage and the invalid rows' message; says how many
/// entries have no form there; with none left, shows kNothingToWriteMessage and writes
/// nothing. A .cht export of a list mixing GameShark and Action Replay v3 codes says
/// kMixedLongCodesMessage and writes on. Changes nothing in the session. True when written.
bool ExportPeerFile(const Session& session, Prompter& prompter, const std::filesystem::path& path,
                    PeerFormat format);

/// ExportPeerFile as the editor runs it, which may change the list first: where a .cht export
/// of a list mixing GameShark and Action Replay v3 codes finds later-family codes that can be
/// carried over as CodeBreaker codes (RewriteLaterLongCodesAsCodeBreaker), it asks
/// kMixedLongCodesMessage with kCodeBreakerRewriteQuestion instead of only saying it; Yes
/// rewrites them in the list (one undo step) before writing, No writes the list as it is.
bool ExportPeerFileOfferingRewrite(Session& session, Prompter& prompter,
                                   const std::filesystem::path& path, PeerFormat format);

}  // namespace morvane
