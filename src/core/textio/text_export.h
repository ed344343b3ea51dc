#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "editing/grid_state.h"
#include "model/cheat_list.h"

namespace morvane {

/// Which command writes a text or CSV list; it decides how the all-options-off refusal reads.
enum class TextOutputCommand {
  kExportCommand,  ///< mnuSaveAsTextClick / mnuSaveAsCsvClick
  kSaveTextName,   ///< Save of a document named .txt or .text
  kSaveCsvName,    ///< Save of a document named .csv
};

/// The refusal of writing `list` as text or CSV, checked in this order: no entry
/// (kNoCodeMessage), then every output option off (worded by `command`). Nothing when the
/// export may go ahead.
Refusal TextOutputRefusal(const CheatList& list, const TextOutputOptions& options,
                          TextOutputCommand command);

/// The text file of `list`: one CR LF line per row in use, in row order, holding the mark
/// letter, the code (padded with blanks to 18 bytes when a comment follows and it is shorter)
/// and the comment, each as `options` lets through.
std::string ExportCheatText(const CheatList& list, const TextOutputOptions& options);

/// The CSV file of `list`: one CR LF line per row 1..last used row, empty for a free row,
/// else the fields `options` lets through joined by commas. A field holding a comma, a double
/// quote, CR or LF is written in double quotes with its quotes doubled; every other field is
/// written as it is.
std::string ExportCheatCsv(const CheatList& list, const TextOutputOptions& options);

}  // namespace morvane
