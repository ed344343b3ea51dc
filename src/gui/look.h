#pragma once

#include <QFont>
#include <QIcon>

namespace morvane::gui {

/// The proportional Japanese font of the window ("ＭＳ Ｐゴシック" or its nearest), `px` high.
QFont ProportionalFont(int px);
/// The fixed-pitch Japanese font of the grid and the code box ("ＭＳ ゴシック" or its nearest).
QFont FixedFont(int px);

/// The toolbar pictures.
enum class ToolGlyph {
  kNew,
  kOpen,
  kReopen,
  kSave,
  kReadVba,
  kWriteVba,
  kUndo,
  kRedo,
  kMoveUp,
  kMoveDown,
  kSearch,
  kReplace,
  kHelp
};
/// The program's own picture for a toolbar button, at 16 and 32 pixels.
QIcon ToolIcon(ToolGlyph glyph);

/// The program's own icon, for the title bars of its windows.
QIcon ApplicationIcon();

/// Uses a full icon theme installed on the system when the platform names none.
void ChooseIconTheme();

}  // namespace morvane::gui
