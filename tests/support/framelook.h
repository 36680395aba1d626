#pragma once
// Reading what a control shows: how far apart two colours are, and whether
// the pixels that change strongly when a control takes the focus form a frame.

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>

namespace ravo::testing {

inline int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}


// Whether the pixels that changed strongly between the two looks form a
// frame: a rectangle of some size whose four sides are mostly drawn. A
// faint frame (a light line on a mid colour, a pale tint) does not count.
inline ::testing::AssertionResult framed(const QImage &without, const QImage &with)
{
    if (without.size() != with.size())
        return ::testing::AssertionFailure() << "the two looks differ in size";
    const QImage a = without.convertToFormat(QImage::Format_RGB32);
    const QImage b = with.convertToFormat(QImage::Format_RGB32);
    auto changed = [&](int x, int y) { return colourDistance(a.pixel(x, y), b.pixel(x, y)) >= 300; };
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (changed(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.width() < 12 || box.height() < 10)
        return ::testing::AssertionFailure() << "strong changes only within " << box.width() << "x" << box.height();
    auto side = [&](int x0, int y0, int dx, int dy, int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i)
            drawn += changed(x0 + i * dx, y0 + i * dy);
        return drawn * 10 >= n * 8;
    };
    const bool top = side(box.left(), box.top(), 1, 0, box.width());
    const bool bottom = side(box.left(), box.bottom(), 1, 0, box.width());
    const bool left = side(box.left(), box.top(), 0, 1, box.height());
    const bool right = side(box.right(), box.top(), 0, 1, box.height());
    if (!(top && bottom && left && right))
        return ::testing::AssertionFailure() << "sides drawn: top " << top << ", bottom " << bottom << ", left " << left
                                             << ", right " << right;
    return ::testing::AssertionSuccess();
}

} // namespace ravo::testing
