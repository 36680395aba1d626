#pragma once
// A small drawing surface with exact pixel rules over a QImage. Every
// operation is clipped to the surface: no size, position or source image can
// make it read or write outside a buffer.

#include "platform/gdi/color.h"

#include <QImage>
#include <algorithm>
#include <cstdint>

namespace gdi {

// Half-open rectangle: left <= x < right, top <= y < bottom.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect inset(int d) const { return {left + d, top + d, right - d, bottom - d}; }
    Rect intersected(const Rect &o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    bool operator==(const Rect &) const = default;
};

// The pixels of row y inside the ellipse inscribed in box, as [x0, x1).
// A pixel belongs to the ellipse when its centre does.
bool ellipseSpan(const Rect &box, int y, int &x0, int &x1);

class Canvas {
public:
    explicit Canvas(int width = 0, int height = 0);

    // New size; the contents are cleared to black.
    void resize(int width, int height);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Rect bounds() const { return {0, 0, width(), height()}; }

    const QImage &image() const { return image_; }

    void clear(uint32_t bgr = 0);
    void fill(const Rect &r, uint32_t bgr);
    // The one-pixel border of r.
    void frame(const Rect &r, uint32_t bgr);
    // From (x1, y1) toward (x2, y2): the start is drawn, the end is not.
    void line(int x1, int y1, int x2, int y2, uint32_t bgr);
    void pixel(int x, int y, uint32_t bgr);
    // 0 outside the surface.
    uint32_t pixelAt(int x, int y) const;
    // The ellipse inscribed in box, filled, with an outline penWidth pixels
    // wide centred on its edge.
    void ellipse(const Rect &box, uint32_t pen, int penWidth, uint32_t fillColour);
    // The dotted focus rectangle: the border pixels of r are XORed with back
    // where x + y is even and with text where it is odd, so drawing it twice
    // restores the surface.
    void focusRect(const Rect &r, uint32_t text, uint32_t back);
    // Copies src's top-left width x height pixels to (x, y).
    void copyFrom(const QImage &src, int x, int y, int width, int height);

    // Calls fn(uint32_t &target, uint32_t source) with both pixels in 0xBBGGRR
    // for every pixel of the width x height block at (x, y) that lies inside
    // the surface and inside src (whose pixel (0, 0) maps to (x, y)).
    template <class Fn>
    void combine(int x, int y, int width, int height, const QImage &src, Fn fn)
    {
        if (src.isNull() || src.depth() != 32)
            return;
        const Rect block = Rect{x, y, x + std::min(width, src.width()), y + std::min(height, src.height())}
                               .intersected(bounds());
        for (int ty = block.top; ty < block.bottom; ++ty) {
            auto *dst = reinterpret_cast<QRgb *>(image_.scanLine(ty));
            const auto *from = reinterpret_cast<const QRgb *>(src.constScanLine(ty - y));
            for (int tx = block.left; tx < block.right; ++tx) {
                uint32_t target = fromQRgb(dst[tx]);
                fn(target, fromQRgb(from[tx - x]));
                dst[tx] = toQRgb(target);
            }
        }
    }

    // Direct access for text drawing through QPainter.
    QImage &image() { return image_; }

private:
    void span(int y, int x0, int x1, QRgb colour);

    QImage image_;
};

} // namespace gdi
