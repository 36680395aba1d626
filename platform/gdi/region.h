#pragma once
// Window outlines handed to a widget as its mask.

#include "platform/gdi/canvas.h"

#include <QPoint>
#include <QRegion>
#include <initializer_list>

namespace gdi {

// The rectangle (0, 0)-(width, height) less the given pixels (those outside
// the rectangle are ignored).
QRegion rectRegionWithout(int width, int height, std::initializer_list<QPoint> excluded);

// The ellipse inscribed in (0, 0)-(width, height), pixel for pixel as
// Canvas::ellipse fills it.
QRegion ellipseRegion(int width, int height);

} // namespace gdi
