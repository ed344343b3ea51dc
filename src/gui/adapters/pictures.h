#pragma once

#include <QIcon>

namespace morvane::gui {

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
