/*
 * Shared setup for tool windows: a fixed frame and font, placement in the middle of the desktop,
 * and bringing a window to the front. CenterOnDesktop reads the window's size, so it belongs after
 * MakeFixedToolWindow.
 */
#include "gui/tool_windows/tool_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "gui/adapters/fonts.h"

namespace morvane::gui {

void MakeFixedToolWindow(QWidget* window, QSize client) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  window->setFont(ProportionalFont(12));
  window->setFixedSize(client);
}

void CenterOnDesktop(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void BringForward(QWidget* window) {
  window->show();
  // Only the minimised bit is cleared, so other state flags survive and the window comes back as
  // it was.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

}  // namespace morvane::gui
