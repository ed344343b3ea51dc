#pragma once

#include <QSize>

class QWidget;

namespace morvane::gui {

/// Gives a tool window the fixed single border of the main window (title, system menu,
/// minimise and close; no maximise, no resizing) and a client area of `client`.
void MakeFixedToolWindow(QWidget* window, QSize client);
/// Places a window in the middle of the desktop's available area.
void CenterOnDesktop(QWidget* window);
/// Shows a tool window, hidden or not, in front as a normal window, where it was and as large
/// as it was, and makes it the active window.
void BringForward(QWidget* window);

}  // namespace morvane::gui
