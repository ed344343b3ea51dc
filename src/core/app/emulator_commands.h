#pragma once

#include <string_view>

#include "app/session.h"
#include "base/prompter.h"
#include "base/ui_text.h"
#include "emulator/process_system.h"

namespace morvane {

/// The status notice of a read or write that found no emulator running (no box is shown).
inline constexpr std::string_view kEmulatorNotFoundNotice =
    MORVANE_TEXT("morvane", "起動中のVBAが見つかりません");

/// How an emulator command ended.
enum class EmulatorOutcome {
  kDone,         ///< the list was read into the document, or written into the emulator
  kNotFound,     ///< no running emulator matched the table (nothing shown)
  kNotRead,      ///< the emulator's count byte or list could not be read whole, or the count
                 ///< was above 100 (nothing shown, nothing changed)
  kDenied,       ///< the system refused access to the emulator's memory (its message shown)
  kTableError,   ///< VbaAddress.dat could not be created or read, or a field of a record tried
                 ///< is no number (the message shown)
  kRefused,      ///< the record builder refused the list or the user declined (nothing written)
  kWriteFailed,  ///< a memory write failed (its message shown)
  kGone,         ///< the emulator was no longer running when a write was due: nothing more
                 ///< was written (its message shown)
};

/// True when the command found an emulator, whatever happened afterwards.
bool EmulatorWasFound(EmulatorOutcome outcome);

/// ToolOpenVbaCheatClick: LoadEmulatorAddressTable, FindEmulator, then the count byte and the
/// 100 records replace the rows of the document as one undo step. The file name, caption and
/// saved copy stay; nothing is asked.
EmulatorOutcome ReadFromEmulator(Session& session, ProcessSystem& system, Prompter& prompter);

/// ToolSaveVbaCheatClick: LoadEmulatorAddressTable, FindEmulator, the record builder in its
/// emulator mode (which may ask to close up blank rows), then the count byte and all 100
/// records are written into the emulator, each only while the process is still the one found.
EmulatorOutcome WriteToEmulator(Session& session, ProcessSystem& system, Prompter& prompter);

}  // namespace morvane
