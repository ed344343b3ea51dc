#include "gui/adapters/qt_prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "support/fake_prompter.h"

namespace morvane::gui {
namespace {

TEST(QtFileFilterTest, WindowsFilterPairsBecomeQtNameFilters) {
  // "*.*" must match names without a dot too, and upper-case extensions are listed as well
  // because the file dialog matches case-sensitively here.
  EXPECT_EQ(QtFileFilter("VBA用チートリスト (*.clt)|*.clt|すべてのファイル (*.*)|*.*"),
            QStringLiteral("VBA用チートリスト (*.clt *.CLT);;すべてのファイル (*)"));
  EXPECT_EQ(QtFileFilter("テキスト|*.txt;*.csv"),
            QStringLiteral("テキスト (*.txt *.TXT *.csv *.CSV)"));
  EXPECT_EQ(QtFileFilter(""), QString());
}

// The question of choices: one button per choice, the proposed one the default, and the
// button clicked gives its index; Cancel gives none.
TEST(QtPrompterTest, ChooseShowsAButtonPerChoiceWithTheProposedOneAsDefault) {
  QtPrompter prompter(nullptr);
  const std::vector<std::string> choices = {"GameShark", "Action Replay v3", "raw"};
  for (const int click : {1, -1}) {
    QString default_text;
    QStringList texts;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* button : box->buttons()) texts << button->text();
      default_text = box->defaultButton()->text();
      if (click < 0) {
        box->button(QMessageBox::Cancel)->click();
        return;
      }
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QString::fromStdString(choices[static_cast<std::size_t>(click)])) {
          button->click();
        }
      }
    });
    const std::optional<std::size_t> chosen =
        prompter.Choose("16桁", std::vector<UiText>(choices.begin(), choices.end()), 2);
    EXPECT_EQ(default_text, QStringLiteral("raw"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Action Replay v3")));
    EXPECT_EQ(texts.size(), 4);
    if (click < 0) {
      EXPECT_EQ(chosen, std::nullopt);
    } else {
      EXPECT_EQ(chosen, std::size_t{1});
    }
  }
}

// The save dialog carries the title it is asked for and starts from the file it is given,
// its folder and its name.
TEST(QtPrompterTest, TheSaveDialogHasItsTitleAndStartsFromTheGivenFile) {
  morvane::testing::TempDir dir;
  QtPrompter prompter(nullptr);
  FileDialogRequest request{"テキストファイル (*.txt)|*.txt", dir / "elsewhere"};
  request.initial_file = dir / "m3.txt";
  request.title = UiText("テキストファイルに保存");
  QString title;
  QStringList selected;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    selected = dialog->selectedFiles();
    dialog->reject();
  });
  EXPECT_FALSE(prompter.ChooseSaveFile(request).has_value());
  EXPECT_EQ(title, QStringLiteral("テキストファイルに保存"));
  EXPECT_EQ(selected, QStringList{QString::fromStdString((dir / "m3.txt").string())});
}

}  // namespace
}  // namespace morvane::gui
