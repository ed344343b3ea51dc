#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/cheat_list.h"

namespace morvane {

/// Where Search and Replace look.
enum class SearchScope { kCodeAndComment, kCode, kComment };

/// The three text-output options: which columns Copy to clipboard and the text/CSV export write.
struct TextOutputOptions {
  bool mark = true;     ///< the E/D column
  bool code = true;     ///< the code column
  bool comment = true;  ///< the comment column

  bool operator==(const TextOutputOptions&) const = default;
};

/// The program's own row clipboard: up to 100 cut or copied entries, apart from the system
/// clipboard. Empty until the first copy or cut.
struct RowClipboard {
  std::vector<CheatRow> rows;
};

/// What the grid commands read and set beside the document (whose cursor holds the selection
/// and the current cell): the interaction mode, the search settings and the output options.
/// The GUI keeps it in step with its widgets; the command line keeps it for a run.
struct GridState {
  bool edit_mode = false;  ///< the in-place editor is on (else whole rows are selected)
  SearchScope search_scope = SearchScope::kCodeAndComment;
  std::string search_text;   ///< SearchEdit, code page 932
  std::string replace_text;  ///< ReplaceEdit, code page 932
  TextOutputOptions output;
};

/// The status labels a command rewrites. Their texts come from RefreshStatus; a command names
/// only the labels it refreshes, since one it leaves alone may still show an older value.
struct StatusLabelSet {
  bool code_type = false;   ///< SelectedCodeTypeLabel
  bool row = false;         ///< SelectedRowLabel
  bool code_count = false;  ///< TotalCodeCountLabel
  bool line_count = false;  ///< TotalLineCountLabel

  bool operator==(const StatusLabelSet&) const = default;
};

/// All four status labels.
inline constexpr StatusLabelSet kAllStatusLabels{true, true, true, true};
/// The labels that follow the current cell: the code type of the selection's top row and the
/// current row.
inline constexpr StatusLabelSet kCursorStatusLabels{true, true, false, false};

/// What a grid command hands back to the view beyond the document and state it changed.
struct GridCommandResult {
  /// Text the command put on the system clipboard (code page 932, CR LF line ends).
  std::optional<std::string> clipboard_text;
  /// The status labels to rewrite.
  StatusLabelSet labels;
  /// The first and last row a paste filled (1-based), for the view to show them.
  std::optional<std::pair<int, int>> filled_rows = std::nullopt;
  /// Entries a paste could not place for want of a free row.
  int not_entered = 0;
};

}  // namespace morvane
