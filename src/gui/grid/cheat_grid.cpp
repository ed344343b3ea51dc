#include "gui/grid/cheat_grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "gui/grid/cheat_grid_model.h"
#include "model/cheat_list.h"

namespace morvane::gui {
namespace {

bool IsEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsArrowKey(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

void CheatGridSelectionModel::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
  // Recorded before the move: the state being left is the one an undo must get back.
  if (index != currentIndex() && index.isValid() && before_move_) {
    before_move_(index.row() + 1, index.column());
  }
  QItemSelectionModel::setCurrentIndex(index, command);
}

void CheatGridDelegate::SetGridLines(bool vertical, bool horizontal) {
  vertical_lines_ = vertical;
  horizontal_lines_ = horizontal;
}

QWidget* CheatGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setFrame(false);
    line->setMaxLength(static_cast<int>(kMaxCellLength));
    // Each keystroke is a change of the cell: counters and labels follow while typing.
    connect(line, &QLineEdit::textEdited, this,
            [this, line] { emit const_cast<CheatGridDelegate*>(this)->commitData(line); });
  }
  return editor;
}

void CheatGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Every keystroke is written to the model, whose change comes back here; setting the same
  // text again would wipe the editor's undo history (Ctrl+Z in the cell).
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    if (line->text() == index.data(Qt::EditRole).toString()) return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

bool CheatGridDelegate::eventFilter(QObject* object, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && key_hook_) {
    if (auto* line = qobject_cast<QLineEdit*>(object)) {
      if (key_hook_(*line, *static_cast<QKeyEvent*>(event))) return true;
    }
  }
  // The editor stays when the focus goes elsewhere (to the search box, a menu): edit mode
  // shows it until the grid itself leaves the mode. Its text is already in the list.
  if (type == QEvent::FocusOut) return false;
  return QStyledItemDelegate::eventFilter(object, event);
}

void CheatGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  // Each line is the cell's last pixel column or row, filled: the same pixels a one-pixel pen
  // would draw, without the pen's setup and stroking for every cell.
  const QColor line(0xC0, 0xC0, 0xC0);
  const QRect r = option.rect;
  if (vertical_lines_) painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
  if (horizontal_lines_) painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
  // A row the code doctor warns about carries a small corner mark in its state cell, which
  // leaves the mark's text and the row's colours as they are.
  if (index.column() == 0 && index.data(CheatGridModel::kWarningRole).toBool()) {
    const int side = std::max(5, r.height() / 3);
    const QPoint corner(r.right() - (vertical_lines_ ? 1 : 0), r.top());
    const QPoint triangle[] = {corner - QPoint(side, 0), corner + QPoint(1, 0),
                               corner + QPoint(1, side + 1)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xE0, 0x60, 0x00));
    painter->drawPolygon(triangle, 3);
    painter->restore();
  }
}

CheatGrid::CheatGrid(QWidget* parent) : QTableView(parent), delegate_(new CheatGridDelegate(this)) {
  setItemDelegate(delegate_);
  delegate_->SetKeyHook(
      [this](QLineEdit& editor, QKeyEvent& event) { return EditorKey(editor, event); });
  setShowGrid(false);  // the delegate draws the lines, each direction on its own
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Editors are opened by the grid itself, from its modes.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The columns fit the grid until the user widens one beyond it.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  // The columns can be widened by dragging the header's edges.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The focus frame follows the focus into and out of the in-place editor too.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old == this || now == this || isAncestorOf(old) || isAncestorOf(now)) update();
  });
}

bool CheatGrid::HasFocusWithin() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == this || isAncestorOf(focus));
}

bool CheatGrid::event(QEvent* event) {
  const bool handled = QTableView::event(event);
  // The style draws no focus frame around an item view; without one a keyboard user cannot
  // tell that the keys now go to the grid.
  if (event->type() == QEvent::Paint && HasFocusWithin()) {
    QPainter painter(this);
    const QColor color = palette().color(QPalette::Highlight);
    const int width = std::max(frameWidth(), 1);
    for (int i = 0; i < width; ++i) {
      painter.setPen(color);
      painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    }
  }
  return handled;
}

