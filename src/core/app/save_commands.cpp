#include "app/save_commands.h"

#include <optional>
#include <string>
#include <system_error>

#include "app/dialog_folders.h"
#include "app/list_file_kinds.h"
#include "app/peer_file_commands.h"
#include "app/recent_files.h"
#include "app/record_image_command.h"
#include "app/text_list_commands.h"
#include "base/file_io.h"
#include "clt/record_image.h"
#include "interop/vbam_clt.h"

namespace morvane {

namespace {

// Writes the list as a cheat list of `kind`, a .clt layout: VBA-M's (the image's records
// with each row's whole comment), 1.8b's, or the current one. Shows the system's error text
// on failure.
bool WriteCltFile(const RecordImage& image, const Session& session, Prompter& prompter,
                  const std::filesystem::path& path, ListFileKind kind) {
  const std::string bytes =
      kind == ListFileKind::kVbamClt
          ? EncodeVbamList(image, session.doc.list)
          : EncodeImage(image,
                        kind == ListFileKind::kClt18b ? CltLayout::k18b : CltLayout::kCurrent);
  if (std::error_code error = WriteFileAtomically(path, bytes)) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

// Writes the list as a text or CSV list under the name it is saved as, after the refusals
// Save gives such a name.
bool WriteTextListAsSaved(Session& session, Prompter& prompter, const std::string& name,
                          TextListKind kind) {
  const TextOutputCommand command = kind == TextListKind::kText ? TextOutputCommand::kSaveTextName
                                                                : TextOutputCommand::kSaveCsvName;
  return !RefuseTextOutput(session, prompter, command) &&
         WriteTextListFile(session, prompter, name, kind);
}

// Save As writing `clt_kind` (kClt, kClt18b or kVbamClt) unless its dialog asks otherwise.
bool SaveAsKindThroughDialog(Session& session, Prompter& prompter, ListFileKind clt_kind) {
  SetDialogFolders(session);
  const std::optional<RecordImage> image =
      BuildRecordImage(session.doc, prompter, BuildMode::kFile);
  if (!image) return false;
  bool saved = false;
  // The 1.8b command keeps its own dialog; the others offer every format written.
  std::size_t filter = 0;
  FileDialogRequest dialog{std::string(kCltDialogFilter), session.dialog_folder};
  dialog.initial_file = session.doc.file_name;
  if (clt_kind != ListFileKind::kClt18b) {
    dialog.filter = std::string(kSaveAsDialogFilter);
    if (clt_kind == ListFileKind::kVbamClt) filter = static_cast<std::size_t>(SaveAsFilter::kVbam);
    dialog.chosen_filter = &filter;
  }
  if (std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(dialog)) {
    const ListFileKind kind = SaveAsKindOf(filter, chosen->string(), clt_kind);
    // A name with a known ending is kept as typed (".text" stays).
    const std::string name = KnownEndingKindOf(chosen->string())
                                 ? chosen->string()
                                 : NameWithEnding(chosen->string(), kind);
    bool written = false;
    if (const std::optional<PeerFormat> peer = PeerFormatOf(kind)) {
      written = ExportPeerFileOfferingRewrite(session, prompter, name, *peer);
    } else if (const std::optional<TextListKind> text = TextListKindOf(kind)) {
      written = WriteTextListAsSaved(session, prompter, name, *text);
    } else {
      written = WriteCltFile(*image, session, prompter, name, kind);
    }
    if (!written) return false;
    session.doc.file_name = name;
    UpdateRecentFiles(session.recent, name);
    TakeSavedCopy(session.doc);
    saved = true;
  }
  ShowFileNameInCaption(session.doc);
  return saved;
}

}  // namespace

ListFileKind SaveAsKindOf(std::size_t filter, std::string_view name, ListFileKind clt_kind) {
  ListFileKind filter_kind = clt_kind;
  switch (static_cast<SaveAsFilter>(filter)) {
    case SaveAsFilter::kVbam:
      filter_kind = ListFileKind::kVbamClt;
      break;
    case SaveAsFilter::kRetroArchCht:
      filter_kind = ListFileKind::kRetroArchCht;
      break;
    case SaveAsFilter::kMgbaCheats:
      filter_kind = ListFileKind::kMgbaCheats;
      break;
    case SaveAsFilter::kClt:
    case SaveAsFilter::kAllFiles:
      break;
  }
  const std::optional<ListFileKind> named = KnownEndingKindOf(name);
  if (!named) return filter_kind;
  // A .clt name keeps the layout of a .clt filter; under another filter, the command's.
  if (*named == ListFileKind::kClt) return IsCltKind(filter_kind) ? filter_kind : clt_kind;
  return *named;
}

bool AskToSave(Session& session, Prompter& prompter) {
  if (!IsModified(session.doc)) return true;
  switch (prompter.AskYesNoCancel(kModifiedQuestion)) {
    case Answer::kYes:
      return SaveFileAs(session, prompter);
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

bool SaveFile(Session& session, Prompter& prompter) {
  const std::string name = session.doc.file_name;
  if (name.empty()) return SaveFileAs(session, prompter);

  const ListFileKind kind = ListFileKindOfName(name, NameRule::kSave).value_or(ListFileKind::kClt);
  if (const std::optional<TextListKind> text = TextListKindOf(kind)) {
    // The two names word the all-options-off refusal differently.
    const TextOutputCommand command = *text == TextListKind::kText
                                          ? TextOutputCommand::kSaveTextName
                                          : TextOutputCommand::kSaveCsvName;
    if (RefuseTextOutput(session, prompter, command)) return false;
    if (!WriteTextListFile(session, prompter, name, *text)) return false;
  } else if (const std::optional<PeerFormat> peer = PeerFormatOf(kind)) {
    if (!ExportPeerFileOfferingRewrite(session, prompter, name, *peer)) return false;
  } else {
    // Any other name (.clt, or a file opened through "all files") is written as a cheat
    // list, in the layout the existing file has.
    const std::optional<RecordImage> image =
        BuildRecordImage(session.doc, prompter, BuildMode::kFile);
    if (!image) return false;
    if (!WriteCltFile(*image, session, prompter, name, CltKindOfFile(name))) return false;
  }
  TakeSavedCopy(session.doc);
  return true;
}

bool SaveFileAs(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, ListFileKind::kClt);
}

bool SaveFileAsVbam(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, ListFileKind::kVbamClt);
}

bool SaveFileAs18b(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, ListFileKind::kClt18b);
}

bool ConfirmClose(Session& session, Prompter& prompter) {
  // The close asks exactly as any other command that would drop the list.
  return AskToSave(session, prompter);
}

}  // namespace morvane
