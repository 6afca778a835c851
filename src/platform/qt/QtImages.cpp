/*
 * Copies pictures between the model and Qt row by row as 32-bit ARGB pixels, with an early return
 * for null input.
 */
#include "platform/qt/QtImages.h"

#include "platform/qt/QtText.h"

#include <cstring>

namespace kb::ui::qtimages {

QImage toImage(const Picture& p) {
    if (p.isNull()) return QImage();
    if (!p.sourcePath().empty()) {
        QImage fromFile(qtext::toQ(p.sourcePath()));
        // A file that cannot be read, or whose size no longer matches, is passed over for the
        // pixels in memory.
        if (!fromFile.isNull() && fromFile.width() == p.width() && fromFile.height() == p.height()) return fromFile;
    }
    QImage img(p.width(), p.height(), QImage::Format_ARGB32);
    for (int y = 0; y < p.height(); ++y)
        std::memcpy(img.scanLine(y), p.pixels().data() + static_cast<std::size_t>(y) * p.width(),
                    static_cast<std::size_t>(p.width()) * 4);
    return img;
}

Picture fromImage(const QImage& src) {
    if (src.isNull()) return Picture();
    // Converting first makes each pixel four bytes, so whole rows can be copied: at width 3, row 2
    // starts at pixel 6 and takes 12 bytes.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    Picture p(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(p.pixels().data() + static_cast<std::size_t>(y) * img.width(), img.constScanLine(y),
                    static_cast<std::size_t>(img.width()) * 4);
    return p;
}

} // namespace kb::ui::qtimages
