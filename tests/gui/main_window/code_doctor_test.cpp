// The code doctor in the editor: the marks of warned rows, the current row's verdict in the
// status bar, the notice after entering codes, and the check window.
#include <QStatusBar>
#include <QTreeWidget>

#include "base/hex.h"
#include "codes/codebreaker_cipher.h"
#include "codes/tea_cipher.h"
#include "gui/grid/cheat_grid_model.h"
#include "gui/main_window/main_form_fixture.h"
#include "gui/tool_windows/code_doctor_form.h"

namespace morvane::gui {
namespace {

using morvane::testing::TempDir;

// An Action Replay v3 write published in the GameShark form: the doctor finds it probably
// Action Replay v3.
std::string ArInGameSharkForm() {
  const CodePair code = TeaEncrypt({0x00201234, 0xFF}, kActionReplay3Key);
  return HexUpper(code.a, 8) + HexUpper(code.b, 8);
}

class CodeDoctorTest : public MainFormTest {
 protected:
  static QLabel* VerdictLabel(const TMainForm& form) { return Find<QLabel>(form, "VerdictLabel"); }
  static bool Marked(const CheatGrid& grid, int row) {
    return grid.model()->index(row - 1, 0).data(CheatGridModel::kWarningRole).toBool();
  }
  static TCodeDoctorForm* OpenCheckWindow(TMainForm& form) {
    Trigger(form, "mnuCodeDoctor");
    auto* window = form.findChild<TCodeDoctorForm*>();
    EXPECT_NE(window, nullptr);
    if (window != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }
  // The list rows of the window's lines, top to bottom.
  static std::vector<int> ListedRows(const TCodeDoctorForm& window) {
    std::vector<int> rows;
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("VerdictList"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      rows.push_back(list->topLevelItem(i)->text(0).toInt());
    }
    return rows;
  }
  static QTreeWidgetItem* LineOfRow(const TCodeDoctorForm& window, int row) {
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("VerdictList"));
    const QList<QTreeWidgetItem*> found =
        list->findItems(QString::number(row), Qt::MatchExactly, 0);
    EXPECT_EQ(found.size(), 1) << row;
    return found.isEmpty() ? nullptr : found.front();
  }
};

// Warned rows carry a mark painted in their state cell; the status bar's permanent section
// shows the current row's verdict, its warning first, and follows the cursor and typing.
TEST_F(CodeDoctorTest, WarnedRowsAreMarkedAndTheStatusBarSaysTheCurrentRowsVerdict) {
  TempDir files;
  const auto path =
      WriteList(files, "list.clt", {{" E ", "02000000:01", "HP"}, {" E ", "08000000:12", "ROM"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_FALSE(Marked(*grid, 1));
  EXPECT_TRUE(Marked(*grid, 2));
  EXPECT_FALSE(Marked(*grid, 3));
  // The mark is painted in the state cell's upper right corner, in no other row.
  const QImage shot = grid->viewport()->grab().toImage();
  const auto corner = [&](int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
    return shot.pixelColor(cell.right() - 2, cell.top() + 1);
  };
  EXPECT_EQ(corner(2), QColor(0xE0, 0x60, 0x00));
  EXPECT_NE(corner(1), QColor(0xE0, 0x60, 0x00));

  QLabel* label = VerdictLabel(*form);
  EXPECT_EQ(label->parentWidget(), form->statusBar());
  EXPECT_EQ(label->text(), QStringLiteral("書き込み  アドレス 02000000  8ビット  値 01  EWRAM"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(*grid, 2, 1));
  EXPECT_EQ(label->text(),
            QStringLiteral("\u26A0 書き換えられない場所 \u2014 書き込み  アドレス 08000000  "
                           "8ビット  値 12  ROM"));
  // A notice takes the temporary part of the bar; the verdict stays beside it.
  form->ShowNotice(QStringLiteral("notice"));
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("notice"));

  // Typing a code into the current row changes its verdict and its mark at once.
  QLineEdit* editor = EditCell(*form, 2, 1);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("03000000:12"));
  EXPECT_FALSE(Marked(*grid, 2));
  EXPECT_EQ(label->text(), QStringLiteral("書き込み  アドレス 03000000  8ビット  値 12  IWRAM"));
}

// The code cell's tooltip is the whole verdict, below the code when the code is cut off.
TEST_F(CodeDoctorTest, TheCodeCellsTooltipIsTheWholeVerdict) {
  TempDir files;
  const auto path = WriteList(files, "list.clt", {{" E ", "08000000:12", "ROM"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const QString verdict = QStringLiteral(
      "形式: VBA\n動作: 書き込み  アドレス 08000000  8ビット  値 12  ROM\n"
      "\u26A0 書き込み先（ROM）は書き換えられないメモリです");
  EXPECT_EQ(grid->model()->index(0, 1).data(Qt::ToolTipRole).toString(), verdict);
  grid->setColumnWidth(1, 40);
  EXPECT_EQ(grid->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
            QStringLiteral("08000000:12\n") + verdict);
}

// Right after the code box enters codes, the status bar says how many of them carry a
// warning; codes without one say nothing.
TEST_F(CodeDoctorTest, EnteringWarnedCodesIsNoticedInTheStatusBar) {
  auto form = Start();
  ShowActive(*form);
  auto* memo = Find<QPlainTextEdit>(*form, "CodeMemo");
  auto* enter = Find<QPushButton>(*form, "CodeInputButton");
  memo->setPlainText(QStringLiteral("02000000:01"));
  QTest::mouseClick(enter, Qt::LeftButton);
  EXPECT_TRUE(form->statusBar()->currentMessage().isEmpty());
  memo->setPlainText(QStringLiteral("08000000:12\n02000001:01\n8A3F21C0 1234"));
  QTest::mouseClick(enter, Qt::LeftButton);
  EXPECT_EQ(form->statusBar()->currentMessage(),
            QStringLiteral("入力したコードのうち2個に警告があります（ツール → コード診断）"));
}

// The check window lists every code, the warned ones first; a double click makes that row
// the grid's current row; a probably-... code is stored in its likely family only on the
// button's click, in one undo step.
TEST_F(CodeDoctorTest, TheCheckWindowListsWarningsFirstAndStoresOnTheUsersClick) {
  TempDir files;
  const std::string probably_ar = ArInGameSharkForm();
  const auto path = WriteList(files, "list.clt",
                              {{" E ", "02000000:01", "ok"},
                               {" E ", "08000000:12", "ROM"},
                               {" E ", "02000002:01", "ok"},
                               {" E ", probably_ar, "AR"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  TCodeDoctorForm* window = OpenCheckWindow(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("コード診断"));
  EXPECT_EQ(ListedRows(*window), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(Find<QLabel>(*form, "SummaryLabel")->text(),
            QStringLiteral("4個のコードのうち2個に警告があります"));

  auto* list = window->findChild<QTreeWidget*>(QStringLiteral("VerdictList"));
  QTreeWidgetItem* line = LineOfRow(*window, 4);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->text(2).startsWith(QStringLiteral("\u26A0 Action Replay v3 のコードらしい")));
  const QPoint at = list->visualItemRect(line).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_EQ(grid->CurrentRow(), 4);
  EXPECT_TRUE(VerdictLabel(*form)->text().startsWith(QStringLiteral("\u26A0 Action Replay v3")));

  // Nothing changed until now; the button stores the selected code, and the window follows.
  auto* store = Find<QPushButton>(*form, "StoreLikelyButton");
  EXPECT_EQ(form->session().doc.list.Row(4).code, probably_ar);
  EXPECT_FALSE(Find<QPushButton>(*form, "StoreDecryptedButton")->isEnabled());
  ASSERT_TRUE(store->isEnabled());
  QTest::mouseClick(store, Qt::LeftButton);
  const std::string stored = probably_ar.substr(0, 8) + " " + probably_ar.substr(8);
  EXPECT_EQ(form->session().doc.list.Row(4).code, stored);
  EXPECT_EQ(ListedRows(*window), (std::vector<int>{2, 1, 3, 4}));
  Trigger(*form, "mnuUndo");
  EXPECT_EQ(form->session().doc.list.Row(4).code, probably_ar);
  EXPECT_EQ(ListedRows(*window), (std::vector<int>{2, 4, 1, 3}));
}

// A CodeBreaker list is stored decrypted with its seed row freed, in one undo step.
TEST_F(CodeDoctorTest, TheCheckWindowStoresACodeBreakerListDecrypted) {
  TempDir files;
  const CodeBreakerKeys keys = CodeBreakerKeysFrom({0x9123DEAD, 0x1234});
  const CodeBreakerPair line = EncryptCodeBreaker({0x32001000, 0x00FF}, keys);
  const std::string encrypted = HexUpper(line.a, 8) + " " + HexUpper(line.b, 4);
  const auto path =
      WriteList(files, "list.clt", {{" E ", "9123DEAD 1234", "seed"}, {" E ", encrypted, "HP"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  TCodeDoctorForm* window = OpenCheckWindow(*form);
  ASSERT_NE(window, nullptr);
  auto* store = Find<QPushButton>(*form, "StoreDecryptedButton");
  ASSERT_TRUE(store->isEnabled());
  QTest::mouseClick(store, Qt::LeftButton);
  EXPECT_FALSE(form->session().doc.list.InUse(1));
  EXPECT_EQ(form->session().doc.list.Row(2).code, "32001000 00FF");
  EXPECT_EQ(ListedRows(*window), (std::vector<int>{2}));
  EXPECT_FALSE(store->isEnabled());
  Trigger(*form, "mnuUndo");
  EXPECT_EQ(form->session().doc.list.Row(1).code, "9123DEAD 1234");
  EXPECT_EQ(form->session().doc.list.Row(2).code, encrypted);
}

// Saving a list that mixes GameShark and Action Replay v3 codes as a .cht file asks whether
// to write the later family as CodeBreaker codes; Yes changes the grid too.
TEST_F(CodeDoctorTest, SavingAMixedChtOffersCodeBreakerCodes) {
  TempDir files;
  const CodePair gs = TeaEncrypt({0x02001234, 0xFF}, kGameSharkKey);
  const CodePair ar = TeaEncrypt({0x00201236, 0x7F}, kActionReplay3Key);
  const auto path = WriteList(files, "list.clt",
                              {{" E ", HexUpper(gs.a, 8) + HexUpper(gs.b, 8), ""},
                               {" E ", HexUpper(ar.a, 8) + " " + HexUpper(ar.b, 8), ""}});
  auto form = Start({path.string()});
  ShowActive(*form);
  form->session().doc.file_name = (files / "mixed.cht").string();
  prompter_.answers.push_back(Answer::kYes);
  Trigger(*form, "mnuSaveFile");
  ASSERT_FALSE(prompter_.shown.empty());
  EXPECT_EQ(prompter_.shown.back().rfind("yesno: ", 0), 0u);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  EXPECT_EQ(GridRows(*grid, 2)[1], QStringLiteral("E|32001236 007F|"));
}

}  // namespace
}  // namespace morvane::gui
