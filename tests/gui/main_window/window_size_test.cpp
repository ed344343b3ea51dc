// A window that grows: the grid takes the room, the other parts keep their places relative to
// their edges, and the stored grid height of config.cfg stays what the splitter made it.
#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <array>

#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::ReadBytes;
using morvane::testing::WriteBytes;

constexpr char kDefaultConfig[] = "1000101110011110110000\r\n\r\n0";

// Where the parts of the window are, relative to the window.
struct Places {
  QRect grid;
  QRect splitter;
  QRect ground;
  QRect address;   // the single entry: stays at the left
  QRect code_box;  // the code box and its buttons: stay at the right
  QRect code_mag;
  QRect status_bar;
  std::array<int, 3> columns;
  int last_visible_row;
  bool operator==(const Places&) const = default;
};

class WindowSizeTest : public MainFormTest {
 protected:
  Places PlacesOf(const TMainForm& form) {
    const auto in_window = [&form](const char* name) {
      const auto* part = Find<QWidget>(form, name);
      return QRect(part->mapTo(&form, QPoint(0, 0)), part->size());
    };
    const auto* grid = Find<CheatGrid>(form, "CheatGrid");
    return {in_window("CheatGrid"),
            in_window("GridHeightControlPanel"),
            in_window("GroundPanel"),
            in_window("CheatAddressEdit"),
            in_window("CodeMemo"),
            in_window("CodeMagButton"),
            in_window("StatusBar"),
            {grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2)},
            grid->rowAt(grid->viewport()->height() - 1)};
  }
};

TEST_F(WindowSizeTest, OpensAtTheSizeOfItsPartsWithAStatusBarBelow) {
  auto form = Start();
  ShowActive(*form);
  const Places at = PlacesOf(*form);
  EXPECT_EQ(at.grid.size(), QSize(545, 210));
  EXPECT_EQ(at.ground.size(), QSize(545, 133));
  EXPECT_EQ(at.splitter.top(), at.grid.bottom() + 1);
  EXPECT_EQ(at.ground.top(), at.splitter.bottom() + 1);
  EXPECT_EQ(at.columns, (std::array<int, 3>{31, 167, 324}));
  EXPECT_EQ(Find<QWidget>(*form, "ClientArea")->size(), QSize(545, 210 + 4 + 133));
  // The status bar is the window's last line; nothing else is added.
  EXPECT_EQ(at.status_bar.top(), at.ground.bottom() + 1);
  EXPECT_EQ(at.status_bar.bottom(), form->height() - 1);
  EXPECT_EQ(form->width(), 545);
  EXPECT_EQ(form->statusBar()->objectName(), QStringLiteral("StatusBar"));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(WindowSizeTest, ResizingGivesTheRoomToTheGridAndLeavesTheStoredHeightAlone) {
  auto form = Start();
  ShowActive(*form);
  const Places before = PlacesOf(*form);
  const QSize size = form->size();
  form->resize(size + QSize(200, 150));
  const Places after = PlacesOf(*form);
  EXPECT_EQ(after.grid, before.grid.adjusted(0, 0, 200, 150));
  EXPECT_EQ(after.splitter, before.splitter.adjusted(0, 150, 200, 150));
  EXPECT_EQ(after.ground, before.ground.adjusted(0, 150, 200, 150));
  EXPECT_EQ(after.address, before.address.translated(0, 150));
  EXPECT_EQ(after.code_box, before.code_box.translated(200, 150));
  EXPECT_EQ(after.code_mag, before.code_mag.translated(200, 150));
  EXPECT_EQ(after.status_bar, before.status_bar.adjusted(0, 150, 200, 150));
  EXPECT_EQ(after.columns, (std::array<int, 3>{31, 167, 324 + 200}));
  EXPECT_GE(after.last_visible_row, before.last_visible_row + 150 / 22);
  EXPECT_EQ(form->session().settings.grid_height_offset, 0);

  // The splitter, the bottom area and the default height work on the stored height; the
  // window grows and shrinks with them and keeps what the user added.
  auto* splitter = Find<QWidget>(*form, "GridHeightControlPanel");
  QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
  QTest::mouseMove(splitter, QPoint(10, 2 + 30));
  QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2 + 30));
  EXPECT_EQ(form->session().settings.grid_height_offset, 30);
  EXPECT_EQ(form->size(), size + QSize(200, 150 + 30));
  EXPECT_EQ(PlacesOf(*form).grid.height(), 210 + 30 + 150);
  Trigger(*form, "mnuBottomExpression");
  EXPECT_EQ(form->size(), size + QSize(200, 150 + 30 - 133));
  EXPECT_EQ(PlacesOf(*form).grid.height(), 210 + 30 + 150);
  Trigger(*form, "mnuBottomExpression");
  Trigger(*form, "mnuHeightDefault");
  EXPECT_EQ(form->size(), size + QSize(200, 150));
  EXPECT_EQ(PlacesOf(*form), after);

  // Back to the first size, back to the first places.
  form->resize(size);
  EXPECT_EQ(PlacesOf(*form), before);
  form->resize(size + QSize(0, 300));
  EXPECT_EQ(form->session().settings.grid_height_offset, 0);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), kDefaultConfig);
}

TEST_F(WindowSizeTest, AMaximisedWindowKeepsItsSizeAndTheGridTakesTheChanges) {
  auto form = Start();
  ShowActive(*form);
  const Places normal = PlacesOf(*form);
  form->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  const QSize screen = form->screen()->availableGeometry().size();
  const QSize first = form->size();
  // The desktop sizes the window in its own time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() != first; }));
  ASSERT_TRUE(form->isMaximized());
  const QSize size = form->size();
  EXPECT_GT(size.height(), first.height());
  const Places maximised = PlacesOf(*form);
  EXPECT_EQ(maximised.grid.width(), form->width());
  EXPECT_EQ(maximised.status_bar.bottom(), form->height() - 1);
  EXPECT_EQ(maximised.columns[2], 324 + form->width() - 545);
  EXPECT_LE(form->frameGeometry().height(), screen.height());

  Trigger(*form, "mnuBottomExpression");
  EXPECT_EQ(form->size(), size);
  EXPECT_EQ(PlacesOf(*form).grid.height(), maximised.grid.height() + 133);
  Trigger(*form, "mnuBottomExpression");
  EXPECT_EQ(PlacesOf(*form), maximised);
  EXPECT_EQ(form->session().settings.grid_height_offset, 0);

  form->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == first; }));
  EXPECT_EQ(PlacesOf(*form), normal);
}

TEST_F(WindowSizeTest, NeverOpensLargerThanTheScreensFreeArea) {
  // A grid height that with the rest of the window is more than the screen has.
  WriteBytes(data_ / "config.cfg", "1000101110011110110000\r\n\r\n700");
  auto form = Start();
  ShowActive(*form);
  const QRect area = form->screen()->availableGeometry();
  ASSERT_LT(area.height(), 910 + 4 + 133);
  EXPECT_TRUE(area.contains(form->frameGeometry())) << form->frameGeometry().height();
  // The bottom of the entry area is on the screen; the grid gave up the rows that did not fit.
  const auto* button = Find<QWidget>(*form, "CodeInputButton");
  EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
  const int grid_height = Find<CheatGrid>(*form, "CheatGrid")->height();
  EXPECT_LT(grid_height, 910);
  EXPECT_GE(grid_height, 73);
  // The stored height stays, and so does the file.
  EXPECT_EQ(form->session().settings.grid_height_offset, 700);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadBytes(data_ / "config.cfg"), "1000101110011110110000\r\n\r\n700");
}

}  // namespace
}  // namespace morvane::gui