void CheatGrid::SetModelWithHook(QAbstractItemModel* model,
                                 CheatGridSelectionModel::BeforeMove before_move) {
  QItemSelectionModel* old = selectionModel();
  setModel(model);
  auto* selection = new CheatGridSelectionModel(model, this);
  selection->SetBeforeMove(std::move(before_move));
  setSelectionModel(selection);
  delete old;
  setColumnWidth(0, 31);
  setColumnWidth(1, 167);
  setColumnWidth(2, 324);
}

void CheatGrid::SetGridLines(bool vertical, bool horizontal) {
  delegate_->SetGridLines(vertical, horizontal);
  viewport()->update();
}

void CheatGrid::SetRowHeight(int row_px, int font_px) {
  QFont f = font();
  f.setPixelSize(font_px);
  setFont(f);
  verticalHeader()->setMinimumSectionSize(row_px);
  verticalHeader()->setDefaultSectionSize(row_px);
  horizontalHeader()->setFixedHeight(row_px);
}

bool CheatGrid::TextFits(int column, const QString& text) const {
  // The room the style leaves for the text: the cell less a margin on either side.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return fontMetrics().horizontalAdvance(text) <= columnWidth(column) - 2 * margin;
}

int CheatGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + 1 : 1;
}

int CheatGrid::CurrentColumn() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() : 1;
}

std::pair<int, int> CheatGrid::SelectedRows() const {
  int top = 0;
  int bottom = 0;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (top == 0 || range.top() + 1 < top) top = range.top() + 1;
    bottom = std::max(bottom, range.bottom() + 1);
  }
  if (top == 0) top = bottom = CurrentRow();
  return {top, bottom};
}

void CheatGrid::MoveTo(int row, int column, int top, int bottom) {
  QAbstractItemModel* m = model();
  if (m == nullptr) return;
  // The selection first: the move of the current cell refreshes the labels that read it.
  const QItemSelection rows(m->index(top - 1, 0), m->index(bottom - 1, m->columnCount() - 1));
  selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
  selectionModel()->setCurrentIndex(m->index(row - 1, column), QItemSelectionModel::NoUpdate);
  scrollTo(m->index(row - 1, column));
}

void CheatGrid::RevealRows(int top, int bottom) {
  QAbstractItemModel* m = model();
  if (m == nullptr) return;
  // The bottom first, then the top: the top shows whatever the rows' height.
  scrollTo(m->index(bottom - 1, 0));
  scrollTo(m->index(top - 1, 0));
}

bool CheatGrid::ShowsRows(int top, int bottom) const {
  return rowViewportPosition(top - 1) >= 0 &&
         rowViewportPosition(bottom - 1) + rowHeight(bottom - 1) <= viewport()->height();
}

void CheatGrid::RefreshEditor() {
  QLineEdit* editor = Editor();
  if (editor == nullptr) return;
  const QString before = editor->text();
  itemDelegate()->setEditorData(editor, currentIndex());
  // A command or an undo changed the cell under the editor: Escape goes back to that text,
  // not past the command.
  if (editor->text() != before) edit_start_text_ = editor->text();
}

QLineEdit* CheatGrid::Editor() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? qobject_cast<QLineEdit*>(indexWidget(current)) : nullptr;
}

void CheatGrid::SetEditMode(bool on) {
  if (on == edit_mode_) {
    if (on) OpenEditor();
    return;
  }
  edit_mode_ = on;
  const QModelIndex current = currentIndex();
  if (on) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (current.isValid()) {
      selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    }
    OpenEditor();
    return;
  }
  if (QLineEdit* editor = Editor()) {
    // The window's focus widget, not hasFocus(): the window need not be the active one (a
    // desktop without a window manager) for the keys to reach the editor.
    const bool had_focus = window()->focusWidget() == editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (had_focus) setFocus();
  }
  edit_by_double_click_ = false;
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  if (current.isValid()) {
    selectionModel()->select(
        QItemSelection(model()->index(current.row(), 0), model()->index(current.row(), 2)),
        QItemSelectionModel::ClearAndSelect);
  }
}

