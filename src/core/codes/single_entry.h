#pragma once

#include <string>

#include "base/prompter.h"
#include "model/document.h"

namespace morvane {

/// Radix of the data box ("データ基数"); it applies to the VBA type only.
enum class DataRadix { kBinary, kDecimal, kHexadecimal };

/// Code type of the single entry form ("タイプ").
enum class CheatType { kVba, kGs, kCb };

/// What the single entry form holds; texts are code page 932 bytes as typed.
struct SingleCheatInput {
  std::string address;  ///< CheatAddressEdit
  std::string data;     ///< CheatDataEdit
  std::string comment;  ///< CheatCodeCommentEdit
  DataRadix radix = DataRadix::kHexadecimal;
  CheatType type = CheatType::kVba;
};

/// How a single entry ended.
struct SingleEntryResult {
  bool placed = false;  ///< false: a message was shown and nothing changed
  int row = 0;          ///< the row the entry went to (1..100) when placed
};

/// Checks the fields in order, forms the code (VBA lower case, GS and CB upper case) and
/// puts it with the cut comment into the first free row at or after cursor.top, with an
/// undo step before and after. The first failing check shows its message and changes nothing.
SingleEntryResult EnterSingleCheat(Document& doc, const SingleCheatInput& input,
                                   Prompter& prompter);

/// Whether the radix group is usable for a type (VBA only).
constexpr bool RadixAppliesTo(CheatType type) { return type == CheatType::kVba; }

}  // namespace morvane
