// The grid's columns: widened by dragging the header, and a cut-off text whole in a tooltip.
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "gui/main_window/main_form_fixture.h"

namespace morvane::gui {
namespace {

using morvane::testing::TempDir;

TEST_F(MainFormTest, ColumnsAreWidenedByDraggingTheHeader) {
  auto form = Start();
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  QHeaderView* header = grid->horizontalHeader();
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
  QTest::mouseMove(header->viewport(), QPoint(edge + 40, 5));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, 5));
  EXPECT_EQ(grid->columnWidth(1), 167 + 40);
  EXPECT_EQ(grid->columnWidth(2), 324);
  // The comment column now reaches past the grid's edge: a scroll bar leads to the rest.
  // The view lays its scroll bars out in a later pass of the event loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->horizontalScrollBar()->isVisible(); }));
}

TEST_F(MainFormTest, ACutOffCodeOrCommentShowsWholeInItsTooltip) {
  TempDir files;
  const auto path = WriteList(files, "list.clt",
                              {{" E ", "02000000:01", "HP max 999"}, {" E ", "02000001:02", "HP"}});
  auto form = Start({path.string()});
  ShowActive(*form);
  auto* grid = Find<CheatGrid>(*form, "CheatGrid");
  const QAbstractItemModel* model = grid->model();
  const auto tip = [&](int row, int column) {
    return model->index(row - 1, column).data(Qt::ToolTipRole);
  };
  // At the first widths everything fits. (A code's own tooltip is its verdict, which the
  // code doctor's tests look at; a free row has none.)
  for (int row : {1, 2, 3}) {
    for (int column : {0, 2}) EXPECT_FALSE(tip(row, column).isValid()) << row << column;
  }
  EXPECT_FALSE(tip(3, 1).isValid());

  grid->setColumnWidth(1, 60);
  grid->setColumnWidth(2, 60);
  EXPECT_TRUE(tip(1, 1).toString().startsWith(QStringLiteral("02000000:01\n")));
  EXPECT_EQ(tip(1, 2).toString(), QStringLiteral("HP max 999"));
  EXPECT_FALSE(tip(2, 2).isValid());  // fits
  EXPECT_FALSE(tip(1, 0).isValid());  // the state mark has none
  EXPECT_FALSE(tip(3, 2).isValid());  // a free row has none

  // The tooltip the grid shows over the cell.
  const QPoint over = CellCenter(*grid, 1, 2);
  QHelpEvent help(QEvent::ToolTip, over, grid->viewport()->mapToGlobal(over));
  QApplication::sendEvent(grid->viewport(), &help);
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("HP max 999"));
  QToolTip::hideText();
}

}  // namespace
}  // namespace morvane::gui
