#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cheat_list.h"
#include "textio/imported_rows.h"

namespace morvane {

// What the RetroArch and mGBA cheat files share on the way in: how a code value is cut into
// the grid's codes, and the 16-digit codes whose family the file itself may not tell.

/// What a 16-digit code of a peer's file is: GameShark or Action Replay v3 as they stand, or
/// raw codes the program encrypts (with VbaToGs or VbaToAr3).
enum class LongCodeFamily { kGameShark, kActionReplay3, kRawToGameShark, kRawToActionReplay3 };

/// One code of a cheat, cut out of the file's code value.
struct PeerCode {
  /// The grid's form for codes of 8 + 4 characters ("XXXXXXXX YYYY") and raw codes (a part
  /// holding ":", as it stands); a part that pairs with nothing as it stands; for a 16-digit
  /// code its 16 characters without separator.
  std::string text;
  bool long_code = false;  ///< a 16-digit code: the family decides its form
  std::string as_written;  ///< a 16-digit code as the file wrote it, separator included
};

/// Cuts a code value at "+" and blanks into parts and pairs them by their lengths, whatever
/// the characters are: 8 then 4, or a single 12, is a CodeBreaker code; 8 then 8, or a single
/// 16, a 16-digit code; a part holding ":" is a raw code; any other part is a code of its own
/// as it stands (a typo or a placeholder such as "N/A"). Letters keep their case.
std::vector<PeerCode> SplitPeerCodes(std::string_view value);

/// A row read from a peer's file before the 16-digit family is settled.
struct PeerRow {
  bool enabled = true;
  PeerCode code;
  std::string comment;                   ///< code page 932, cut as record comments are
  std::optional<LongCodeFamily> family;  ///< what the file says of its 16-digit codes
};

/// Everything read from a peer's file, in file order. The grid takes 100 rows, so only the
/// first 100 are kept; of the rest the import needs only how many there were and whether one
/// leaves its 16-digit family untold. A file of a million codes so costs what a full list does.
class PeerRows {
 public:
  /// Adds the file's next row.
  void Add(PeerRow row);
  /// The file's first rows, at most 100.
  const std::vector<PeerRow>& kept() const { return kept_; }
  /// Every row the file gave, kept or not.
  std::size_t size() const { return kept_.size() + dropped_; }
  /// True when the file gave no row.
  bool empty() const { return size() == 0; }
  /// True when a row past the kept ones is a 16-digit code whose family the file does not tell.
  bool dropped_family_untold() const { return dropped_family_untold_; }

 private:
  std::vector<PeerRow> kept_;
  std::size_t dropped_ = 0;
  bool dropped_family_untold_ = false;
};

/// True when some 16-digit code's family is not told by the file, so the user must say it
/// (also when the code is one of the rows the grid has no room for).
bool NeedsLongCodeFamily(const PeerRows& rows);

/// The family the file's name proposes: "(Gameshark)" (any case) GameShark, "(Action Replay)"
/// Action Replay v3; nothing otherwise.
std::optional<LongCodeFamily> ProposedLongCodeFamily(std::string_view file_name);

/// The rows the grid gets, and how many the grid had no room for.
struct PeerImport {
  ImportedRows rows;    ///< at most 100 entries
  std::size_t cut = 0;  ///< rows past the 100th, left out
};

/// Turns the rows into grid rows: a 16-digit code takes the form of its family (the file's,
/// else `answer`): GameShark "XXXXXXXXYYYYYYYY", Action Replay v3 "XXXXXXXX YYYYYYYY", raw
/// codes encrypted; a raw code that does not encrypt (a placeholder) stays as written.
PeerImport FinishPeerRows(const PeerRows& rows, LongCodeFamily answer);

}  // namespace morvane
