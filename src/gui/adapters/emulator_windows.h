#pragma once

namespace morvane::gui {

/// Brings every top-level window whose title begins with "VisualBoyAdvance" to the front:
/// on X11 each is raised and activated through the window manager's standard request
/// (_NET_ACTIVE_WINDOW). Under a display server that allows no program to do so (Wayland),
/// nothing happens.
void RaiseEmulatorWindows();

}  // namespace morvane::gui
