/*
 * Runs the emulator read and write commands. Both begin with LocateEmulatorList, which loads
 * VbaAddress.dat, finds a matching running process and takes the list's place from the matched
 * record, showing any message itself. A read then replaces the document's rows with what the
 * emulator holds; a write builds the record image from the document and writes it into the
 * process, turning the write result into an outcome.
 */
#include "app/emulator_commands.h"

#include <optional>
#include <string>
#include <system_error>

#include "app/io_error_text.h"
#include "app/record_image_command.h"
#include "base/ui_text.h"
#include "emulator/emulator_finder.h"
#include "emulator/emulator_list.h"
#include "emulator/emulator_messages.h"

namespace morvane {

namespace {

// The emulator and where its list is, or how the search ended (its message shown).
struct Located {
  // The default lets the not-found branch return the struct unchanged, with nothing shown.
  EmulatorOutcome outcome = EmulatorOutcome::kNotFound;
  int pid = 0;
  ProcessIdentity identity;
  EmulatorListPlace place;
};

Located LocateEmulatorList(Session& session, ProcessSystem& system, Prompter& prompter) {
  Located located;
  if (const std::error_code error =
          LoadEmulatorAddressTable(session.emulator_table, session.program_folder)) {
    ShowReadError(prompter, error);
    located.outcome = EmulatorOutcome::kTableError;
    return located;
  }
  const EmulatorMatch match = FindEmulator(session.emulator_table, system);
  switch (match.status) {
    case FindStatus::kFound:
      break;
    case FindStatus::kNotFound:
      return located;
    case FindStatus::kDenied:
      prompter.Message(kEmulatorAccessDeniedMessage);
      located.outcome = EmulatorOutcome::kDenied;
      return located;
    case FindStatus::kBadNumber:
      prompter.Message(match.message);
      located.outcome = EmulatorOutcome::kTableError;
      return located;
  }
  // ListPlaceOf reports into this text; it is shown only when no place comes back.
  UiText message = "";
  const std::optional<EmulatorListPlace> place =
      ListPlaceOf(session.emulator_table.records[match.record], message);
  if (!place) {
    prompter.Message(message);
    located.outcome = EmulatorOutcome::kTableError;
    return located;
  }
  // pid, identity and place are set only here, so callers use them only after kDone.
  located.outcome = EmulatorOutcome::kDone;
  located.pid = match.pid;
  located.identity = match.identity;
  located.place = *place;
  return located;
}

}  // namespace

bool EmulatorWasFound(EmulatorOutcome outcome) {
  // False only for kNotFound, kDenied and kTableError, the outcomes that end before the list is
  // located.
  return outcome == EmulatorOutcome::kDone || outcome == EmulatorOutcome::kNotRead ||
         outcome == EmulatorOutcome::kRefused || outcome == EmulatorOutcome::kWriteFailed ||
         outcome == EmulatorOutcome::kGone;
}

EmulatorOutcome ReadFromEmulator(Session& session, ProcessSystem& system, Prompter& prompter) {
  const Located located = LocateEmulatorList(session, system, prompter);
  if (located.outcome != EmulatorOutcome::kDone) return located.outcome;
  const std::optional<std::vector<CheatRow>> rows =
      ReadEmulatorList(system, located.pid, located.place);
  if (!rows) return EmulatorOutcome::kNotRead;
  Document& doc = session.doc;
  // An undo step is recorded before and after the assignment so the whole replacement undoes as
  // one step.
  RecordUndoStep(doc);
  doc.list.AssignEntries(*rows);
  RecordUndoStep(doc);
  return EmulatorOutcome::kDone;
}

EmulatorOutcome WriteToEmulator(Session& session, ProcessSystem& system, Prompter& prompter) {
  const Located located = LocateEmulatorList(session, system, prompter);
  if (located.outcome != EmulatorOutcome::kDone) return located.outcome;
  const std::optional<RecordImage> image =
      BuildRecordImage(session.doc, prompter, BuildMode::kEmulator);
  // The builder refused or the user declined; nothing has been written and no message is shown
  // here.
  if (!image) return EmulatorOutcome::kRefused;
  // The identity lets the writer check that the process is still the one found before each write.
  switch (WriteEmulatorList(system, located.pid, located.identity, located.place, *image)) {
    case ListWrite::kWritten:
      return EmulatorOutcome::kDone;
    case ListWrite::kFailed:
      prompter.Message(kEmulatorWriteFailedMessage);
      return EmulatorOutcome::kWriteFailed;
    case ListWrite::kGone:
      prompter.Message(kEmulatorGoneMessage);
      return EmulatorOutcome::kGone;
  }
  // Reached only for a result outside the three cases, which counts as a failed write.
  return EmulatorOutcome::kWriteFailed;
}

}  // namespace morvane
