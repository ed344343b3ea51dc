#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "codes/code_verdict.h"
#include "editing/grid_typing.h"
#include "model/document.h"

namespace morvane::gui {

/// The table model of CheatGrid: rows 1..100 of the document's cheat list as view rows
/// 0..99, columns state mark, code and comment. Cell texts are code page 932 bytes in the
/// document; the model decodes them for display and encodes typed text back.
class CheatGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  /// The role under which a row's cells tell (as a bool) that the code doctor warns about it.
  static constexpr int kWarningRole = Qt::UserRole + 1;

  /// The model reads and writes `doc`, which must outlive it.
  explicit CheatGridModel(Document& doc, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// Typing into a code or comment cell: applies the grid's typing rule in the core.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  /// Tells the view that any cell may have changed (after a command changed the document).
  void RefreshAll();
  /// Whether a text shows whole in a cell of a column, as the view stands.
  using TextFits = std::function<bool(int column, const QString& text)>;
  /// Installs the question the tooltips ask: a code or comment that does not show whole in
  /// its cell has its whole text as the cell's tooltip.
  void SetTextFits(TextFits fits) { text_fits_ = std::move(fits); }
  /// The code doctor's verdict of row `row` (1..100) as the list stands; nothing for a free
  /// row or an empty code.
  const std::optional<CodeVerdict>& VerdictOf(int row) const;

 signals:
  /// A cell was typed into, with what that did to the row's bookkeeping.
  void CellTyped(morvane::TypingEffect effect);

 private:
  // Decoding is cached per cell: painting asks for every visible cell again and again.
  struct CachedText {
    std::string bytes;
    QString text;
  };
  const QString& Decoded(int row, int column) const;

  Document& doc_;
  TextFits text_fits_;
  mutable std::array<CachedText, kMaxRows * 3> cache_;
  // The verdicts are read for the whole list at once (a row's reading depends on the rows
  // above it), on the first question after a change.
  mutable std::array<std::optional<CodeVerdict>, kMaxRows> verdicts_;
  mutable bool verdicts_stale_ = true;
};

}  // namespace morvane::gui
