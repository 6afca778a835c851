#pragma once
// Pictures between the model (0xAARRGGBB pixels, maybe a source file) and Qt.

#include "platform/ui/drawing/Picture.h"

#include <QImage>

namespace kb::ui::qtimages {

// The picture as an image; a picture read from a file is read again from
// that file when it is still there, so printing keeps its full quality.
QImage toImage(const Picture& p);
Picture fromImage(const QImage& img);

} // namespace kb::ui::qtimages
