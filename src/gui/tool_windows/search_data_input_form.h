#pragma once

#include <QStringList>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "base/prompter.h"
#include "emulator/process_system.h"
#include "emulator/search_results.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace morvane::gui {

/// The search-result assistant: fetches the result list of the emulator's own cheat search
/// (simple read at the table's address, or a scan of memory) and hands its lines to the code
/// box. Created once, closing only hides it; the result lists live as long as the window.
class TSearchDataInputForm : public QWidget {
  Q_OBJECT

 public:
  /// `append_to_code_memo` appends lines at the end of the main window's code box.
  TSearchDataInputForm(std::filesystem::path program_folder, ProcessSystem& system,
                       Prompter& prompter,
                       std::function<void(const QStringList&)> append_to_code_memo,
                       QWidget* parent = nullptr);
  ~TSearchDataInputForm() override;

  /// True while a scan runs on its worker thread.
  bool scanning() const { return worker_.joinable(); }
  /// The results of the last acquisition.
  const std::vector<SearchResult>& results() const { return results_; }

 public slots:
  void GetSearchDataButtonClick();
  void StopSearchButtonClick();
  void DataTypeRadioGroupClick();
  void SearchTypeRadioGroupClick();
  void SpecifiedValueEditChange();
  void OutputListDataButtonClick();

 protected:
  /// FormResize: the list box takes the height left, the output button stays below it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  DataPart SelectedDataPart() const;
  // Shows the result lists in the list box for the selected data part.
  void RebuildList();
  // The worker reached `address` having found `found` records (on the window's thread).
  void ShowProgress(quint64 address, int found);
  // The worker is done (on the window's thread).
  void FinishScan();
  void LayOut();

  std::filesystem::path program_folder_;
  ProcessSystem& system_;
  Prompter& prompter_;
  std::function<void(const QStringList&)> append_to_code_memo_;

  std::vector<SearchResult> results_;
  std::atomic<bool> stop_ = false;
  std::thread worker_;
  std::vector<SearchRecordBytes> found_;  // written by the worker, read once it is joined
  quint64 scan_end_ = 0;

  // The parts, in a column of the first width, centred in a window that may be wider.
  QWidget* content_ = nullptr;
  QGroupBox* data_type_group_ = nullptr;
  QButtonGroup* data_type_buttons_ = nullptr;
  QGroupBox* search_type_group_ = nullptr;
  QButtonGroup* search_type_buttons_ = nullptr;
  QLabel* range_label_ = nullptr;
  QLineEdit* start_edit_ = nullptr;
  QLabel* to_label_ = nullptr;
  QLineEdit* reach_edit_ = nullptr;
  QLabel* specified_label_ = nullptr;
  QLineEdit* specified_value_edit_ = nullptr;
  QPushButton* get_button_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  QPlainTextEdit* list_memo_ = nullptr;
  QPushButton* output_button_ = nullptr;
};

}  // namespace morvane::gui
