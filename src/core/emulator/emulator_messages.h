#pragma once

#include <string_view>

#include "base/ui_text.h"

namespace morvane {

/// Shown when a running emulator was found but the system refuses access to its memory, as
/// Yama's ptrace_scope does for a process that is not the program's child.
inline constexpr std::string_view kEmulatorAccessDeniedMessage = MORVANE_TEXT(
    "morvane",
    "起動中のVBAが見つかりましたが、システムがそのメモリへのアクセスを許可していません。\n"
    "許可するには、管理者として次のコマンドを実行してください。\n"
    "sysctl kernel.yama.ptrace_scope=0");

/// Shown when the emulator found is no longer running when the list is to be written (its
/// process id may name another program by now), so nothing was written.
inline constexpr std::string_view kEmulatorGoneMessage =
    MORVANE_TEXT("morvane", "起動中のVBAが終了したため、書き込みませんでした");

/// Shown when writing the cheat list into the emulator's memory failed.
inline constexpr std::string_view kEmulatorWriteFailedMessage =
    MORVANE_TEXT("morvane", "起動中のVBAのメモリに書き込めませんでした");

}  // namespace morvane
