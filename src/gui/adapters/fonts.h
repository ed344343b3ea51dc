#pragma once

#include <QFont>

namespace morvane::gui {

/// The proportional Japanese font of the window ("ＭＳ Ｐゴシック" or its nearest), `px` high.
QFont ProportionalFont(int px);
/// The fixed-pitch Japanese font of the grid and the code box ("ＭＳ ゴシック" or its nearest).
QFont FixedFont(int px);

}  // namespace morvane::gui
