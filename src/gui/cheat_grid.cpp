/*
 * Builds the cheat list's table view, where whole rows are selected as one contiguous run, code
 * and comment cells are edited in place, and the lines between cells are drawn by the delegate for
 * each direction separately. CheatGrid installs its model together with a CheatGridSelectionModel
 * that calls a hook before the current cell changes. It converts Qt's 0-based rows to the 1-based
 * rows its callers use, while columns stay 0-based. Mouse, key and context-menu events become the
 * signals PopupRequested, KeyReleased and StateCellDoubleClicked for the owning window to act on.
 */
#include "gui/cheat_grid.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace morvane::gui {

// The hook runs only when the index actually changes, including a change to an invalid index.
void CheatGridSelectionModel::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
  // Recorded before the move: the state being left is the one an undo must get back.
  if (index != currentIndex() && before_move_) before_move_();
  QItemSelectionModel::setCurrentIndex(index, command);
}

void CheatGridDelegate::SetGridLines(bool vertical, bool horizontal) {
  vertical_lines_ = vertical;
  horizontal_lines_ = horizontal;
}

QWidget* CheatGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // Only line editors are adjusted; any other editor from the base delegate is returned as it was
  // made.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setFrame(false);
    // Each keystroke is a change of the cell: counters and labels follow while typing.
    connect(line, &QLineEdit::textEdited, this,
            [this, line] { emit const_cast<CheatGridDelegate*>(this)->commitData(line); });
  }
  return editor;
}

void CheatGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // Each cell draws only its right and bottom edges; its left and top lines come from the
  // neighbouring cells.
  QStyledItemDelegate::paint(painter, option, index);
  if (!vertical_lines_ && !horizontal_lines_) return;
  // Saving and restoring keeps the grey pen from carrying over into painting done after this cell.
  painter->save();
  painter->setPen(QColor(0xC0, 0xC0, 0xC0));
  const QRect r = option.rect;
  if (vertical_lines_) painter->drawLine(r.topRight(), r.bottomRight());
  if (horizontal_lines_) painter->drawLine(r.bottomLeft(), r.bottomRight());
  painter->restore();
}

CheatGrid::CheatGrid(QWidget* parent) : QTableView(parent), delegate_(new CheatGridDelegate(this)) {
  setItemDelegate(delegate_);
  setShowGrid(false);  // the delegate draws the lines, each direction on its own
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Enter is not among the triggers; keyPressEvent catches it itself.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// The selection model in use before the call is deleted once the hooked one is installed, because
// the view does not delete a selection model it replaces.
void CheatGrid::SetModelWithHook(QAbstractItemModel* model, std::function<void()> before_move) {
  QItemSelectionModel* old = selectionModel();
  setModel(model);
  auto* selection = new CheatGridSelectionModel(model, this);
  selection->SetBeforeMove(std::move(before_move));
  setSelectionModel(selection);
  delete old;
  // The widths are set after setModel, for the state, code and comment columns in that order.
  setColumnWidth(0, 31);
  setColumnWidth(1, 167);
  setColumnWidth(2, 324);
}

void CheatGrid::SetGridLines(bool vertical, bool horizontal) {
  delegate_->SetGridLines(vertical, horizontal);
  viewport()->update();
}

// Rows are fixed-size, so setting both the minimum and the default section size to row_px gives
// every row that height; the header matches it.
void CheatGrid::SetRowHeight(int row_px, int font_px) {
  QFont f = font();
  f.setPixelSize(font_px);
  setFont(f);
  verticalHeader()->setMinimumSectionSize(row_px);
  verticalHeader()->setDefaultSectionSize(row_px);
  horizontalHeader()->setFixedHeight(row_px);
}

// With no current cell this reports row 1, so callers always get a usable row.
int CheatGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 1;
}

int CheatGrid::CurrentColumn() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() : 1;
}

// A top of 0 means no range has been seen yet, since 1-based rows are never 0. Example: one range
// over 0-based rows 2 to 4 gives {3, 5}.
std::pair<int, int> CheatGrid::SelectedRows() const {
  int top = 0;
  int bottom = 0;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (top == 0 || range.top() + 1 < top) top = range.top() + 1;
    bottom = std::max(bottom, range.bottom() + 1);
  }
  // With an empty selection, both ends are the current row.
  if (top == 0) top = bottom = CurrentRow();
  return {top, bottom};
}

// The current cell moves first with NoUpdate, leaving the selection alone; the move goes through
// the hooked selection model, so the before-move hook runs. Whole rows top..bottom then replace
// the selection, and the cell is scrolled into view last.
void CheatGrid::MoveTo(int row, int column, int top, int bottom) {
  QAbstractItemModel* m = model();
  if (m == nullptr) return;
  selectionModel()->setCurrentIndex(m->index(row - 1, column), QItemSelectionModel::NoUpdate);
  const QItemSelection rows(m->index(top - 1, 0), m->index(bottom - 1, m->columnCount() - 1));
  selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
  scrollTo(m->index(row - 1, column));
}

// Only the current cell can hold an editor here; the delegate reloads the model's text into it.
void CheatGrid::RefreshEditor() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    itemDelegate()->setEditorData(editor, currentIndex());
  }
}

void CheatGrid::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only a bare Enter with no editor open is taken over; with modifiers, or while editing, the key
  // goes to the base view.
  if (enter && !IsEditing() && event->modifiers() == Qt::NoModifier) {
    // Enter starts editing the code of the current row (it ends editing inside the editor).
    const int row = CurrentRow();
    // The row alone is selected and column 1, the code, becomes current before the editor opens.
    MoveTo(row, 1, row, row);
    edit(model()->index(row - 1, 1));
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void CheatGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  emit KeyReleased();
}

void CheatGrid::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    // A right click outside the selection selects that row alone first.
    const int row = rowAt(event->pos().y()) + 1;
    const auto [top, bottom] = SelectedRows();
    if (row >= 1 && (row < top || row > bottom)) MoveTo(row, CurrentColumn(), row, row);
  }
  // From the keyboard the menu opens at the mouse pointer, as a right click would.
  emit PopupRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : QCursor::pos());
  event->accept();
}

// Other double-clicks, including those on the code and comment columns, go to the base view, which
// opens the editor as the edit triggers allow.
void CheatGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid() && index.column() == 0) {
    // The first click of the pair has already made the row the current one and selected it.
    emit StateCellDoubleClicked();
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

}  // namespace morvane::gui
