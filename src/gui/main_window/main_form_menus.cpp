// The main menu, the grid's popup menu, the toolbar and the shortcuts, all built from the
// command table.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <string_view>
#include <vector>

#include "gui/adapters/pictures.h"
#include "gui/grid/cheat_grid.h"
#include "gui/main_window/commands.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/menu_keys_first.h"

namespace morvane::gui {
namespace {

// A caption or tip of the command table in the interface's language.
QString CommandText(const char* text) { return QCoreApplication::translate("Commands", text); }

QAction* Item(QMenu* menu, const QString& name, const QString& caption) {
  auto* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

// The popup item of a main menu item: "mnuUndo" becomes "popUndo".
QString PopupName(const char* name) {
  return QStringLiteral("pop") + QString::fromLatin1(std::string_view(name).substr(3));
}

// The keys of a table entry: portable key texts separated by "; ", or null for none.
QList<QKeySequence> KeyList(const char* keys) {
  if (keys == nullptr) return {};
  return QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText);
}

// The grid's own action of a command: "mnuUndo" gives "gridUndo".
QString GridKeyName(const char* name) {
  return QStringLiteral("grid") + QString::fromLatin1(std::string_view(name).substr(3));
}

// The window shortcut of a hidden item: "mnuSpaceColumnDelete" gives "SpaceColumnDeleteShortcut".
QString HiddenShortcutName(const char* name) {
  return QString::fromLatin1(std::string_view(name).substr(3)) + QStringLiteral("Shortcut");
}

}  // namespace

void TMainForm::ConnectCommand(QObject* trigger, const Command& command) {
  if (command.handler == nullptr) return;
  const CommandHandler handler = command.handler;
  if (auto* action = qobject_cast<QAction*>(trigger)) {
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  } else if (auto* shortcut = qobject_cast<QShortcut*>(trigger)) {
    connect(shortcut, &QShortcut::activated, this, [this, handler] { (this->*handler)(); });
  }
}

void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  grid_popup_ = new QMenu(this);
  grid_popup_->setObjectName(QStringLiteral("GridPopupMenu"));
  bool popup_separator = false;
  std::map<int, QActionGroup*> groups;
  std::vector<QMenu*> menus;  // the menu being filled and the submenus it is inside

  for (const Command& command : Commands()) {
    switch (command.kind) {
      case RowKind::kMenu:
        menus.assign(1, bar->addMenu(CommandText(command.caption)));
        menus.back()->setObjectName(QString::fromLatin1(command.name));
        continue;
      case RowKind::kSubmenu: {
        QMenu* submenu = menus.back()->addMenu(CommandText(command.caption));
        submenu->setObjectName(QString::fromLatin1(command.name));
        submenu->menuAction()->setObjectName(QString::fromLatin1(command.name));
        menus.push_back(submenu);
        continue;
      }
      case RowKind::kEndSubmenu:
        menus.pop_back();
        continue;
      case RowKind::kSeparator:
        menus.back()->addSeparator();
        // The popup holds a subset of the items; a group it has none of leaves no separator.
        popup_separator = !grid_popup_->isEmpty();
        continue;
      case RowKind::kRecentFiles:
        for (int n = 1; n <= RecentFiles::kEntries; ++n) {
          QAction* action = Item(menus.back(), QStringLiteral("mnuLatelyFile%1").arg(n),
                                 QString::number(n) + QStringLiteral("  "));
          action->setEnabled(false);
          recent_menu_items_[static_cast<std::size_t>(n - 1)] = action;
          connect(action, &QAction::triggered, this, [this, n] { mnuLatelyFileClick(n); });
        }
        continue;
      case RowKind::kCheck: {
        QAction* action =
            Item(menus.back(), QString::fromLatin1(command.name), CommandText(command.caption));
        action->setCheckable(true);
        if (command.group != 0) {
          QActionGroup*& group = groups[command.group];
          if (group == nullptr) group = new QActionGroup(this);
          group->addAction(action);
        }
        const CheckItem item = *command.check;
        check_items_[static_cast<std::size_t>(item)] = action;
        // Every check item goes through its handler, which decides the check state itself.
        connect(action, &QAction::triggered, this, [this, item] { CheckItemClick(item); });
        continue;
      }
      case RowKind::kCommand:
        break;
    }

    QAction* action =
        Item(menus.back(), QString::fromLatin1(command.name), CommandText(command.caption));
    action->setEnabled(IsEnabled(command));
    ConnectCommand(action, command);
    // The first key is the one the menu shows.
    const QList<QKeySequence> keys = KeyList(command.shortcut) + KeyList(command.also_shortcuts);
    if (command.hidden) {
      // An invisible action has no working shortcut, so a hidden item's own one is a window
      // shortcut.
      action->setVisible(false);
      if (!keys.isEmpty()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setObjectName(HiddenShortcutName(command.name));
        shortcut->setEnabled(IsEnabled(command));
        ConnectCommand(shortcut, command);
      }
    } else if (!keys.isEmpty()) {
      action->setShortcuts(keys);
    }

    if (command.popup_caption != nullptr) {
      if (popup_separator) grid_popup_->addSeparator();
      popup_separator = false;
      // The popup carries no shortcuts of its own: the main menu's items hold them, and two
      // actions with one shortcut would make both ambiguous.
      QAction* item =
          Item(grid_popup_, PopupName(command.name), CommandText(command.popup_caption));
      item->setEnabled(IsEnabled(command));
      item->setVisible(!command.hidden);
      ConnectCommand(item, command);
    }
  }
}

