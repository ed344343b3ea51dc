#include "gui/adapters/emulator_windows.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::gui {

namespace {

// The emulator's windows are told by the start of their titles.
constexpr std::string_view kTitlePrefix = "VisualBoyAdvance";

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A window property as bytes (or 32-bit items for window lists); empty when it is not set.
std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                     xcb_atom_t type) {
  if (property == XCB_ATOM_NONE) return {};
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, type, 0, 1 << 16), nullptr),
      &std::free);
  if (!reply) return {};
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The top-level windows of a screen: the window manager's client list, or without one the
// root's children (which are then the top-level windows themselves).
std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t* connection, xcb_window_t root,
                                          xcb_atom_t client_list) {
  std::vector<xcb_window_t> windows;
  const std::string list = Property(connection, root, client_list, XCB_ATOM_WINDOW);
  if (!list.empty()) {
    windows.resize(list.size() / sizeof(xcb_window_t));
    std::memcpy(windows.data(), list.data(), windows.size() * sizeof(xcb_window_t));
    return windows;
  }
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
  if (!tree) return windows;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
  return windows;
}

}  // namespace

void RaiseEmulatorWindows() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t client_list = Atom(connection, "_NET_CLIENT_LIST");
  const xcb_atom_t active_window = Atom(connection, "_NET_ACTIVE_WINDOW");
  const xcb_atom_t net_wm_name = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8_string = Atom(connection, "UTF8_STRING");
  for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
       screen.rem > 0; xcb_screen_next(&screen)) {
    const xcb_window_t root = screen.data->root;
    for (const xcb_window_t window : TopLevelWindows(connection, root, client_list)) {
      std::string title = Property(connection, window, net_wm_name, utf8_string);
      if (title.empty()) title = Property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
      if (!title.starts_with(kTitlePrefix)) continue;
      // The standard request asks the window manager to activate and raise the window
      // (source 2: a pager, which window managers honour without focus-stealing checks).
      xcb_client_message_event_t event{};
      event.response_type = XCB_CLIENT_MESSAGE;
      event.format = 32;
      event.window = window;
      event.type = active_window;
      event.data.data32[0] = 2;
      event.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(connection, 0, root,
                     XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                     reinterpret_cast<const char*>(&event));
      // Without a window manager nobody answers that request; raise the window directly then
      // (with one, this is a request the manager decides on).
      const std::uint32_t above = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
  }
  xcb_flush(connection);
}

}  // namespace morvane::gui
