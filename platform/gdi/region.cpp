/*
 * Builds widget mask regions: a full rectangle with chosen single pixels punched out, and an
 * ellipse assembled row by row from the same spans Canvas::ellipse fills, so mask and drawing
 * agree.
 */
#include "platform/gdi/region.h"

namespace gdi {

QRegion rectRegionWithout(int width, int height, std::initializer_list<QPoint> excluded)
{
    if (width <= 0 || height <= 0)
        return {};
    QRegion region(0, 0, width, height);
    for (const QPoint &p : excluded)
        if (p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height)
            region -= QRegion(p.x(), p.y(), 1, 1);
    return region;
}

QRegion ellipseRegion(int width, int height)
{
    QRegion region;
    const Rect box{0, 0, width, height};
    for (int y = 0; y < height; ++y) {
        int x0, x1;
        if (ellipseSpan(box, y, x0, x1))
            region += QRegion(x0, y, x1 - x0, 1);
    }
    return region;
}

} // namespace gdi
