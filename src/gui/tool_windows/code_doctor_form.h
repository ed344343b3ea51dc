#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/cheat_list.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvane::gui {

/// The check window ("コード診断"): every code of the list with the code doctor's verdict,
/// the rows with a warning first. It only reads the list; what it offers to change, it asks
/// the main window to do, on the user's click.
class TCodeDoctorForm : public QWidget {
  Q_OBJECT

 public:
  /// What the window asks of the main window.
  struct Actions {
    /// Makes row `row` (1..100) the grid's current row.
    std::function<void(int row)> select_row;
    /// Stores the codes of `rows` in the family the doctor finds likely.
    std::function<void(const std::vector<int>& rows)> store_likely;
    /// Stores the list's encrypted CodeBreaker codes decrypted, freeing its seed rows.
    std::function<void()> store_decrypted;
  };

  /// Builds the window, hidden and centred on the desktop, over `list`, which must outlive
  /// it; `parent` is the main window.
  TCodeDoctorForm(const CheatList& list, Actions actions, QWidget* parent);

 public slots:
  /// Reads the list again after a change; a hidden window does so when it is shown.
  void Refresh();
  void VerdictListDblClick(QTreeWidgetItem* item);
  void StoreLikelyButtonClick();
  void StoreDecryptedButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The list rows of the selected lines.
  std::vector<int> SelectedRows() const;
  // The buttons are enabled where they would change something.
  void UpdateButtons();

  const CheatList& list_;
  Actions actions_;
  bool stale_ = true;
  QLabel* summary_label_ = nullptr;
  QTreeWidget* verdict_list_ = nullptr;
  QPushButton* store_likely_button_ = nullptr;
  QPushButton* store_decrypted_button_ = nullptr;
};

}  // namespace morvane::gui
