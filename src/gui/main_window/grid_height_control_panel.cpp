/*
 * Turns left-button drags on the handle into vertical pixel steps: a press records the screen Y,
 * each move offers `drag` the change since the last applied step, and a left release ends the drag
 * and runs `release`.
 */
#include "gui/main_window/grid_height_control_panel.h"

#include <QMouseEvent>

namespace morvane::gui {

GridHeightControlPanel::GridHeightControlPanel(std::function<bool(int)> drag,
                                               std::function<void()> release, QWidget* parent)
    : QWidget(parent), drag_(std::move(drag)), release_(std::move(release)) {
  setCursor(Qt::SizeVerCursor);
}

void GridHeightControlPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  last_y_ = event->globalPosition().toPoint().y();
}

void GridHeightControlPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  // Screen coordinates: the panel itself moves with every applied step.
  const int y = event->globalPosition().toPoint().y();
  const int dy = y - last_y_;
  if (dy == 0) return;
  // A refused step keeps last_y_, so the next move offers the whole distance again.
  if (drag_(dy)) last_y_ += dy;
}

void GridHeightControlPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  release_();
}

}  // namespace morvane::gui
