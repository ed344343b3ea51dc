/*
 * Stores the size hint the owner asks for and calls updateGeometry only when it actually changes.
 * Each resize is handed to the owner's callback, after the base handling.
 */
#include "gui/main_window/client_area.h"

#include <QResizeEvent>

namespace morvane::gui {

ClientArea::ClientArea(std::function<void(QSize)> resized, QWidget* parent)
    : QWidget(parent), resized_(std::move(resized)) {}

void ClientArea::SetSizeHint(QSize hint) {
  if (hint == hint_) return;
  hint_ = hint;
  updateGeometry();
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resized_(event->size());
}

}  // namespace morvane::gui
