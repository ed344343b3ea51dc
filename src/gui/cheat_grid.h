#pragma once

#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

namespace morvane::gui {

/// Selection model of CheatGrid: runs a hook just before the current cell moves, so that a
/// pending edit becomes an undo step of its own before anything else happens.
class CheatGridSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  using QItemSelectionModel::QItemSelectionModel;
  /// The hook run before every move of the current cell (CheatGridSelectCell).
  void SetBeforeMove(std::function<void()> hook) { before_move_ = std::move(hook); }
  void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;

 private:
  std::function<void()> before_move_;
};

/// Delegate of CheatGrid: the in-place editor writes every keystroke through to the model
/// (the grid's cells are the document), and the grid lines are drawn per direction.
class CheatGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  /// Which lines between cells are drawn.
  void SetGridLines(bool vertical, bool horizontal);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  bool vertical_lines_ = true;
  bool horizontal_lines_ = true;
};

/// The cheat list grid: whole-row selection of a run of rows, in-place editing of the code
/// and comment cells, the header "E/D", "チートコード", "コメント".
class CheatGrid : public QTableView {
  Q_OBJECT

 public:
  explicit CheatGrid(QWidget* parent = nullptr);

  /// Installs the model and the selection model with the before-move hook.
  void SetModelWithHook(QAbstractItemModel* model, std::function<void()> before_move);
  /// Shows or hides the vertical and horizontal lines between cells.
  void SetGridLines(bool vertical, bool horizontal);
  /// Row height and the pixel height of the grid's font.
  void SetRowHeight(int row_px, int font_px);

  /// Current row, 1-based (1 when there is none).
  int CurrentRow() const;
  /// Current column 0..2 (1 when there is none).
  int CurrentColumn() const;
  /// Top and bottom row of the selection, 1-based; the current row when nothing is selected.
  std::pair<int, int> SelectedRows() const;
  /// Makes (row, column) the current cell with rows top..bottom selected (1-based).
  void MoveTo(int row, int column, int top, int bottom);
  /// After the document changed under an open editor: show the cell's new text in it.
  void RefreshEditor();
  /// True while a cell is being edited.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

 signals:
  /// The popup menu is asked for at a screen position.
  void PopupRequested(const QPoint& global_pos);
  /// A key was released over the grid (the status labels follow the current cell).
  void KeyReleased();
  /// The state column was double-clicked on a row (the row is already the current one).
  void StateCellDoubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  CheatGridDelegate* delegate_;
};

}  // namespace morvane::gui
