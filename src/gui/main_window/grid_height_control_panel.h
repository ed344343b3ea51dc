#pragma once

#include <QWidget>
#include <functional>

namespace morvane::gui {

/// The 4-pixel handle under the grid: dragging it with the left button changes the grid height.
class GridHeightControlPanel : public QWidget {
  Q_OBJECT

 public:
  /// `drag` is offered each vertical move (pixels) and answers whether it was applied;
  /// `release` runs when the drag ends.
  GridHeightControlPanel(std::function<bool(int)> drag, std::function<void()> release,
                         QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<bool(int)> drag_;
  std::function<void()> release_;
  bool dragging_ = false;
  int last_y_ = 0;  // screen Y of the last applied move
};

}  // namespace morvane::gui