void CheatGrid::OpenEditor() {
  const QModelIndex current = currentIndex();
  if (!edit_mode_ || !current.isValid() || current.column() == 0 || Editor() != nullptr) return;
  // Opening an editor takes the focus; a command run from the toolbar's boxes leaves it there.
  QWidget* focus = window()->focusWidget();
  const bool grid_had_focus = focus == nullptr || focus == this || isAncestorOf(focus);
  edit(current);
  QLineEdit* editor = Editor();
  if (editor == nullptr) return;
  edit_start_text_ = editor->text();
  // The caret goes to the end with nothing selected, so that what is typed next adds to the
  // cell instead of replacing it.
  editor->deselect();
  editor->end(false);
  if (!grid_had_focus) focus->setFocus();
}

void CheatGrid::Click() {
  if (edit_mode_ && edit_by_double_click_ && !arrow_key_) SetEditMode(false);
  emit CursorLabelsStale();
  if (!arrow_key_) edit_by_double_click_ = false;
  arrow_key_ = false;
}

void CheatGrid::EndDoubleClickEditing() {
  if (edit_mode_ && edit_by_double_click_) SetEditMode(false);
}

void CheatGrid::ArrowMove(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 0 || column > 2) return;
  arrow_key_ = true;
  selectionModel()->setCurrentIndex(model()->index(row - 1, column),
                                    QItemSelectionModel::ClearAndSelect);
  arrow_key_ = false;
}

void CheatGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The base class commits and closes the editor of the cell being left.
  QTableView::currentChanged(current, previous);
  OpenEditor();
  Click();
}

bool CheatGrid::EditorKey(QLineEdit& editor, QKeyEvent& event) {
  if (event.type() == QEvent::KeyRelease) {
    emit CursorLabelsStale();
    return false;
  }
  arrow_key_ = false;
  if (IsEnterKey(event)) {
    SetEditMode(false);
    return true;
  }
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
    // The cell gets back the text it had when its editing began, as one change.
    if (editor.text() != edit_start_text_) {
      editor.setText(edit_start_text_);
      commitData(&editor);
    }
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // There is no cell-to-cell Tab: the key leaves the grid as it does in row-select mode.
    focusNextPrevChild(key == Qt::Key_Tab && mods == Qt::NoModifier);
    return true;
  }
  if (!IsArrowKey(key)) return false;
  const int row = CurrentRow();
  const int column = CurrentColumn();
  if (key == Qt::Key_Left && mods == Qt::ControlModifier) {
    // Ctrl+Left jumps back to the code, whatever the caret.
    if (column != 1) ArrowMove(row, 1);
    return true;
  }
  if (mods != Qt::NoModifier) return false;  // Shift selects text, and so on
  const bool nothing_selected = !editor.hasSelectedText();
  switch (key) {
    case Qt::Key_Up:
      ArrowMove(row - 1, column);
      return true;
    case Qt::Key_Down:
      ArrowMove(row + 1, column);
      return true;
    case Qt::Key_Left:
      if (!nothing_selected || editor.cursorPosition() > 0) return false;
      // At the start of the code the key stops: the state column is not typed into.
      if (column == 2) ArrowMove(row, 1);
      return true;
    case Qt::Key_Right:
      if (!nothing_selected || editor.cursorPosition() < editor.text().size()) return false;
      if (column == 1) ArrowMove(row, 2);
      return true;
    default:
      return false;
  }
}

