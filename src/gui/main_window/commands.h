#pragma once

#include <optional>
#include <span>

#include "app/config_files.h"
#include "gui/adapters/pictures.h"

namespace morvane::gui {

class TMainForm;

/// A command's handler on the main window.
using CommandHandler = void (TMainForm::*)();

/// What a row of the command table puts into the menus.
enum class RowKind {
  kMenu,     ///< a top-level menu; the rows after it up to the next menu belong to it
  kSubmenu,  ///< a submenu of the current menu; its rows run up to kEndSubmenu
  kEndSubmenu,
  kSeparator,
  kCommand,     ///< an item running `handler`
  kCheck,       ///< a check item of the settings, run through the window's check item click
  kRecentFiles  ///< the recent file entries
};

/// The toolbar button of a command.
struct ToolButton {
  const char* name = nullptr;  ///< object name; null: the command has no button
  ToolGlyph glyph = ToolGlyph::kNew;
  const char* hint = nullptr;  ///< tooltip (UTF-8)
  bool separator_before = false;
};

/// One row of the command table, from which the main menu, the grid's popup menu, the toolbar
/// and the keyboard shortcuts are all built.
struct Command {
  RowKind kind = RowKind::kCommand;
  const char* name = nullptr;     ///< object name of the menu item
  const char* caption = nullptr;  ///< menu caption (UTF-8)
  /// Caption in the grid's popup menu (UTF-8); null: not in the popup. The popup item is named
  /// after the menu item with "pop" in place of "mnu".
  const char* popup_caption = nullptr;
  const char* shortcut = nullptr;  ///< portable key text ("Ctrl+Alt+Z"); null: none
  /// Further keys for the same command, in portable text separated by "; ", for a first key
  /// that the desktop keeps for itself; null: none. They work wherever the first key works;
  /// the menus show the first.
  const char* also_shortcuts = nullptr;
  /// Keys that run the command while the grid itself has the focus (no cell editor open),
  /// in portable text separated by "; ": the keys every Qt program uses for the command.
  /// Elsewhere, in the text boxes and the cell editor, they keep their text meaning.
  const char* grid_shortcuts = nullptr;
  /// Null while the command is not built yet: its items and shortcut are then disabled.
  CommandHandler handler = nullptr;
  std::optional<CheckItem> check;  ///< kCheck rows: the settings item
  int group = 0;                   ///< kCheck rows: items sharing a non-zero group are one-of
  /// Present but never shown; a shortcut of its own still works (through a window shortcut).
  bool hidden = false;
  ToolButton tool;
};

/// Whether the command can be chosen: it has a handler, or it is a settings check item.
bool IsEnabled(const Command& command);

/// The command table in menu order.
std::span<const Command> Commands();

}  // namespace morvane::gui
