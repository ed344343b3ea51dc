#include "gui/main_window/menu_keys_first.h"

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

// The first binding of each box key on this platform. Only bindings shared by every platform
// count: X11's Ctrl+D for Delete is not one.
QList<QKeySequence> BoxKeys() {
  QList<QKeySequence> keys;
  for (QKeySequence::StandardKey standard : kBoxKeys) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    if (!bindings.isEmpty()) keys.append(bindings.front());
  }
  return keys;
}

}  // namespace

MenuKeysFirst::MenuKeysFirst(const QList<QKeySequence>& shortcuts, QObject* parent)
    : QObject(parent) {
  // The platform's bindings are looked up once, not once for every menu key.
  const QList<QKeySequence> box_keys = BoxKeys();
  for (const QKeySequence& sequence : shortcuts) {
    if (sequence.count() != 1 || box_keys.contains(QKeySequence(sequence[0]))) continue;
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
