/*
 * Drives the main form's link to a running emulator through a process system the test controls.
 * One process is registered and its memory is seeded with a built code list, a record count and
 * search records. That lets commands that read codes in, write them out, read on activation and
 * fetch search results be checked against the memory. Start() wires in the process system and
 * counts requests to raise the emulator's windows. Tests then erase the process to see what
 * happens when none is running.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>

#include "clt/record_builder.h"
#include "emulator/emulator_list.h"
#include "gui/main_window/main_form.h"
#include "gui/tool_windows/search_data_input_form.h"
#include "support/fake_process_system.h"
#include "support/fake_prompter.h"
#include "support/list_fixture.h"
#include "support/search_record_fixture.h"
#include "support/test_files.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakeProcessSystem;
using morvane::testing::FakePrompter;
using morvane::testing::ListOf;
using morvane::testing::Pictures;
using morvane::testing::SearchRecord;
using morvane::testing::TempDir;

// Addresses in process 300's memory that the tests seed and inspect. Changing only the byte at
// kCount changes how many of the records at kList a read yields, three at first and one after it
// is set to one.
constexpr std::uint64_t kCount = 0x549dd4;
constexpr std::uint64_t kList = 0x73d960;

class EmulatorLinkTest : public ::testing::Test {
 protected:
  EmulatorLinkTest() {
    // The process the form has to find; erasing it from system_.processes later makes every lookup
    // fail.
    system_.AddProcess(300, "VisualBoyAdvance.exe", "1, 7, 1, 550");
    // The same three rows the read test expects back, built in emulator mode so their bytes are
    // what a read takes apart.
    const ImageBuild build = BuildImage(
        ListOf({"E|02000000:01|HP", "D|03000000:0002|", "E|02000010:ff|"}), BuildMode::kEmulator);
    system_.Put(300, kCount, "\x03");
    system_.Put(300, kList, EmulatorRecordBytes(build.image, false));
    // The table the search assistant needs; one test removes it to check the message for a missing
    // file.
    morvane::testing::WriteBytes(data_ / "VbaSearchAddress.dat",
                                 "VisualBoyAdvance\r\n1, 7\r\n-\r\n02000000\r\n");
    // Two search records, each holding an address and two values. The assistant lists one value or
    // the other depending on the radio button chosen.
    system_.Put(300, 0x2000000,
                SearchRecord(0x2000100, "a", "b") + SearchRecord(0x2000104, "ff", "c"));
  }

  std::unique_ptr<TMainForm> Start() {
    StartOptions options{data_.path(), {}};
    options.process_system = &system_;
    // Counts raise requests instead of touching windows, so the write test can check when raising
    // happens.
    options.raise_emulator_windows = [this] { ++raised_; };
    return std::make_unique<TMainForm>(std::move(options), &prompter_);
  }

  template <typename T>
  static T* Find(const QObject& parent, const char* name) {
    // A missing child fails the test but still yields null, so callers that dereference the result
    // rely on the name being right.
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void Trigger(const TMainForm& form, const char* action) {
    Find<QAction>(form, action)->trigger();
  }

  TempDir data_;
  FakePrompter prompter_;
  FakeProcessSystem system_;
  int raised_ = 0;
};

TEST_F(EmulatorLinkTest, ReadReplacesTheGridAndUndoBringsItBack) {
  auto form = Start();
  // A row placed before the read, so Undo can be shown to bring it back.
  form->session().doc.list.PlaceEntry(1, {" E ", "02000100:01", "mine"});
  Trigger(*form, "ToolOpenVbaCheat");
  EXPECT_EQ(Pictures(form->session().doc.list),
            (std::vector<std::string>{"E|02000000:01|HP", "D|03000000:0002|", "E|02000010:ff|"}));
  EXPECT_EQ(Find<QLabel>(*form, "TotalCodeCountLabel")->text(), QStringLiteral("003"));
  EXPECT_EQ(Find<QLabel>(*form, "SelectedCodeTypeLabel")->text(), QStringLiteral("Cheat"));
  Trigger(*form, "mnuUndo");
  EXPECT_EQ(Pictures(form->session().doc.list), std::vector<std::string>{"E|02000100:01|mine"});
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(EmulatorLinkTest, WriteRaisesTheEmulatorOnlyWhenAskedAndFound) {
  auto form = Start();
  form->session().doc.list = ListOf({"E|02000200:05|"});
  // Writing one row leaves a count byte of one; raising is not asked for yet, so the counter stays
  // at zero.
  Trigger(*form, "VBA2");
  EXPECT_EQ(system_.Peek(300, kCount, 1), "\x01");
  EXPECT_EQ(raised_, 0);
  // Turning on mnuVbaInputActive makes the next write raise the emulator once.
  Trigger(*form, "mnuVbaInputActive");
  Trigger(*form, "ToolSaveVbaCheat");
  EXPECT_EQ(raised_, 1);
  system_.processes.erase(300);
  // With the process gone, a write finds nothing and raises nothing even though raising is on.
  Trigger(*form, "VBA2");
  EXPECT_EQ(raised_, 1);
}

TEST_F(EmulatorLinkTest, AlwaysReadReadsAtOnceAndWhenTheProgramBecomesActive) {
  auto form = Start();
  // Turning always-read on reads at once and checks the read tool item.
  Trigger(*form, "mnuAlwaysReadVbaCheat");
  EXPECT_TRUE(Find<QAction>(*form, "ToolOpenVbaCheat")->isChecked());
  EXPECT_EQ(form->session().doc.list.code_count(), 3);
  system_.Put(300, kCount, "\x01");
  // Another program was active, then this one again.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(form->session().doc.list.code_count(), 1);
  Trigger(*form, "mnuAlwaysReadVbaCheat");
  EXPECT_FALSE(Find<QAction>(*form, "ToolOpenVbaCheat")->isChecked());
  // With always-read off, the new count is not read on activation, so the list keeps its one code.
  system_.Put(300, kCount, "\x02");
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(form->session().doc.list.code_count(), 1);
}

// With no emulator running, reading and writing show no box: the status bar says so. Coming
// back to the window with always-read on says nothing, and a read that finds one neither.
TEST_F(EmulatorLinkTest, NoRunningEmulatorIsToldInTheStatusBarOnly) {
  auto form = Start();
  Trigger(*form, "ToolOpenVbaCheat");
  EXPECT_EQ(form->statusBar()->currentMessage(), QString());
  system_.processes.erase(300);
  for (const char* command : {"VBA1", "VBA2", "ToolOpenVbaCheat", "ToolSaveVbaCheat"}) {
    // The notice is cleared first, so each command must put the same status text on its own.
    form->statusBar()->clearMessage();
    Trigger(*form, command);
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("起動中のVBAが見つかりません"))
        << command;
  }
  Trigger(*form, "mnuAlwaysReadVbaCheat");
  form->statusBar()->clearMessage();
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(form->statusBar()->currentMessage(), QString());
  EXPECT_TRUE(prompter_.shown.empty());
}

// Without VbaSearchAddress.dat the assistant's message names the folder it looked in.
TEST_F(EmulatorLinkTest, TheAssistantNamesTheFolderOfItsMissingTable) {
  // Removed before the form starts, so the assistant looks for the table and does not find it.
  std::filesystem::remove(data_ / "VbaSearchAddress.dat");
  auto form = Start();
  Trigger(*form, "mnuSearchDataInputForm");
  QTest::mouseClick(Find<QPushButton>(*form->search_data_input_form(), "GetSearchDataButton"),
                    Qt::LeftButton);
  EXPECT_EQ(prompter_.Messages(),
            std::vector<std::string>{"[VbaSearchAddress.dat]が見つかりません。\n場所: " +
                                     data_.path().string()});
}

TEST_F(EmulatorLinkTest, TheAssistantFetchesResultsByBothMethodsAndHandsThemOn) {
  auto form = Start();
  Trigger(*form, "mnuAlwaysForeGround");
  Trigger(*form, "mnuSearchDataInputForm");
  EXPECT_FALSE(form->session().settings.always_on_top);
  TSearchDataInputForm* assistant = form->search_data_input_form();
  ASSERT_NE(assistant, nullptr);
  EXPECT_EQ(assistant->windowTitle(), QStringLiteral("改造コードの検索結果入力支援"));
  // The window is wide enough for its title; its parts keep their column in the middle.
  EXPECT_GT(assistant->width(),
            QFontMetrics(assistant->font()).horizontalAdvance(assistant->windowTitle()));
  const QWidget* column = Find<QWidget>(*assistant, "SearchDataContent");
  // The column keeps a fixed width and stays centred, allowing one pixel for rounding.
  EXPECT_EQ(column->width(), 137);
  EXPECT_LE(std::abs(column->geometry().center().x() - assistant->rect().center().x()), 1);
  auto* list = Find<QPlainTextEdit>(*assistant, "SearchListMemo");
  auto* get = Find<QPushButton>(*assistant, "GetSearchDataButton");
  auto* specified = Find<QLineEdit>(*assistant, "SpecifiedValueEdit");
  EXPECT_FALSE(specified->isEnabled());
  EXPECT_EQ(Find<QLineEdit>(*assistant, "StartEdit")->text(), QStringLiteral("1100000"));

  // The scan (the default method) runs on its own; the button waits for it.
  QTest::mouseClick(get, Qt::LeftButton);
  // The scan runs on its own, and QTRY_VERIFY spins the event loop until it ends.
  QTRY_VERIFY(!assistant->scanning());
  EXPECT_TRUE(get->isEnabled());
  EXPECT_EQ(list->toPlainText(), QStringLiteral("02000100:a\n02000104:ff"));
  // Switching the value choice rewrites the list from the results already fetched, without a new
  // fetch.
  QTest::mouseClick(Find<QRadioButton>(*assistant, "NewValueButton"), Qt::LeftButton);
  EXPECT_EQ(list->toPlainText(), QStringLiteral("02000100:b\n02000104:c"));
  QTest::mouseClick(Find<QRadioButton>(*assistant, "SpecifiedValueButton"), Qt::LeftButton);
  EXPECT_TRUE(specified->isEnabled());
  specified->setText(QStringLiteral("63"));
  // The specified value replaces every record's value in the list.
  EXPECT_EQ(list->toPlainText(), QStringLiteral("02000100:63\n02000104:63"));

  auto* memo = Find<QPlainTextEdit>(*form, "CodeMemo");
  memo->setPlainText(QStringLiteral("mine"));
  QTest::mouseClick(Find<QPushButton>(*assistant, "OutputListDataButton"), Qt::LeftButton);
  // Output appends the list after the code box's own text, ending in a newline.
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("mine\n02000100:63\n02000104:63\n"));

  // The simple method reads the array the table names; the range boxes are off meanwhile.
  system_.Put(300, 0x2000000, SearchRecord(0x2000200, "1", "2"));
  QTest::mouseClick(Find<QRadioButton>(*assistant, "OldValueButton"), Qt::LeftButton);
  QTest::mouseClick(Find<QRadioButton>(*assistant, "SimpleButton"), Qt::LeftButton);
  EXPECT_FALSE(Find<QLineEdit>(*assistant, "StartEdit")->isEnabled());
  QTest::mouseClick(get, Qt::LeftButton);
  EXPECT_EQ(list->toPlainText(), QStringLiteral("02000200:1"));

  // Nothing found: the list box stays, the result lists are empty.
  system_.processes.erase(300);
  // With no process, a fetch leaves the list text as it was, empties the results and shows no box.
  QTest::mouseClick(get, Qt::LeftButton);
  EXPECT_EQ(list->toPlainText(), QStringLiteral("02000200:1"));
  EXPECT_TRUE(assistant->results().empty());
  EXPECT_TRUE(prompter_.shown.empty());

  // Opening it again shows the same window.
  assistant->close();
  Trigger(*form, "mnuSearchDataInputForm");
  EXPECT_EQ(form->search_data_input_form(), assistant);
  EXPECT_TRUE(assistant->isVisible());
}

}  // namespace
}  // namespace morvane::gui
