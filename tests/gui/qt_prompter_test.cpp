#include "gui/qt_prompter.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvane::gui
