#include "app/save_commands.h"

#include <optional>
#include <string>
#include <system_error>

#include "app/cheat_file_open.h"
#include "app/dialog_folders.h"
#include "app/peer_file_commands.h"
#include "app/recent_files.h"
#include "app/record_image_command.h"
#include "app/text_list_commands.h"
#include "base/ascii.h"
#include "base/file_io.h"
#include "clt/record_image.h"
#include "interop/vbam_clt.h"

namespace morvane {

namespace {

// Writes the record image to `path` in `layout`; shows the system's error text on failure.
bool WriteImage(const RecordImage& image, Prompter& prompter, const std::filesystem::path& path,
                CltLayout layout) {
  if (std::error_code error = WriteFileAtomically(path, EncodeImage(image, layout))) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

// Writes the list in VBA-M's layout: the image's records with each row's whole comment.
bool WriteVbamList(const RecordImage& image, const Session& session, Prompter& prompter,
                   const std::filesystem::path& path) {
  if (std::error_code error = WriteFileAtomically(path, EncodeVbamList(image, session.doc.list))) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

// What a Save As writes.
enum class SaveAsKind { kClt, kClt18b, kVbam, kRetroArchCht, kMgbaCheats };

// What a Save As dialog's answer asks for: the filter in use, and under "all
// files" the name's ending.
SaveAsKind KindOfFilter(std::size_t filter, const std::string& name, SaveAsKind clt_kind) {
  switch (static_cast<SaveAsFilter>(filter)) {
    case SaveAsFilter::kVbam:
      return SaveAsKind::kVbam;
    case SaveAsFilter::kRetroArchCht:
      return SaveAsKind::kRetroArchCht;
    case SaveAsFilter::kMgbaCheats:
      return SaveAsKind::kMgbaCheats;
    case SaveAsFilter::kAllFiles:
      if (const std::optional<PeerFormat> peer = PeerFormatOf(name)) {
        return *peer == PeerFormat::kRetroArchCht ? SaveAsKind::kRetroArchCht
                                                  : SaveAsKind::kMgbaCheats;
      }
      return clt_kind;
    case SaveAsFilter::kClt:
      break;
  }
  return clt_kind;
}

bool SaveAsKindThroughDialog(Session& session, Prompter& prompter, SaveAsKind clt_kind) {
  SetDialogFolders(session);
  const std::optional<RecordImage> image =
      BuildRecordImage(session.doc, prompter, BuildMode::kFile);
  if (!image) return false;
  bool saved = false;
  // The 1.8b command keeps its own dialog; the others offer every format written.
  std::size_t filter = 0;
  FileDialogRequest dialog{std::string(kCltDialogFilter), session.dialog_folder};
  if (clt_kind != SaveAsKind::kClt18b) {
    dialog.filter = std::string(kSaveAsDialogFilter);
    if (clt_kind == SaveAsKind::kVbam) filter = static_cast<std::size_t>(SaveAsFilter::kVbam);
    dialog.chosen_filter = &filter;
  }
  if (std::optional<std::filesystem::path> chosen = prompter.ChooseSaveFile(dialog)) {
    std::string name = chosen->string();
    const SaveAsKind kind = KindOfFilter(filter, name, clt_kind);
    bool written = false;
    if (kind == SaveAsKind::kRetroArchCht || kind == SaveAsKind::kMgbaCheats) {
      const PeerFormat format =
          kind == SaveAsKind::kRetroArchCht ? PeerFormat::kRetroArchCht : PeerFormat::kMgbaCheats;
      const std::string_view ending = format == PeerFormat::kRetroArchCht ? ".cht" : ".cheats";
      if (!EndsWithIgnoringCase(name, ending)) name += ending;
      written = ExportPeerFile(session, prompter, name, format);
    } else {
      if (!EndsWithIgnoringCase(name, ".clt")) name += ".clt";
      written =
          kind == SaveAsKind::kVbam
              ? WriteVbamList(*image, session, prompter, name)
              : WriteImage(*image, prompter, name,
                           kind == SaveAsKind::kClt18b ? CltLayout::k18b : CltLayout::kCurrent);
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

  const bool text = EndsWithIgnoringCase(name, ".txt") || EndsWithIgnoringCase(name, ".text");
  const bool csv = EndsWithIgnoringCase(name, ".csv");
  if (text || csv) {
    // The two names word the all-options-off refusal differently.
    const TextOutputCommand command =
        text ? TextOutputCommand::kSaveTextName : TextOutputCommand::kSaveCsvName;
    if (RefuseTextOutput(session, prompter, command)) return false;
    if (!WriteTextListFile(session, prompter, name,
                           text ? TextListKind::kText : TextListKind::kCsv)) {
      return false;
    }
  } else if (const std::optional<PeerFormat> peer = PeerFormatOf(name)) {
    if (!ExportPeerFile(session, prompter, name, *peer)) return false;
  } else {
    // Any other name (.clt, or a file opened through "all files") is written as a cheat
    // list, in the layout the existing file has.
    const std::optional<RecordImage> image =
        BuildRecordImage(session.doc, prompter, BuildMode::kFile);
    if (!image) return false;
    if (IsVbamListFile(name)) {
      if (!WriteVbamList(*image, session, prompter, name)) return false;
    } else {
      std::error_code ec;
      const bool was_18b = std::filesystem::file_size(name, ec) == kCltFileSize18b && !ec;
      if (!WriteImage(*image, prompter, name, was_18b ? CltLayout::k18b : CltLayout::kCurrent)) {
        return false;
      }
    }
  }
  TakeSavedCopy(session.doc);
  return true;
}

bool SaveFileAs(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kClt);
}

bool SaveFileAsVbam(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kVbam);
}

bool SaveFileAs18b(Session& session, Prompter& prompter) {
  return SaveAsKindThroughDialog(session, prompter, SaveAsKind::kClt18b);
}

bool ConfirmClose(Session& session, Prompter& prompter) {
  // The close asks exactly as any other command that would drop the list.
  return AskToSave(session, prompter);
}

}  // namespace morvane
