/*
 * Reads RetroArch .cht and mGBA .cheats files into the session's document and writes its list out
 * in those formats. Import reads the file within a bound and parses it by format. It asks the
 * 16-digit code family only when the rows need one, then finishes the rows and loads them,
 * reporting how many were cut. Both exports share one routine that refuses empty lists and
 * unfilled placeholders, handles a mix of long-code families for .cht, and writes atomically. Only
 * the editor's export passes the document, so only it may rewrite the list.
 */
#include "app/peer_file_commands.h"

#include <system_error>

#include "app/io_error_text.h"
#include "base/ascii.h"
#include "base/bounded_read.h"
#include "base/file_io.h"
#include "base/ui_text.h"
#include "clt/record_builder.h"
#include "codes/code_doctor.h"
#include "interop/cht_family_mix.h"
#include "interop/mgba_cheats.h"
#include "interop/peer_codes.h"
#include "interop/retroarch_cht.h"
#include "model/classify.h"
#include "model/list_messages.h"
#include "textio/imported_rows.h"

namespace morvane {

namespace {

// Same order as LongCodeChoices, so the index the prompter returns picks the family directly; a
// new answer must be added to both.
constexpr LongCodeFamily kChoiceFamilies[] = {
    LongCodeFamily::kGameShark, LongCodeFamily::kActionReplay3, LongCodeFamily::kRawToGameShark};

// The default answer: the index of the family the file name proposes, or nothing when it proposes
// none or one not offered here.
std::optional<std::size_t> ChoiceOf(std::optional<LongCodeFamily> family) {
  for (std::size_t i = 0; i < std::size(kChoiceFamilies); ++i) {
    if (family == kChoiceFamilies[i]) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PeerFormat> PeerFormatOf(ListFileKind kind) {
  if (kind == ListFileKind::kRetroArchCht) return PeerFormat::kRetroArchCht;
  if (kind == ListFileKind::kMgbaCheats) return PeerFormat::kMgbaCheats;
  return std::nullopt;
}

std::vector<UiText> LongCodeChoices() {
  return {"GameShark", "Action Replay v3",
          MORVANE_TEXT("morvane", "暗号化前のコード（GameSharkに暗号化）")};
}

UiText RowsCutMessage(std::size_t cut) {
  return UiText(
      MORVANE_TEXT("morvane", "コードが100個を超えているため、%1個のコードを読み込みませんでした"),
      {UiText::Verbatim(std::to_string(cut))});
}

UiText RowsSkippedMessage(std::size_t skipped) {
  return UiText(
      MORVANE_TEXT("morvane", "%1個のコードはこの形式で書き出せないため、書き出しませんでした"),
      {UiText::Verbatim(std::to_string(skipped))});
}

ReadOutcome ImportPeerFile(Session& session, Prompter& prompter, const std::filesystem::path& path,
                           PeerFormat format) {
  const FileBytes file = ReadBoundedFile(path);
  if (file.error) {
    ShowReadError(prompter, file.error);
    return ReadOutcome::kUnreadable;
  }
  // The mGBA reader's rows are wrapped so both branches share one type; only the .cht reader can
  // yield nothing.
  const std::optional<PeerRows> rows = format == PeerFormat::kRetroArchCht
                                           ? ReadRetroArchCht(file.bytes)
                                           : std::optional(ReadMgbaCheats(file.bytes));
  if (!rows || rows->empty()) {
    prompter.Message(kNoCheatMessage);
    return ReadOutcome::kRefused;
  }
  // GameShark stands when the rows leave no 16-digit code in doubt.
  LongCodeFamily family = LongCodeFamily::kGameShark;
  if (NeedsLongCodeFamily(*rows)) {
    const std::optional<std::size_t> choice =
        prompter.Choose(kLongCodeQuestion, LongCodeChoices(),
                        ChoiceOf(ProposedLongCodeFamily(path.filename().string())));
    // A cancel, or an index past the three choices, refuses the file and leaves the list
    // unchanged.
    if (!choice || *choice >= std::size(kChoiceFamilies)) return ReadOutcome::kRefused;
    family = kChoiceFamilies[*choice];
  }
  const PeerImport import = FinishPeerRows(*rows, family);
  if (import.cut > 0) prompter.Message(RowsCutMessage(import.cut));
  LoadImportedRows(session.doc, import.rows);
  return ReadOutcome::kTaken;
}

namespace {

// Both exports; `rewritable` is the session's document when the list may be rewritten for
// RetroArch (the editor's export), null when the mix is only said.
bool Export(const Session& session, Document* rewritable, Prompter& prompter,
            const std::filesystem::path& path, PeerFormat format) {
  const CheatList& list = session.doc.list;
  if (list.code_count() == 0) {
    prompter.Message(kNoCodeMessage);
    return false;
  }
  // Placeholders the user has not filled in are refused as Save refuses them.
  std::vector<int> invalid;
  // Rows run from 1 to kMaxRows; only rows in use are checked.
  for (int r = 1; r <= kMaxRows; ++r) {
    if (list.InUse(r) && ClassifyCode(list.Row(r).code) == kLabelInvalid) invalid.push_back(r);
  }
  if (!invalid.empty()) {
    prompter.Message(InvalidRowsMessage(invalid));
    return false;
  }
  // Only .cht cares about the mix; a .cheats export never reports it.
  bool mixed = format == PeerFormat::kRetroArchCht && MixesLongCodeFamilies(list, false);
  if (mixed && rewritable != nullptr) {
    // Asked only when the rewrite would change something, tried on a copy of the list.
    Document trial;
    // The trial copy lets the rewrite count be found without touching the document or its undo
    // history.
    trial.list = list;
    if (RewriteLaterLongCodesAsCodeBreaker(trial) > 0) {
      const Answer answer = prompter.AskYesNo(
          UiText("%1\n%2", {UiText(kMixedLongCodesMessage), UiText(kCodeBreakerRewriteQuestion)}));
      if (answer == Answer::kYes) RewriteLaterLongCodesAsCodeBreaker(*rewritable);
      // Once the question has been asked, the message is not repeated before writing, whatever the
      // answer.
      mixed = false;  // said with the question
    }
  }
  // `list` refers to session.doc.list, so after a Yes the rewritten codes are the ones written.
  const PeerFile file =
      format == PeerFormat::kRetroArchCht ? WriteRetroArchCht(list) : WriteMgbaCheats(list);
  // Empty bytes mean every entry was skipped for having no form in this format.
  if (file.bytes.empty()) {
    prompter.Message(kNothingToWriteMessage);
    return false;
  }
  if (file.skipped > 0) prompter.Message(RowsSkippedMessage(file.skipped));
  if (mixed) prompter.Message(kMixedLongCodesMessage);
  if (std::error_code error = WriteFileAtomically(path, file.bytes)) {
    prompter.ErrorBox(ErrorText(error, path));
    return false;
  }
  return true;
}

}  // namespace

bool ExportPeerFile(const Session& session, Prompter& prompter, const std::filesystem::path& path,
                    PeerFormat format) {
  // Null: a mix is only reported, and the session stays unchanged.
  return Export(session, nullptr, prompter, path, format);
}

bool ExportPeerFileOfferingRewrite(Session& session, Prompter& prompter,
                                   const std::filesystem::path& path, PeerFormat format) {
  return Export(session, &session.doc, prompter, path, format);
}

}  // namespace morvane
