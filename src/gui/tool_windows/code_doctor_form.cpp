/*
 * Shows the code doctor's verdict for each row of a CheatList in a resizable window. The window
 * has a summary label, a three-column tree (row, code, verdict) and two store buttons. Refresh
 * rebuilds all of it from the list, but only while the window is visible; otherwise it leaves
 * stale_ set, and showEvent rebuilds on the next show. Each tree item keeps its list row and a
 * flag for a probable-family warning in its column-0 data, which SelectedRows and UpdateButtons
 * read back. The buttons and double-click only call the Actions callbacks, so the form never
 * writes the list.
 */
#include "gui/tool_windows/code_doctor_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "codes/code_doctor.h"
#include "codes/verdict_text.h"
#include "gui/adapters/cp932_text.h"
#include "gui/adapters/fonts.h"
#include "gui/tool_windows/tool_window.h"
#include "i18n/translations.h"

namespace morvane::gui {
namespace {

// Item data roles on column 0: the list row number, and whether a probable-family warning is
// present.
constexpr int kRowRole = Qt::UserRole;
constexpr int kLikelyRole = Qt::UserRole + 1;

// These four warnings mark the rows that the store-likely action can act on.
bool HasProbablyWarning(const CodeVerdict& verdict) {
  return verdict.Has(CodeWarning::kProbablyGs) || verdict.Has(CodeWarning::kProbablyAr3) ||
         verdict.Has(CodeWarning::kProbablyCb) || verdict.Has(CodeWarning::kProbablyPlain);
}

}  // namespace

TCodeDoctorForm::TCodeDoctorForm(const CheatList& list, Actions actions, QWidget* parent)
    : QWidget(parent), list_(list), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("CodeDoctorForm"));
  setWindowTitle(tr("コード診断"));
  // A list to read: unlike the small tool windows, it can be made larger.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(ProportionalFont(12));

  summary_label_ = new QLabel(this);
  summary_label_->setObjectName(QStringLiteral("SummaryLabel"));
  summary_label_->setWordWrap(true);

  verdict_list_ = new QTreeWidget(this);
  verdict_list_->setObjectName(QStringLiteral("VerdictList"));
  verdict_list_->setColumnCount(3);
  verdict_list_->setHeaderLabels({tr("行"), tr("チートコード"), tr("診断")});
  verdict_list_->setRootIsDecorated(false);
  verdict_list_->setUniformRowHeights(true);
  verdict_list_->setAllColumnsShowFocus(true);
  verdict_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  verdict_list_->setFont(FixedFont(12));
  verdict_list_->header()->setStretchLastSection(true);
  verdict_list_->setColumnWidth(0, 40);
  verdict_list_->setColumnWidth(1, 150);
  // The signal's column argument is dropped; only the item is needed.
  connect(verdict_list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { VerdictListDblClick(item); });
  // A selection change re-decides whether the store-likely button is enabled.
  connect(verdict_list_, &QTreeWidget::itemSelectionChanged, this, &TCodeDoctorForm::UpdateButtons);

  store_likely_button_ = new QPushButton(tr("選択したコードを推定した種類で保存"), this);
  store_likely_button_->setObjectName(QStringLiteral("StoreLikelyButton"));
  connect(store_likely_button_, &QPushButton::clicked, this,
          &TCodeDoctorForm::StoreLikelyButtonClick);
  store_decrypted_button_ = new QPushButton(tr("CodeBreaker のコードを復号して保存"), this);
  store_decrypted_button_->setObjectName(QStringLiteral("StoreDecryptedButton"));
  connect(store_decrypted_button_, &QPushButton::clicked, this,
          &TCodeDoctorForm::StoreDecryptedButtonClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(store_likely_button_);
  buttons->addWidget(store_decrypted_button_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(summary_label_);
  layout->addWidget(verdict_list_, 1);
  layout->addLayout(buttons);
  resize(680, 360);
  CenterOnDesktop(this);
}

void TCodeDoctorForm::showEvent(QShowEvent* event) {
  // stale_ starts true, so the first show always builds the list.
  if (stale_) Refresh();
  QWidget::showEvent(event);
}

void TCodeDoctorForm::Refresh() {
  // Reading the list while nobody looks at it would only slow typing down.
  stale_ = true;
  if (!isVisible()) return;
  stale_ = false;
  // The selection is saved as list rows before clear(), so the same rows are selected again after
  // sorting.
  const std::vector<int> selected = SelectedRows();
  std::vector<RowVerdict> verdicts = ListVerdicts(list_);
  // A row counts as warned when it has at least one warning.
  const auto warned =
      static_cast<int>(std::count_if(verdicts.begin(), verdicts.end(), [](const RowVerdict& row) {
        return !row.verdict.warnings.empty();
      }));
  QStringList summary{i18n::ShowText(WarnedRowsSummary(warned, static_cast<int>(verdicts.size())))};
  for (ListWarning warning : ListWarningsOf(list_)) {
    summary << QStringLiteral("\u26A0 ") + i18n::ShowText(ListWarningExplanation(warning));
  }
  summary_label_->setText(summary.join(QLatin1Char('\n')));

  // The rows with a warning first, each part in row order.
  std::stable_partition(verdicts.begin(), verdicts.end(),
                        [](const RowVerdict& row) { return !row.verdict.warnings.empty(); });
  // clear() deletes every item, so the selection and the flags are rebuilt below.
  verdict_list_->clear();
  bool has_seed = false;
  for (const RowVerdict& row : verdicts) {
    const CodeVerdict& verdict = row.verdict;
    // Only a CodeBreaker seed row gives the decrypt action something to do.
    has_seed |= verdict.family == CodeFamily::kCodeBreaker && verdict.kind == CodeKind::kSeed;
    auto* item = new QTreeWidgetItem(verdict_list_);
    item->setText(0, QString::number(row.row));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    // The code is read from the list itself and converted from CP932 for display.
    item->setText(1, FromCp932(list_.Row(row.row).code));
    item->setText(2, i18n::ShowText(VerdictLine(verdict)));
    item->setToolTip(2, i18n::ShowText(VerdictDescription(verdict)));
    item->setData(0, kRowRole, row.row);
    item->setData(0, kLikelyRole, HasProbablyWarning(verdict));
    if (std::find(selected.begin(), selected.end(), row.row) != selected.end()) {
      item->setSelected(true);
    }
  }
  // The decrypt button depends on the whole list, not on the selection.
  store_decrypted_button_->setEnabled(has_seed);
  // This runs after the saved selection is restored, so the store-likely button matches it.
  UpdateButtons();
}

std::vector<int> TCodeDoctorForm::SelectedRows() const {
  std::vector<int> rows;
  for (const QTreeWidgetItem* item : verdict_list_->selectedItems()) {
    rows.push_back(item->data(0, kRowRole).toInt());
  }
  // selectedItems() follows no row order; sorting hands the callback ascending rows.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TCodeDoctorForm::UpdateButtons() {
  const QList<QTreeWidgetItem*> selected = verdict_list_->selectedItems();
  // Enabled when at least one selected item carries the probable-family flag.
  store_likely_button_->setEnabled(
      std::any_of(selected.begin(), selected.end(),
                  [](const QTreeWidgetItem* item) { return item->data(0, kLikelyRole).toBool(); }));
}

void TCodeDoctorForm::VerdictListDblClick(QTreeWidgetItem* item) {
  // Either a null item or an unset callback does nothing.
  if (item != nullptr && actions_.select_row) actions_.select_row(item->data(0, kRowRole).toInt());
}

void TCodeDoctorForm::StoreLikelyButtonClick() {
  // The selected list rows go to the callback in ascending order.
  if (actions_.store_likely) actions_.store_likely(SelectedRows());
}

void TCodeDoctorForm::StoreDecryptedButtonClick() {
  // Takes no arguments; the callback works on the whole list.
  if (actions_.store_decrypted) actions_.store_decrypted();
}

}  // namespace morvane::gui