void CheatGrid::keyPressEvent(QKeyEvent* event) {
  arrow_key_ = false;
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (IsEnterKey(*event) && mods == Qt::NoModifier) {
    if (edit_mode_) {
      SetEditMode(false);
    } else {
      // Editing starts on the code of the current row.
      const int row = CurrentRow();
      selectionModel()->setCurrentIndex(model()->index(row - 1, 1), QItemSelectionModel::NoUpdate);
      SetEditMode(true);
    }
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
    // Edits the current cell, the code when the state column is the current one.
    const int row = CurrentRow();
    const int column = std::max(CurrentColumn(), 1);
    if (column != CurrentColumn()) {
      selectionModel()->setCurrentIndex(
          model()->index(row - 1, column),
          edit_mode_ ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    }
    SetEditMode(true);
    event->accept();
    return;
  }
  if (edit_mode_ && IsArrowKey(event->key())) {
    // Edit mode with the current cell on the state column (no editor there).
    const int row = CurrentRow();
    const int column = CurrentColumn();
    if (event->key() == Qt::Key_Left && mods == Qt::ControlModifier) {
      ArrowMove(row, 1);
    } else if (mods == Qt::NoModifier) {
      const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
      const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
      ArrowMove(row + dy, column + dx);
    }
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void CheatGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  emit CursorLabelsStale();
  // The context-menu key opens the popup at the mouse pointer, as a right click there would.
  if (event->key() == Qt::Key_Menu && !edit_mode_ && !event->isAutoRepeat()) {
    emit PopupRequested(QCursor::pos());
  }
}

void CheatGrid::contextMenuEvent(QContextMenuEvent* event) {
  // The popup opens from the right button's release and the menu key's release only.
  event->accept();
}

int CheatGrid::RowAtPosition(const QPoint& pos) const {
  if (columnAt(pos.x()) < 0) return -1;
  if (pos.y() < 0) return pos.y() >= -horizontalHeader()->height() ? 0 : -1;
  const int row = rowAt(pos.y());
  return row < 0 ? -1 : row + 1;
}

bool CheatGrid::InSelection(int row) const {
  const auto [top, bottom] = SelectedRows();
  return row >= 1 && row >= top && row <= bottom;
}

void CheatGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) Click();
    return;
  }
  event->accept();
  if (drag_start_row_ != 0) return;
  const int row = RowAtPosition(event->position().toPoint());
  if (!InSelection(row)) {
    if (row < 1) return;
    // A press outside the selection picks that row alone up.
    MoveTo(row, CurrentColumn(), row, row);
    EndDoubleClickEditing();
    emit CursorLabelsStale();
  }
  drag_start_row_ = row;
  drag_moved_ = false;
}

void CheatGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::RightButton) && drag_moved_) {
    // The button went up where the grid did not see it.
    viewport()->unsetCursor();
    drag_start_row_ = 0;
    drag_moved_ = false;
  }
  if (drag_start_row_ == 0) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  if (RowAtPosition(event->position().toPoint()) == drag_start_row_) {
    viewport()->unsetCursor();
  } else {
    viewport()->setCursor(Qt::DragMoveCursor);
    drag_moved_ = true;
  }
  event->accept();
}

void CheatGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QTableView::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  const int row = RowAtPosition(event->position().toPoint());
  const int start = drag_start_row_;
  const bool moved = drag_moved_;
  drag_start_row_ = 0;
  drag_moved_ = false;
  if (moved) {
    if (start > 0 && row != start) {
      viewport()->unsetCursor();
      emit RowBlockDropped(start, row);
    }
    return;
  }
  const QPoint global = event->globalPosition().toPoint();
  if (InSelection(row)) {
    emit PopupRequested(global);
    return;
  }
  if (row < 1) return;
  MoveTo(row, CurrentColumn(), row, row);
  EndDoubleClickEditing();
  emit CursorLabelsStale();
  edit_by_double_click_ = false;
  emit PopupRequested(global);
}

void CheatGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // The first click of the pair has already made the row the current one and selected it.
  const int column = columnAt(event->position().toPoint().x());
  if (column == 0) {
    emit StateCellDoubleClicked();
    return;
  }
  if (column < 0) return;
  SetEditMode(true);
  if (column != CurrentColumn()) {
    selectionModel()->setCurrentIndex(model()->index(CurrentRow() - 1, column),
                                      QItemSelectionModel::ClearAndSelect);
  }
  edit_by_double_click_ = true;
  if (QLineEdit* editor = Editor()) editor->setFocus();
}

void CheatGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // In edit mode the keys belong to the editor of the current cell.
  if (!edit_mode_) return;
  OpenEditor();
  if (QLineEdit* editor = Editor()) editor->setFocus();
}

void CheatGrid::keyboardSearch(const QString& /*search*/) {
  // Typed letters do not jump between rows: in row-select mode nothing is typed.
}

}  // namespace morvane::gui
