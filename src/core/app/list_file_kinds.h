#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Which kind of list a file is: the one table every opener and saver asks. A name tells the
// format; for a .clt name, the file's first bytes and size tell the layout.

/// The kinds of list file the program reads and writes.
enum class ListFileKind {
  kClt,           ///< VBA's .clt in the current layout (8012 bytes); by name alone, any .clt
  kClt18b,        ///< VBA 1.8b's .clt (8412 bytes)
  kVbamClt,       ///< VBA-M's .clt (header version 1, type 1)
  kRetroArchCht,  ///< RetroArch's .cht
  kMgbaCheats,    ///< mGBA's .cheats
  kText,          ///< the text list (.txt, .text)
  kCsv,           ///< the CSV list (.csv)
};

/// Who asks what a name is. They differ on purpose, each as its users expect; the table in
/// list_file_kinds.cpp gives each its own column.
enum class NameRule {
  /// Save, Reopen and morvane-cli's files: every ending below, in any case; any other name is
  /// a .clt (a file opened through "all files").
  kSave,
  /// Open's dialog, a recent entry, `morvane --open`, and Save As under "all files": .cht and
  /// .cheats in any case; any other name is a .clt, whatever its ending.
  kOpen,
  /// The text/CSV open dialog: .csv in any case is CSV; any other name is a text list.
  kTextOpen,
  /// A file dropped on the window: .clt, .cht, .cheats, .txt and .csv in any case; no other
  /// name is taken (.text neither).
  kDrop,
  /// The editor's first argument at start-up: .cht and .cheats in any case, .clt and .txt
  /// only in lower case; no other name is taken.
  kCommandLine,
};

/// The kind `name` is taken as under `rule`; nothing when that rule takes no such name
/// (kDrop and kCommandLine only). A .clt is kClt here: its layout is the file's
/// (CltKindOfContent).
std::optional<ListFileKind> ListFileKindOfName(std::string_view name, NameRule rule);

/// The kind of the ending `name` has among the endings every rule knows (.clt, .cht,
/// .cheats, .txt, .text, .csv; any case); nothing for any other name.
std::optional<ListFileKind> KnownEndingKindOf(std::string_view name);

/// The layout of a .clt by its first bytes (`head`, at least the 12 header bytes to tell
/// VBA-M's) and its size: VBA-M's when the header says version 1, type 1; 1.8b's when the file
/// is exactly 8412 bytes long; else the current layout.
ListFileKind CltKindOfContent(std::string_view head, std::uint64_t size);

/// CltKindOfContent of the file at `path`, so that Save writes a .clt back in its layout;
/// what cannot be read counts as no header and no size (the current layout).
ListFileKind CltKindOfFile(const std::filesystem::path& path);

/// True for the three layouts of a .clt.
constexpr bool IsCltKind(ListFileKind kind) {
  return kind == ListFileKind::kClt || kind == ListFileKind::kClt18b ||
         kind == ListFileKind::kVbamClt;
}

/// The ending a file of `kind` is given: ".clt", ".cht", ".cheats", ".txt" or ".csv".
std::string_view EndingOf(ListFileKind kind);

/// `name` with EndingOf(kind) appended, unless it already ends in it (any case).
std::string NameWithEnding(std::string name, ListFileKind kind);

}  // namespace morvane
