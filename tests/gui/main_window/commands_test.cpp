/*
 * Checks the main form's command table against the actions and shortcuts the form actually builds.
 * No two of them may share a key sequence, and every key the table lists must be claimed by one of
 * them. Keys the desktop takes get a second sequence after the first, while grid keys stay with
 * the grid. Each menu, popup, toolbar or hidden item is enabled exactly when its command has a
 * handler. Each test gets a fresh TMainForm over an empty temporary data folder, with the prompter
 * recording any box it would show.
 */
#include "gui/main_window/commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <map>
#include <vector>

#include "gui/main_window/main_form.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

class CommandsTest : public ::testing::Test {
 protected:
  TempDir data_;
  FakePrompter prompter_;
  // Members are built in declaration order, so the folder and prompter exist before the form takes
  // the folder's path and the prompter's address.
  TMainForm form_{StartOptions{data_.path(), {}}, &prompter_};
};

TEST_F(CommandsTest, NoTwoActionsOrShortcutsShareAKey) {
  std::map<QKeySequence, QString> owners;
  // Keeps the first owner of each key sequence. A second emplace of the same sequence fails, so
  // fresh is false and the message names both owners. Empty sequences are skipped because many
  // items carry no key.
  auto claim = [&](const QKeySequence& keys, const QString& owner) {
    if (keys.isEmpty()) return;
    const auto [it, fresh] = owners.emplace(keys, owner);
    EXPECT_TRUE(fresh) << keys.toString().toStdString() << ": " << it->second.toStdString()
                       << " and " << owner.toStdString();
  };
  for (const QAction* action : form_.findChildren<QAction*>()) {
    for (const QKeySequence& keys : action->shortcuts()) claim(keys, action->objectName());
  }
  for (const QShortcut* shortcut : form_.findChildren<QShortcut*>()) {
    for (const QKeySequence& keys : shortcut->keys()) claim(keys, shortcut->objectName());
  }
  // Every key of the table is in place: the first ones, the second ones and the grid's own.
  for (const Command& command : Commands()) {
    // A command may list keys in up to three fields, and each field may hold several sequences
    // that listFromString splits apart.
    for (const char* text : {command.shortcut, command.also_shortcuts, command.grid_shortcuts}) {
      if (text == nullptr) continue;
      const QList<QKeySequence> keys = QKeySequence::listFromString(QString::fromLatin1(text));
      // A field that is set but parses to no sequence would drop its keys without notice, so it
      // fails here.
      EXPECT_FALSE(keys.isEmpty()) << command.name << ": " << text;
      for (const QKeySequence& key : keys) {
        // Because owners was filled only from the form's own objects, this proves each table key
        // was really installed.
        EXPECT_TRUE(owners.contains(key)) << command.name << ": " << text;
      }
    }
  }
}

TEST_F(CommandsTest, KeysTheDesktopTakesHaveSecondKeysAndTheMenusShowTheFirst) {
  struct Expected {
    const char* name;
    const char* first;
    const char* second;
  };
  // Each listed action keeps its table key first, which is the one a menu shows, and a Ctrl+Shift
  // alternative second. Window context lets either key work anywhere in the form.
  for (const Expected& e : {Expected{"mnuCheatCodeLowerCase", "Ctrl+Alt+L", "Ctrl+Shift+L"},
                            Expected{"mnuCutAndPlug", "Ctrl+Alt+T", "Ctrl+Shift+T"},
                            Expected{"mnuOff", "Ctrl+Alt+D", "Ctrl+Shift+D"}}) {
    const auto* action = form_.findChild<QAction*>(QString::fromLatin1(e.name));
    ASSERT_NE(action, nullptr) << e.name;
    EXPECT_EQ(action->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QString::fromLatin1(e.first)),
                                   QKeySequence(QString::fromLatin1(e.second))}))
        << e.name;
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << e.name;
  }
  // The grid's keys belong to the grid alone.
  for (const char* name : {"gridUndo", "gridRepeat", "gridCut", "gridCopy", "gridPaste",
                           "gridDelete", "gridAllSelect"}) {
    const auto* action = form_.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut) << name;
    // An associated-object list of just the grid means the action sits in no menu or toolbar; with
    // WidgetShortcut its keys fire only while the grid has the focus.
    EXPECT_EQ(action->associatedObjects(),
              (QList<QObject*>{form_.findChild<QWidget*>(QStringLiteral("CheatGrid"))}))
        << name;
    EXPECT_TRUE(action->isEnabled()) << name;
  }
  // gridRepeat carries two keys, and the order matters because the comparison is of whole lists.
  EXPECT_EQ(form_.findChild<QAction*>(QStringLiteral("gridRepeat"))->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                 QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

TEST_F(CommandsTest, ItemsAreEnabledExactlyWhenTheirCommandHasAHandler) {
  int disabled = 0;
  for (const Command& command : Commands()) {
    if (command.kind == RowKind::kCommand) {
      // For plain commands, enabled means having a handler; check items are only compared with
      // their built actions below.
      EXPECT_EQ(IsEnabled(command), command.handler != nullptr) << command.name;
    }
    if (command.kind != RowKind::kCommand && command.kind != RowKind::kCheck) continue;
    const bool enabled = IsEnabled(command);
    if (!enabled) ++disabled;
    std::vector<QString> names = {QString::fromLatin1(command.name)};
    if (command.popup_caption != nullptr) {
      // The popup action's name swaps the first three characters of the command name for "pop", so
      // "mnuCopy" gives "popCopy"; command names must be at least three characters long.
      names.push_back(QStringLiteral("pop") + QString::fromLatin1(command.name + 3));
    }
    if (command.tool.name != nullptr) names.push_back(QString::fromLatin1(command.tool.name));
    for (const QString& name : names) {
      const auto* action = form_.findChild<QAction*>(name);
      ASSERT_NE(action, nullptr) << name.toStdString();
      // Qt never enables an invisible action; a hidden item's window shortcut stands for it.
      if (command.hidden) {
        EXPECT_FALSE(action->isVisible()) << name.toStdString();
        continue;
      }
      EXPECT_EQ(action->isEnabled(), enabled) << name.toStdString();
    }
    if (command.hidden && command.shortcut != nullptr) {
      // A hidden command with a key is reached through a QShortcut named from the command name
      // minus its first three characters plus "Shortcut". For example, SpaceColumnDeleteShortcut
      // is checked below, and its enabled state must match the command.
      const auto* shortcut = form_.findChild<QShortcut*>(QString::fromLatin1(command.name + 3) +
                                                         QStringLiteral("Shortcut"));
      ASSERT_NE(shortcut, nullptr) << command.name;
      EXPECT_EQ(shortcut->isEnabled(), enabled) << command.name;
    }
  }
  // Every command is built now: no item is left disabled for want of a handler.
  EXPECT_EQ(disabled, 0);
  EXPECT_TRUE(form_.findChild<QAction*>(QStringLiteral("mnuSearchDataInputForm"))->isEnabled());
  EXPECT_TRUE(form_.findChild<QAction*>(QStringLiteral("mnuFind"))->isEnabled());
  EXPECT_TRUE(
      form_.findChild<QShortcut*>(QStringLiteral("SpaceColumnDeleteShortcut"))->isEnabled());
}

}  // namespace
}  // namespace morvane::gui
