#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui_text.h"
#include "clt/record_image.h"
#include "interop/vbam_operations.h"
#include "model/cheat_list.h"

namespace morvane {

// VBA-M writes its cheat lists with a header of version 1, type 1 and the cheat count N,
// followed by exactly N records of 84 bytes: the 1.8b record, whose extra field holds the
// line's raw address word, whose second word is the operation VBA-M runs, and whose comment
// is UTF-8 (cut by VBA-M after 31 bytes, maybe inside a character).

inline constexpr std::int32_t kVbamListType = 1;       ///< the second header word of VBA-M lists
inline constexpr std::size_t kGameBoyRecordSize = 64;  ///< VBA-M's Game Boy (GB/GBC) records
inline constexpr std::size_t kVbamCommentBytes = 31;   ///< UTF-8 bytes VBA-M keeps of a comment

/// True when `head` begins with the header words of a VBA-M list: version 1 and type 1.
bool HasVbamHeader(std::string_view head);

/// What the header of a .clt file says it is.
enum class VbamListKind {
  kClassic,  ///< not a VBA-M list: the classic loader reads it
  kGameBoy,  ///< a VBA-M list of Game Boy cheats (12 + 64 x N bytes)
  kTooMany,  ///< a VBA-M list of more cheats than the grid holds
  kVbam,     ///< a VBA-M list of Game Boy Advance cheats this program reads
};

/// The kind of a .clt file told by its first bytes and its size, and the count its header
/// gives. In this order, for version 1 and type 1: N >= 1 and a size of exactly 12 + 64 x N
/// is a Game Boy list; N > 100 too many; N >= 1 and at least 12 + 84 x N bytes a VBA-M list.
/// Anything else is classic.
struct VbamProbe {
  VbamListKind kind = VbamListKind::kClassic;
  std::int32_t count = 0;
};
VbamProbe ProbeVbamList(std::string_view head, std::uint64_t file_size);

/// One 84-byte record of a VBA-M list as it stands: `code, size, status, enabled` and three
/// bytes of padding, `rawaddress, address, value, oldValue`, the code text (20 bytes) and the
/// comment (32 bytes).
struct VbamRecordFields {
  VbamOperation operation;  ///< code, size, rawaddress, address and value
  std::int32_t status = 0;
  std::uint8_t enabled = 0;  ///< the byte as it stands (VBA-M runs any but 0)
  std::uint32_t old_value = 0;
  std::string code;     ///< up to the field's first NUL
  std::string comment;  ///< as the grid holds it (ReadVbamList's rule)
};

/// The records of a VBA-M list (`bytes` holds at least its header and N records, as
/// ProbeVbamList found); nothing when it is no such list.
std::vector<VbamRecordFields> ReadVbamRecords(std::string_view bytes);

/// The rows of a VBA-M list (`bytes` holds at least its header and N records, as ProbeVbamList
/// found): " E " for an enabled byte not 0, the code text (kind 257 shown as "XXXXXXXX
/// YYYYYYYY"), the comment from UTF-8 when it is well formed (a character cut at the field's
/// end dropped), else as code page 932 bytes.
std::vector<CheatRow> ReadVbamList(std::string_view bytes);

/// The VBA-M list of `image`'s entries (built from `list`, whose rows 1..count they are): the
/// type-1 header and exactly count records of 84 bytes, each line's record with the operation
/// and words VBA-M's own cheat functions give it (VbamOperationsOf), `oldValue` 0 (the ROM's
/// word under a ROM write is not known here; VBA-M reads it only to undo a deleted row), the
/// code text as VBA-M keeps it (an Action Replay v3 code without its blank), and each row's
/// whole comment in UTF-8, cut to 31 bytes on a character boundary.
std::string EncodeVbamList(const RecordImage& image, const CheatList& list);

/// "Game Boy cheat lists cannot be opened".
inline constexpr std::string_view kGameBoyListMessage =
    MORVANE_TEXT("morvane", "ゲームボーイ用のチートリストは開けません");
/// The list holds `count` cheats, more than the 100 this program edits.
UiText TooManyCheatsMessage(std::int32_t count);

}  // namespace morvane
