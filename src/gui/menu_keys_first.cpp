#include "gui/menu_keys_first.h"

#include <QKeyEvent>

namespace morvane::gui {
namespace {

// Editing keys a text box keeps on every platform, even when a menu item also uses them.
constexpr QKeySequence::StandardKey kBoxKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
};

bool IsBoxKey(QKeyCombination keys) {
  const QKeySequence pressed(keys);
  for (QKeySequence::StandardKey standard : kBoxKeys) {
    // Only bindings shared by every platform count: X11's Ctrl+D for Delete is not one.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    if (!bindings.isEmpty() && bindings.front() == pressed) return true;
  }
  return false;
}

}  // namespace

MenuKeysFirst::MenuKeysFirst(const QList<QKeySequence>& shortcuts, QObject* parent)
    : QObject(parent) {
  for (const QKeySequence& sequence : shortcuts) {
    if (sequence.count() != 1 || IsBoxKey(sequence[0])) continue;
    keys_.append(sequence[0]);
  }
}

bool MenuKeysFirst::GoesToMenu(QKeyCombination keys) const { return keys_.contains(keys); }

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (GoesToMenu(key->keyCombination())) {
      // Left unaccepted, the override lets the shortcut run instead of the box's binding.
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace morvane::gui
