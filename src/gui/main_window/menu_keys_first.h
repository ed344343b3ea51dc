#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace morvane::gui {

/// Lets the window's menu shortcuts win over a text box's own bindings for the same keys.
/// On X11 a line edit claims Ctrl+D, Ctrl+E, Ctrl+U and the like as Emacs-style editing
/// keys, so with the focus in a box the menu's Move down, Save as CSV or Move up did nothing.
/// The keys every platform's text boxes share (undo, copy, paste, delete a word...) stay the
/// box's own.
class MenuKeysFirst : public QObject {
  Q_OBJECT

 public:
  /// `shortcuts` are the menu's keys; the standard editing keys among them are left out.
  MenuKeysFirst(const QList<QKeySequence>& shortcuts, QObject* parent);

  /// Whether a key press with this combination goes to the menu rather than the box.
  bool GoesToMenu(QKeyCombination keys) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QKeyCombination> keys_;
};

}  // namespace morvane::gui