void TMainForm::BuildGridKeys() {
  for (const Command& command : Commands()) {
    const QList<QKeySequence> keys = KeyList(command.grid_shortcuts);
    if (keys.isEmpty()) continue;
    // An action of the grid's own, so that the keys work only while the grid itself has the
    // focus: in its cell editor and in the text boxes they stay text keys.
    auto* action = new QAction(grid_);
    action->setObjectName(GridKeyName(command.name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(IsEnabled(command));
    grid_->addAction(action);
    ConnectCommand(action, command);
  }
}

void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("ToolBar"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(24);
  bar->setIconSize(QSize(16, 16));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  // Buttons edge to edge from the border. Set on the bar's layout: a style sheet would send
  // every button and box of the bar through the style-sheet style (a large part of start-up).
  bar->layout()->setSpacing(0);
  bar->layout()->setContentsMargins(0, 0, 0, 0);

  // The search and replace boxes follow their buttons.
  auto text_box = [bar](const char* name, const QString& hint) {
    auto* edit = new QLineEdit(bar);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->setFixedSize(88, 20);
    bar->addWidget(edit);
    return edit;
  };

  for (const Command& command : Commands()) {
    const ToolButton& tool = command.tool;
    if (tool.name == nullptr) continue;
    if (tool.separator_before) bar->addSeparator();
    const QString name = QString::fromLatin1(tool.name);
    QAction* action = bar->addAction(ToolIcon(tool.glyph), CommandText(tool.hint));
    action->setObjectName(name);
    action->setToolTip(CommandText(tool.hint));
    action->setEnabled(IsEnabled(command));
    ConnectCommand(action, command);
    QWidget* button = bar->widgetForAction(action);
    if (button != nullptr) button->setFixedSize(23, 22);

    if (name == QLatin1String("ToolOpenFileButton")) {
      auto* recent = new QMenu(this);
      recent->setObjectName(QStringLiteral("LatelyFilePopupMenu"));
      for (int n = 1; n <= RecentFiles::kEntries; ++n) {
        QAction* item = Item(recent, QStringLiteral("popLatelyFile%1").arg(n),
                             QString::number(n) + QStringLiteral("  "));
        item->setEnabled(false);
        recent_popup_items_[static_cast<std::size_t>(n - 1)] = item;
        connect(item, &QAction::triggered, this, [this, n] { popLatelyFileClick(n); });
      }
      action->setMenu(recent);
      if (auto* tool_button = qobject_cast<QToolButton*>(button)) {
        tool_button->setPopupMode(QToolButton::MenuButtonPopup);
        tool_button->setFixedSize(35, 22);
      }
    } else if (name == QLatin1String("ToolOpenVbaCheat")) {
      // Shown pressed while reading from the emulator is always on.
      tool_open_vba_ = action;
      tool_open_vba_->setCheckable(true);
    } else if (name == QLatin1String("ToolSearchButton")) {
      search_edit_ = text_box("SearchEdit", tr("検索文字列"));
    } else if (name == QLatin1String("ToolReplaceButton")) {
      replace_edit_ = text_box("ReplaceEdit", tr("置換文字列"));
    }
  }
}

void TMainForm::GiveMenuKeysToMenus() {
  QList<QKeySequence> shortcuts;
  for (const QAction* action : findChildren<QAction*>()) {
    // The grid's own keys never leave the grid.
    if (action->shortcutContext() == Qt::WindowShortcut) shortcuts.append(action->shortcuts());
  }
  for (const QShortcut* shortcut : findChildren<QShortcut*>()) shortcuts.append(shortcut->keys());
  auto* menu_keys = new MenuKeysFirst(shortcuts, this);
  menu_keys->setObjectName(QStringLiteral("MenuKeysFirst"));
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(menu_keys);
  for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) box->installEventFilter(menu_keys);
}

}  // namespace morvane::gui
