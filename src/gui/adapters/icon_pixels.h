#pragma once

#include <QPixmap>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvane::gui {

/// A picture compiled into the program: premultiplied ARGB pixels, row by row.
struct IconPixels {
  const char* name;  ///< the file's stem and size, such as "save-16"
  int width;
  int height;
  const std::uint32_t* pixels;  ///< width * height values
};

/// Every picture compiled into the program (defined by the source the build generates from
/// the PNG files under data/icons).
std::span<const IconPixels> BuiltInPictures();

/// The built-in picture called `name` as a pixmap; a null pixmap when there is none.
QPixmap BuiltInPixmap(std::string_view name);

}  // namespace morvane::gui
