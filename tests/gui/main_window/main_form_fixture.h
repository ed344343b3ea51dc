#pragma once

// The main window as the tests start it: a fresh data folder, a scripted prompter, and
// helpers that find its widgets by object name.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

#include "app/save_commands.h"
#include "base/text_encoding.h"
#include "gui/grid/cheat_grid.h"
#include "gui/main_window/main_form.h"
#include "gui/main_window/menu_keys_first.h"
#include "gui/url_recorder.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/test_files.h"

namespace morvane::gui {

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A .clt file written by the program's own writer, holding the given rows.
inline std::filesystem::path WriteList(const morvane::testing::TempDir& dir,
                                       const std::string& name, const std::vector<CheatRow>& rows) {
  Session writer;
  morvane::testing::FillRows(writer.doc.list, rows);
  morvane::testing::FakePrompter prompter;
  const std::filesystem::path path = dir / name;
  prompter.files.push_back(path);
  EXPECT_TRUE(SaveFileAs(writer, prompter));
  return path;
}

// The texts of the grid's rows 1..n as the model shows them, one "mark|code|comment" a row.
inline std::vector<QString> GridRows(const CheatGrid& grid, int n) {
  std::vector<QString> rows;
  for (int r = 0; r < n; ++r) {
    const QAbstractItemModel* m = grid.model();
    rows.push_back(m->index(r, 0).data().toString().trimmed() + QLatin1Char('|') +
                   m->index(r, 1).data().toString() + QLatin1Char('|') +
                   m->index(r, 2).data().toString());
  }
  return rows;
}

inline QPoint CellCenter(const CheatGrid& grid, int row, int column) {
  return grid.visualRect(grid.model()->index(row - 1, column)).center();
}

class MainFormTest : public ::testing::Test {
 protected:
  std::unique_ptr<TMainForm> Start(std::vector<std::string> arguments = {}) {
    return std::make_unique<TMainForm>(StartOptions{data_.path(), std::move(arguments)},
                                       &prompter_);
  }

  // Shows the window and makes it the active one, so that window shortcuts reach it.
  static void ShowActive(TMainForm& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  template <typename T>
  static T* Find(const TMainForm& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static QString LabelText(const TMainForm& form, const char* name) {
    return Find<QLabel>(form, name)->text();
  }

  // Starts editing cell (row, column) of the grid, 1-based row, and gives the editor.
  static QLineEdit* EditCell(TMainForm& form, int row, int column) {
    auto* grid = Find<CheatGrid>(form, "CheatGrid");
    grid->setFocus();
    grid->MoveTo(row, column, row, row);
    grid->edit(grid->model()->index(row - 1, column));
    auto* editor =
        qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row - 1, column)));
    EXPECT_NE(editor, nullptr);
    if (editor != nullptr) editor->setFocus();
    return editor;
  }

  static void Trigger(const TMainForm& form, const char* action) {
    Find<QAction>(form, action)->trigger();
  }

  morvane::testing::TempDir data_;
  morvane::testing::FakePrompter prompter_;
};

}  // namespace morvane::gui
