/*
 * Checks the tool windows that the main form opens from its menu and from the code magnifier
 * button: that each is made once and reused, has a fixed size, shows the form's icon and switches
 * always-on-top off, and that the radix converter, the code type converter, the generator and the
 * enlarged code box work on their text. Each test gets a fresh TMainForm built on a temporary data
 * folder and a fake prompter. Windows are found as children of the form, so Open both opens a
 * window and checks that only one of its class exists; calling it again therefore proves reuse.
 * Later tests type with QTest and compare boxes to follow text from one window into another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "gui/main_window/main_form.h"
#include "gui/tool_windows/add_form.h"
#include "gui/tool_windows/cheat_type_transform.h"
#include "gui/tool_windows/code_memo_form.h"
#include "gui/tool_windows/radix_transform.h"
#include "support/fake_prompter.h"

namespace morvane::gui {
namespace {

using morvane::testing::FakePrompter;
using morvane::testing::TempDir;

class ToolWindowsTest : public ::testing::Test {
 protected:
  // Looks a child up by object name at any depth; a missing one records a failure and returns
  // nullptr to the caller.
  template <typename T>
  T* Find(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Trigger(const char* action) { Find<QAction>(form_, action)->trigger(); }
  // This button opens the window with the enlarged code box.
  void ClickCodeMag() { Find<QPushButton>(form_, "CodeMagButton")->click(); }
  QPlainTextEdit* CodeMemo() { return Find<QPlainTextEdit>(form_, "CodeMemo"); }

  // Opens the window with `open`, the only one of its class, and gives it.
  template <typename Window>
  Window* Open(const std::function<void()>& open) {
    // open runs first; the window is then searched among all the form's descendants, so it is
    // found only if the form is its parent.
    open();
    const QList<Window*> windows = form_.findChildren<Window*>();
    // More than one instance records a failure, but the first one is still returned.
    EXPECT_EQ(windows.size(), 1);
    if (windows.isEmpty()) return nullptr;
    EXPECT_TRUE(windows.front()->isVisible());
    // isWindow means a top-level window, not a widget placed inside the form.
    EXPECT_TRUE(windows.front()->isWindow());
    return windows.front();
  }

  TempDir data_;
  FakePrompter prompter_;
  // data_ and prompter_ are declared first, so they exist before form_ takes their path and
  // address, and they outlive it since members are destroyed in reverse order.
  TMainForm form_{StartOptions{data_.path(), {}}, &prompter_};
};

TEST_F(ToolWindowsTest, EachWindowOpensOnceAndKeepsItsContentsWhenClosed) {
  form_.show();
  // Each case wraps Open so it can be called twice, once to open and once to reopen.
  struct WindowCase {
    std::function<QWidget*()> open;
    const char* title;
    const char* edit;  // a box of the window whose text must stay
  };
  const WindowCase cases[] = {
      {[&] { return Open<TAddForm>([&] { Trigger("mnuAddForm"); }); }, "+hコード生成",
       "BaseAdressEdit"},
      {[&] { return Open<TRadixTransform>([&] { Trigger("mnuRadixTransform"); }); }, "基数変換",
       "DecimalNumberEdit"},
      {[&] { return Open<TCheatTypeTransform>([&] { Trigger("mnuCheatTypeTransform"); }); },
       "コードタイプ変更", "VbaCodeMemo"},
  };
  for (const WindowCase& c : cases) {
    QWidget* window = c.open();
    ASSERT_NE(window, nullptr) << c.title;
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
    // The border is fixed: the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << c.title;
    QWidget* edit = Find<QWidget>(*window, c.edit);
    // Only one of the two casts succeeds, so the same steps cover line edits and plain text boxes.
    if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setText(QStringLiteral("12"));
    if (auto* box = qobject_cast<QPlainTextEdit*>(edit)) box->setPlainText(QStringLiteral("12"));
    // Moving by (7, 5) gives a position the reopened window must keep, different from where it
    // first appeared.
    window->move(window->pos() + QPoint(7, 5));
    const QPoint where = window->pos();
    window->close();
    EXPECT_FALSE(window->isVisible()) << c.title;
    // Open checks again that only one instance exists, so the window returned must be the same
    // object, not a new one.
    EXPECT_EQ(c.open(), window) << c.title;
    EXPECT_EQ(window->pos(), where) << c.title;
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
      EXPECT_EQ(line->text(), QStringLiteral("12"));
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(edit)) {
      EXPECT_EQ(box->toPlainText(), QStringLiteral("12"));
    }
  }
  // The enlarged code box is opened by the button rather than a menu item, and must be reused in
  // the same way.
  auto* memo = Open<TCodeMemoForm>([&] { ClickCodeMag(); });
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->windowTitle(), QStringLiteral("コード"));
  memo->close();
  EXPECT_EQ(Open<TCodeMemoForm>([&] { ClickCodeMag(); }), memo);
}

// The desktop shows the program's own icon on each window's title bar and task entry.
TEST_F(ToolWindowsTest, EveryWindowShowsTheApplicationIcon) {
  form_.show();
  // The main form's icon is the picture every other window is compared with.
  const QIcon icon = form_.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // The icon has a single 48-pixel size, the one rendered and compared below.
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(48, 48)}));
  const QImage picture = icon.pixmap(48).toImage();
  const std::function<void()> openers[] = {
      [&] { Trigger("mnuAddForm"); },
      [&] { Trigger("mnuRadixTransform"); },
      [&] { Trigger("mnuCheatTypeTransform"); },
      [&] { Trigger("mnuSearchDataInputForm"); },
      [&] { ClickCodeMag(); },
  };
  // All five windows are opened before the scan so they are visible together.
  for (const auto& open : openers) open();
  QStringList titles;
  // The form itself is not among its own children, so only the visible tool windows are compared;
  // hidden children and plain widgets are skipped.
  for (const QWidget* window : form_.findChildren<QWidget*>()) {
    if (!window->isWindow() || !window->isVisible()) continue;
    titles << window->windowTitle();
    EXPECT_EQ(window->windowIcon().pixmap(48).toImage(), picture)
        << window->windowTitle().toStdString();
  }
  // Both lists are sorted so the order findChildren returns does not matter.
  titles.sort();
  QStringList expected{"+hコード生成", "基数変換", "コードタイプ変更",
                       "改造コードの検索結果入力支援", "コード"};
  expected.sort();
  EXPECT_EQ(titles, expected);
}

TEST_F(ToolWindowsTest, OpeningAToolWindowSwitchesAlwaysOnTopOff) {
  form_.show();
  const std::function<void()> openers[] = {
      [&] { Trigger("mnuAddForm"); }, [&] { Trigger("mnuRadixTransform"); },
      [&] { Trigger("mnuCheatTypeTransform"); }, [&] { ClickCodeMag(); }};
  // Each opener must switch the setting off, because the Trigger at the top of the next pass
  // toggles it and would otherwise turn it off and fail the ASSERT.
  for (const auto& open : openers) {
    Trigger("mnuAlwaysForeGround");
    ASSERT_TRUE(form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    open();
    EXPECT_FALSE(Find<QAction>(form_, "mnuAlwaysForeGround")->isChecked());
    // The session setting, the menu check and the window flag must all agree.
    EXPECT_FALSE(form_.session().settings.always_on_top);
    EXPECT_FALSE(form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

TEST_F(ToolWindowsTest, RadixFieldsFollowEveryKeystroke) {
  auto* window = Open<TRadixTransform>([&] { Trigger("mnuRadixTransform"); });
  ASSERT_NE(window, nullptr);
  auto* binary = Find<QLineEdit>(*window, "BinaryNumberEdit");
  auto* decimal = Find<QLineEdit>(*window, "DecimalNumberEdit");
  auto* hexadecimal = Find<QLineEdit>(*window, "HexadecimalNumberEdit");
  auto texts = [&] {
    return std::vector<QString>{binary->text(), decimal->text(), hexadecimal->text()};
  };
  using V = std::vector<QString>;

  // Decimal 2 is 10 in binary and 2 in hex.
  QTest::keyClick(decimal, Qt::Key_2);
  EXPECT_EQ(texts(), (V{"10", "2", "2"}));
  QTest::keyClick(decimal, Qt::Key_5);
  // 25 = 16 + 8 + 1 gives 11001 in binary and 19 in hex.
  EXPECT_EQ(texts(), (V{"11001", "25", "19"}));
  QTest::keyClicks(decimal, QStringLiteral("-"));  // not a digit: removed at once
  QTest::keyClick(decimal, Qt::Key_5);
  // The minus sign was dropped, so the 5 makes 255, which is 11111111 and FF.
  EXPECT_EQ(texts(), (V{"11111111", "255", "FF"}));

  // Right after the window wrote into it, the hexadecimal field converts what is typed.
  hexadecimal->setFocus();
  // end(false) puts the caret after FF without selecting, so the next key appends.
  hexadecimal->end(false);
  QTest::keyClicks(hexadecimal, QStringLiteral("g"));
  // g is not a hex digit, so it changes nothing in any field.
  EXPECT_EQ(texts(), (V{"11111111", "255", "FF"}));
  QTest::keyClicks(hexadecimal, QStringLiteral("a"));
  // FFA = 15 × 256 + 15 × 16 + 10 = 4090.
  EXPECT_EQ(texts(), (V{"111111111010", "4090", "FFA"}));

  // Leading zeros stay in the field typed into; an emptied field leaves the others alone.
  binary->clear();
  QTest::keyClicks(binary, QStringLiteral("0012"));
  // The 2 is not a binary digit and is dropped; 001 keeps its zeros while the other fields show 1.
  EXPECT_EQ(texts(), (V{"001", "1", "1"}));
  QTest::keyClick(binary, Qt::Key_Backspace);
  EXPECT_EQ(texts(), (V{"00", "0", "0"}));
  binary->selectAll();
  QTest::keyClick(binary, Qt::Key_Delete);
  // The emptied binary field leaves the last values, 0, in the other two.
  EXPECT_EQ(texts(), (V{"", "0", "0"}));

  // A pasted number far beyond 64 bits is converted exactly.
  decimal->selectAll();
  // The full-width digit and the x are removed, leaving 18446744073709551616, which is 2 to the
  // 64th: a 1 followed by 64 binary zeros or 16 hex zeros.
  decimal->insert(QStringLiteral("１x18446744073709551616"));
  EXPECT_EQ(texts(), (V{QStringLiteral("1") + QString(64, QLatin1Char('0')), "18446744073709551616",
                        "10000000000000000"}));
}

TEST_F(ToolWindowsTest, TheCodeTypeWindowConvertsEachLineIntoTheOtherBox) {
  auto* window = Open<TCheatTypeTransform>([&] { Trigger("mnuCheatTypeTransform"); });
  ASSERT_NE(window, nullptr);
  auto* vba = Find<QPlainTextEdit>(*window, "VbaCodeMemo");
  auto* encrypted = Find<QPlainTextEdit>(*window, "EncryptionCodeMemo");
  // Three lines: a valid code, an empty line and one holding the non-hex g.
  vba->setPlainText(QStringLiteral("02000000:000000ff\n\n0200000g:1"));
  Find<QPushButton>(*window, "VbaToGsButton")->click();
  const QStringList lines = encrypted->toPlainText().split(QLatin1Char('\n'));
  // The line count is kept, so output line n belongs to input line n.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].size(), 16);
  EXPECT_EQ(lines[0], lines[0].toUpper());
  EXPECT_EQ(lines[1], QString());
  // The invalid line yields an empty line rather than being dropped, which keeps the lines
  // aligned.
  EXPECT_EQ(lines[2], QString());

  // Back again: the VBA form with eight value digits.
  vba->clear();
  encrypted->setPlainText(lines[0]);
  Find<QPushButton>(*window, "GsToVbaButton")->click();
  // The round trip gives the code back in upper case with the value padded to eight digits.
  EXPECT_EQ(vba->toPlainText(), QStringLiteral("02000000:000000FF"));
  Find<QPushButton>(*window, "VbaToAr3Button")->click();
  const QString ar3 = encrypted->toPlainText();
  // The same code in the other format is 17 characters long.
  EXPECT_EQ(ar3.size(), 17);
  vba->clear();
  Find<QPushButton>(*window, "Ar3ToVbaButton")->click();
  EXPECT_EQ(vba->toPlainText(), QStringLiteral("02000000:000000FF"));

  // A button whose source box is empty leaves the target as it is.
  vba->clear();
  Find<QPushButton>(*window, "VbaToAr3Button")->click();
  EXPECT_EQ(encrypted->toPlainText(), ar3);
}

TEST_F(ToolWindowsTest, TheGeneratorAppendsToTheCodeBoxOrShowsWhyNot) {
  auto* window = Open<TAddForm>([&] { Trigger("mnuAddForm"); });
  ASSERT_NE(window, nullptr);
  auto* count = Find<QLineEdit>(*window, "AddCountEdit");
  auto* arrival = Find<QLineEdit>(*window, "ArrivalAdressEdit");
  EXPECT_TRUE(count->isEnabled());
  // Count mode is the starting mode: the count field is enabled and the arrival field is not.
  EXPECT_FALSE(arrival->isEnabled());

  CodeMemo()->setPlainText(QStringLiteral("mine"));
  Find<QLineEdit>(*window, "BaseAdressEdit")->setText(QStringLiteral("2000000"));
  Find<QLineEdit>(*window, "AdressAddEdit")->setText(QStringLiteral("2"));
  Find<QLineEdit>(*window, "BaseDataEdit")->setText(QStringLiteral("0"));
  Find<QLineEdit>(*window, "DataAddEdit")->setText(QStringLiteral("1"));
  // A count of 3 means three steps after the base, so four lines: addresses 02000000 to 02000006
  // in steps of 2, data 00 to 03 in steps of 1.
  count->setText(QStringLiteral("3"));
  auto* output = Find<QPushButton>(*window, "outputButton");
  output->click();
  const QString series = QStringLiteral("02000000:00\n02000002:01\n02000004:02\n02000006:03\n");
  // A line break is added after mine, which had none, before the lines are appended.
  EXPECT_EQ(CodeMemo()->toPlainText(), QStringLiteral("mine\n") + series);
  output->click();
  // A second click appends the same four lines again; the text already ends in a line break, so
  // none is added.
  EXPECT_EQ(CodeMemo()->toPlainText(), QStringLiteral("mine\n") + series + series);
  EXPECT_TRUE(prompter_.shown.empty());

  // Arrival mode: its field is the usable one, and an empty one is refused.
  Find<QRadioButton>(*window, "AddTypeRadioGroup1")->click();
  EXPECT_FALSE(count->isEnabled());
  EXPECT_TRUE(arrival->isEnabled());
  output->click();
  // The refusal goes through the prompter and leaves the code box and the entered fields as they
  // were.
  EXPECT_EQ(prompter_.Messages(), std::vector<std::string>{"到達アドレスが入力されていません"});
  EXPECT_EQ(CodeMemo()->toPlainText(), QStringLiteral("mine\n") + series + series);
  EXPECT_EQ(Find<QLineEdit>(*window, "BaseAdressEdit")->text(), QStringLiteral("2000000"));
}

TEST_F(ToolWindowsTest, TheTwoCodeBoxesStayInStep) {
  form_.show();
  CodeMemo()->setPlainText(QStringLiteral("02000000:01\n"));
  auto* window = Open<TCodeMemoForm>([&] { ClickCodeMag(); });
  ASSERT_NE(window, nullptr);
  auto* big = Find<QPlainTextEdit>(*window, "CodeFMemo");
  // The enlarged box opens as a copy of the code box.
  EXPECT_EQ(big->toPlainText(), QStringLiteral("02000000:01\n"));

  // Typing in either box shows at once in the other, whichever window is active.
  big->moveCursor(QTextCursor::End);
  // The caret was moved to the end first, so these keys extend the last line.
  QTest::keyClicks(big, QStringLiteral("03000000:02"));
  EXPECT_EQ(CodeMemo()->toPlainText(), QStringLiteral("02000000:01\n03000000:02"));
  CodeMemo()->moveCursor(QTextCursor::Start);
  QTest::keyClicks(CodeMemo(), QStringLiteral("HP"));
  QTest::keyClick(CodeMemo(), Qt::Key_Return);
  // Return after HP at the start of the code box splits the line in the other box as well.
  EXPECT_EQ(big->toPlainText(), QStringLiteral("HP\n02000000:01\n03000000:02"));
  // The caret of the other box stays with the text it was at.
  EXPECT_EQ(big->textCursor().position(), big->toPlainText().size());

  // The generator's lines reach the enlarged box too, with its own window active.
  auto* add = Open<TAddForm>([&] { Trigger("mnuAddForm"); });
  ASSERT_NE(add, nullptr);
  // The generator's window is made active, so the update of the enlarged box cannot depend on
  // which window has focus.
  QApplication::setActiveWindow(add);
  Find<QLineEdit>(*add, "BaseAdressEdit")->setText(QStringLiteral("1"));
  // A count of 0 gives only the base line, 00000001 with data 00.
  Find<QLineEdit>(*add, "AddCountEdit")->setText(QStringLiteral("0"));
  Find<QPushButton>(*add, "outputButton")->click();
  // A line break is inserted after 03000000:02 before the generated line.
  const QString both = QStringLiteral("HP\n02000000:01\n03000000:02\n00000001:00\n");
  EXPECT_EQ(CodeMemo()->toPlainText(), both);
  EXPECT_EQ(big->toPlainText(), both);
  // And a later keystroke in the enlarged box keeps them.
  big->moveCursor(QTextCursor::End);
  QTest::keyClicks(big, QStringLiteral("X"));
  EXPECT_EQ(CodeMemo()->toPlainText(), both + QStringLiteral("X"));

  // Closed, the window shows the code box as it is when opened again.
  window->close();
  // Set while the window is closed; reopening must copy this text into the enlarged box.
  CodeMemo()->setPlainText(QStringLiteral("new"));
  ClickCodeMag();
  EXPECT_EQ(big->toPlainText(), QStringLiteral("new"));

  // The box grows with the window.
  const QSize before = big->size();
  window->resize(window->size() + QSize(100, 80));
  // The box grows by exactly the window's growth, so it follows both the right and the bottom
  // edge.
  EXPECT_EQ(big->size(), before + QSize(100, 80));
}

}  // namespace
}  // namespace morvane::gui
