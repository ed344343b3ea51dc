#include "gui/main_window/menu_keys_first.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace morvane::gui {
namespace {

// A box that claims every key in the shortcut override, as X11's Emacs-style bindings do for
// Ctrl+E, Ctrl+U and others.
class GreedyBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();
      return true;
    }
    return QLineEdit::event(e);
  }
};

TEST(MenuKeysFirstTest, TheMenuKeysPassABoxThatClaimsThemAndTheEditingKeysStay) {
  QWidget window;
  auto* box = new GreedyBox(&window);
  auto* move_up = new QShortcut(QKeySequence(QStringLiteral("Ctrl+U")), &window);
  auto* undo_rows = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), &window);
  MenuKeysFirst filter({move_up->key(), undo_rows->key(), QKeySequence(QStringLiteral("Ctrl+Del"))},
                       &window);
  box->installEventFilter(&filter);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  box->setFocus();

  QSignalSpy moved(move_up, &QShortcut::activated);
  QSignalSpy undone(undo_rows, &QShortcut::activated);
  QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(moved.count(), 1);
  EXPECT_EQ(undone.count(), 0);  // Ctrl+Z is the box's undo on every platform

  EXPECT_TRUE(filter.GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_U)));
  EXPECT_FALSE(filter.GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)));
  EXPECT_FALSE(filter.GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)));
  EXPECT_FALSE(
      filter.GoesToMenu(QKeyCombination(Qt::ControlModifier, Qt::Key_E)));  // not a menu key
}

}  // namespace
}  // namespace morvane::gui
