#include "gui/adapters/icon_pixels.h"

#include <QImage>

namespace morvane::gui {

QPixmap BuiltInPixmap(std::string_view name) {
  for (const IconPixels& picture : BuiltInPictures()) {
    if (name != picture.name) continue;
    // The image only borrows the compiled-in pixels; the pixmap takes its own copy.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
  }
  return {};
}

}  // namespace morvane::gui
