#pragma once

#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class QLineEdit;

namespace morvane::gui {

/// Selection model of CheatGrid: runs a hook just before the current cell moves, so that a
/// pending edit becomes an undo step of its own before anything else happens.
class CheatGridSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  using QItemSelectionModel::QItemSelectionModel;
  /// Run before every move of the current cell (CheatGridSelectCell), with the cell it moves
  /// to (row 1-based, column 0..2).
  using BeforeMove = std::function<void(int row, int column)>;
  /// Installs the hook run before every move of the current cell.
  void SetBeforeMove(BeforeMove hook) { before_move_ = std::move(hook); }
  void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;

 private:
  BeforeMove before_move_;
};

/// Delegate of CheatGrid: the in-place editor writes every keystroke through to the model
/// (the grid's cells are the document), the grid hears the editor's keys before the editor
/// does, and the grid lines are drawn per direction.
class CheatGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  /// Asked first with every key press and release in an editor; true when it took the key.
  using KeyHook = std::function<bool(QLineEdit&, QKeyEvent&)>;

  using QStyledItemDelegate::QStyledItemDelegate;
  /// Which lines between cells are drawn.
  void SetGridLines(bool vertical, bool horizontal);
  /// Installs the hook that sees the editor's keys first.
  void SetKeyHook(KeyHook hook) { key_hook_ = std::move(hook); }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  /// Leaves an editor that already shows the cell's text alone, so that the view's refresh
  /// after each keystroke keeps the editor's own undo history and caret.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  bool vertical_lines_ = true;
  bool horizontal_lines_ = true;
  KeyHook key_hook_;
};

/// The cheat list grid, with its two interaction modes. In row-select mode whole rows are
/// selected (a run of rows with Shift) and nothing can be typed; in edit mode the current code
/// or comment cell always shows its in-place editor, and the arrow keys carry the editing on
/// into the neighbouring cells. Enter switches between the modes, F2 edits the current cell
/// (its code from the state column); a double click on the code or comment edits that cell
/// until the next click or a move that is not an arrow key's. The right button drags the
/// selected block of rows to a new place or opens the popup menu.
class CheatGrid : public QTableView {
  Q_OBJECT

 public:
  explicit CheatGrid(QWidget* parent = nullptr);

  /// Installs the model and the selection model with the before-move hook.
  void SetModelWithHook(QAbstractItemModel* model, CheatGridSelectionModel::BeforeMove before_move);
  /// Shows or hides the vertical and horizontal lines between cells.
  void SetGridLines(bool vertical, bool horizontal);
  /// Row height and the pixel height of the grid's font.
  void SetRowHeight(int row_px, int font_px);

  /// Whether `text` shows whole in a cell of `column` as the column is now.
  bool TextFits(int column, const QString& text) const;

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

  /// True in edit mode (the in-place editor is shown), false in row-select mode.
  bool IsEditMode() const { return edit_mode_; }
  /// Switches between the modes. Entering edit mode opens the editor on the current cell
  /// when it is a code or comment cell; leaving it closes the editor, keeping its text.
  void SetEditMode(bool on);
  /// The open in-place editor, or null.
  QLineEdit* Editor() const;
  /// True when the keyboard's focus is on the grid or its in-place editor (the grid then
  /// draws its focus frame).
  bool HasFocusWithin() const;
  /// Scrolls so that rows top..bottom (1-based) show, as many of them as fit from `top` on.
  void RevealRows(int top, int bottom);
  /// True when rows top..bottom (1-based) all show whole.
  bool ShowsRows(int top, int bottom) const;

 signals:
  /// The popup menu is asked for at a screen position.
  void PopupRequested(const QPoint& global_pos);
  /// The labels that follow the current cell and the selection (the code type of the
  /// selection's top row, the current row) must be refreshed: after a key release, a click,
  /// any move of the current cell.
  void CursorLabelsStale();
  /// The state column was double-clicked on a row (the row is already the current one).
  void StateCellDoubleClicked();
  /// A right-button drag of the selected rows, picked up on row `start_row`, was let go over
  /// row `drop_row` (0 over the header, -1 where there is no cell).
  void RowBlockDropped(int start_row, int drop_row);

 protected:
  /// Draws the focus frame over the grid's own frame after the frame is painted.
  bool event(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyboardSearch(const QString& search) override;

 private:
  // CheatGridClick: every click and every move of the current cell.
  void Click();
  // A key pressed or released in the in-place editor; true when the grid took it.
  bool EditorKey(QLineEdit& editor, QKeyEvent& event);
  // Moves the current cell to (row, column) made by an arrow key: the editing goes on there.
  void ArrowMove(int row, int column);
  // Opens the in-place editor on the current cell in edit mode, if it is not open yet.
  void OpenEditor();
  // Row-select mode again if the editing was started by a double click (a press or release
  // of the right button outside the selection).
  void EndDoubleClickEditing();
  // The list row under a viewport position: 0 over the header (above the cells), -1 where
  // there is no cell.
  int RowAtPosition(const QPoint& pos) const;
  bool InSelection(int row) const;

  CheatGridDelegate* delegate_;
  bool edit_mode_ = false;
  // The editing began with a double click, so it ends with the next click or non-arrow move.
  bool edit_by_double_click_ = false;
  // Set while an arrow key in the editor moves the current cell.
  bool arrow_key_ = false;
  // The right-button drag: the row it started on (0 when none) and whether it has moved off
  // that row yet.
  int drag_start_row_ = 0;
  bool drag_moved_ = false;
  // The text of the edited cell when its editing began, which Escape gives back.
  QString edit_start_text_;
};

}  // namespace morvane::gui
