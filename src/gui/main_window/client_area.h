#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

namespace morvane::gui {

/// The main window's client area: the grid, its height handle and the entry area below. Its
/// size hint is the size its owner asks for, which the window takes when it fits itself to its
/// contents; each change of its size is reported, so that the owner places the parts again.
class ClientArea : public QWidget {
 public:
  /// `resized` runs after every change of the area's size, with the new size.
  explicit ClientArea(std::function<void(QSize)> resized, QWidget* parent = nullptr);

  /// Sets the size the window's layout asks for.
  void SetSizeHint(QSize hint);
  QSize sizeHint() const override { return hint_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void(QSize)> resized_;
  QSize hint_;
};

}  // namespace morvane::gui
