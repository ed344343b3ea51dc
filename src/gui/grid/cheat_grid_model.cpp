#include "gui/grid/cheat_grid_model.h"

#include <QSize>

#include "codes/code_doctor.h"
#include "codes/verdict_text.h"
#include "editing/grid_typing.h"
#include "gui/adapters/cp932_text.h"
#include "i18n/translations.h"

namespace morvane::gui {
namespace {

const std::string& CellBytes(const CheatRow& row, int column) {
  switch (column) {
    case 0:
      return row.mark;
    case 1:
      return row.code;
    default:
      return row.comment;
  }
}

}  // namespace

CheatGridModel::CheatGridModel(Document& doc, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc) {}

int CheatGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kMaxRows;
}

int CheatGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 3;
}

const QString& CheatGridModel::Decoded(int row, int column) const {
  const std::string& bytes = CellBytes(doc_.list.Row(row + 1), column);
  CachedText& cached = cache_[static_cast<std::size_t>(row * 3 + column)];
  if (cached.bytes != bytes) {
    cached.bytes = bytes;
    cached.text = FromCp932(bytes);
  }
  return cached.text;
}

const std::optional<CodeVerdict>& CheatGridModel::VerdictOf(int row) const {
  if (verdicts_stale_) {
    verdicts_.fill(std::nullopt);
    for (RowVerdict& verdict : ListVerdicts(doc_.list)) {
      verdicts_[static_cast<std::size_t>(verdict.row - 1)] = std::move(verdict.verdict);
    }
    verdicts_stale_ = false;
  }
  return verdicts_[static_cast<std::size_t>(row - 1)];
}

QVariant CheatGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kMaxRows || index.column() > 2) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return Decoded(index.row(), index.column());
  if (role == kWarningRole) {
    const std::optional<CodeVerdict>& verdict = VerdictOf(index.row() + 1);
    return verdict && !verdict->warnings.empty();
  }
  if (role == Qt::ToolTipRole && index.column() != 0) {
    const QString& text = Decoded(index.row(), index.column());
    const bool cut_off = !text.isEmpty() && text_fits_ && !text_fits_(index.column(), text);
    // The code's tooltip is its verdict, below the code itself when that is cut off.
    const std::optional<CodeVerdict>& verdict = VerdictOf(index.row() + 1);
    if (index.column() == 1 && verdict) {
      const QString description = i18n::ShowText(VerdictDescription(*verdict));
      return cut_off ? text + QLatin1Char('\n') + description : description;
    }
    if (cut_off) return text;
  }
  return {};
}

QVariant CheatGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The header's sizes are fixed by the grid; without a size hint the header would measure
  // its captions in a bold face that is never drawn, loading that face at start-up.
  if (role == Qt::SizeHintRole) return QSize(0, 0);
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case 0:
      return QStringLiteral("E/D");
    case 1:
      return tr("チートコード");
    case 2:
      return tr("コメント");
    default:
      return {};
  }
}

Qt::ItemFlags CheatGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // The state mark is set by commands and double clicks, never typed.
  if (index.column() != 0) f |= Qt::ItemIsEditable;
  return f;
}

bool CheatGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() == 0) return false;
  const QString typed = value.toString();
  // A cell whose bytes do not decode shows replacement characters; unless the user really
  // changed the text, the original bytes stay.
  if (typed == Decoded(index.row(), index.column())) return false;
  const TypingEffect effect =
      SetEditText(doc_.list, index.row() + 1, index.column(), ToCp932(typed));
  // A code read differently may change the reading of every row below it (keys and seeds).
  verdicts_stale_ = true;
  emit dataChanged(this->index(index.row(), 0), this->index(kMaxRows - 1, 2));
  emit CellTyped(effect);
  return true;
}

void CheatGridModel::RefreshAll() {
  verdicts_stale_ = true;
  emit dataChanged(index(0, 0), index(kMaxRows - 1, 2));
}

}  // namespace morvane::gui
