/*
 * Draws on the Canvas's 32-bit QImage, taking colours as 0xBBGGRR and converting them through
 * toQRgb and fromQRgb. Horizontal runs go through span(), which clips a half-open run to one row.
 * line, pixel, pixelAt and focusRect clip each pixel instead. Ellipses are built row by row from
 * ellipseSpan, which tests pixel centres with exact integer arithmetic in doubled coordinates.
 */
#include "platform/gdi/canvas.h"

#include <cstdlib>

namespace gdi {

namespace {

// Floor division for a positive divisor.
int floorDiv(int64_t a, int64_t b)
{
    // C++ division truncates toward zero, so an inexact negative quotient is lowered by one. For
    // example, -7 / 2 gives -3, which becomes -4.
    int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return static_cast<int>(q);
}

} // namespace

// A centre lies inside when dx²b² + dy²a² ≤ a²b², with a and b as the doubled-coordinate radii.
// For box (0, 0, 4, 2) and y = 0: dy = -1 and rhs = 48. The pixels give dx = -3, -1, 1 and 3, and
// each gives dx²·4 ≤ 36, so the span is [0, 4).
bool ellipseSpan(const Rect &box, int y, int &x0, int &x1)
{
    const int64_t a = box.width(), b = box.height();
    if (a <= 0 || b <= 0 || y < box.top || y >= box.bottom)
        return false;
    // In doubled coordinates the centre of pixel (x, y) is (2x + 1, 2y + 1) and
    // the ellipse centre (l + r, t + b); radii are a and b.
    const int64_t dy = 2 * int64_t(y) + 1 - (int64_t(box.top) + box.bottom);
    const int64_t rhs = a * a * b * b - dy * dy * a * a;
    if (rhs < 0)
        return false;
    const int64_t cx2 = int64_t(box.left) + box.right;
    auto inside = [&](int x) {
        const int64_t dx = 2 * int64_t(x) + 1 - cx2;
        return dx * dx * b * b <= rhs;
    };
    // The row is symmetric about the centre: walk outward from the middle pixel.
    const int mid = floorDiv(cx2, 2);
    if (!inside(mid))
        return false;
    int first = mid, last = mid;
    while (first > box.left && inside(first - 1))
        --first;
    while (last + 1 < box.right && inside(last + 1))
        ++last;
    x0 = first;
    // The end is exclusive, matching the half-open convention of Rect.
    x1 = last + 1;
    return true;
}

Canvas::Canvas(int width, int height)
{
    resize(width, height);
}

void Canvas::resize(int width, int height)
{
    // Negative sizes clamp to 0, which gives a null image that clear() then skips.
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    clear(0);
}

void Canvas::clear(uint32_t bgr)
{
    if (!image_.isNull())
        image_.fill(toQRgb(bgr));
}

void Canvas::span(int y, int x0, int x1, QRgb colour)
{
    if (y < 0 || y >= height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width());
    if (x0 >= x1)
        return;
    auto *row = reinterpret_cast<QRgb *>(image_.scanLine(y));
    std::fill(row + x0, row + x1, colour);
}

void Canvas::fill(const Rect &r, uint32_t bgr)
{
    const Rect c = r.intersected(bounds());
    const QRgb colour = toQRgb(bgr);
    for (int y = c.top; y < c.bottom; ++y)
        span(y, c.left, c.right, colour);
}

void Canvas::frame(const Rect &r, uint32_t bgr)
{
    if (r.empty())
        return;
    const QRgb colour = toQRgb(bgr);
    // For a one-row rectangle, both calls paint the same row, which does no harm here.
    span(r.top, r.left, r.right, colour);
    span(r.bottom - 1, r.left, r.right, colour);
    // The side loop covers only the rows between top and bottom that lie on the surface; span
    // clips the columns.
    for (int y = std::max(r.top + 1, 0); y < std::min(r.bottom - 1, height()); ++y) {
        span(y, r.left, r.left + 1, colour);
        span(y, r.right - 1, r.right, colour);
    }
}

void Canvas::line(int x1, int y1, int x2, int y2, uint32_t bgr)
{
    const QRgb colour = toQRgb(bgr);
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    // A leftward run draws x2 + 1 through x1, so again the start is drawn and the end is not.
    if (dy == 0) { // the common case: a horizontal run
        if (dx > 0)
            span(y1, x1, x2, colour);
        else if (dx < 0)
            span(y1, x2 + 1, x1 + 1, colour);
        return;
    }
    // Steps 0 to n - 1 are taken along the longer axis, so the end point is excluded.
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // Only the steps whose major coordinate lies on the surface are walked.
    const int64_t m0 = xMajor ? x1 : y1, dm = xMajor ? dx : dy;
    const int64_t limit = xMajor ? width() : height();
    int64_t lo = 0, hi = n; // steps [lo, hi)
    // Limits the steps so the major coordinate stays in [0, limit). For example, x1 = -5 going
    // right starts at step 5; m0 = 120 going left on a 100-wide surface starts at step 21.
    if (dm > 0) {
        lo = std::max<int64_t>(lo, -m0);
        hi = std::min<int64_t>(hi, limit - m0);
    } else {
        lo = std::max<int64_t>(lo, m0 - limit + 1);
        hi = std::min<int64_t>(hi, m0 + 1);
    }
    for (int64_t i = lo; i < hi; ++i) {
        // The minor coordinate is the exact one rounded, halves upward, so a
        // line covers the same pixels whichever end it starts from.
        int64_t x, y;
        if (xMajor) {
            x = x1 + (dx > 0 ? i : -i);
            // This computes round(i·dy/n) with halves rounded up. For dx = 4 and dy = 2, steps 0
            // to 3 give y offsets 0, 1, 1 and 2.
            y = y1 + floorDiv(2 * i * dy + n, 2 * n);
        } else {
            y = y1 + (dy > 0 ? i : -i);
            x = x1 + floorDiv(2 * i * dx + n, 2 * n);
        }
        // The minor coordinate can still leave the surface, so each pixel is checked.
        if (x >= 0 && x < width() && y >= 0 && y < height())
            reinterpret_cast<QRgb *>(image_.scanLine(static_cast<int>(y)))[x] = colour;
    }
}

void Canvas::pixel(int x, int y, uint32_t bgr)
{
    if (x >= 0 && x < width() && y >= 0 && y < height())
        reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = toQRgb(bgr);
}

uint32_t Canvas::pixelAt(int x, int y) const
{
    if (x < 0 || x >= width() || y < 0 || y >= height())
        return 0;
    return fromQRgb(reinterpret_cast<const QRgb *>(image_.constScanLine(y))[x]);
}

void Canvas::ellipse(const Rect &box, uint32_t pen, int penWidth, uint32_t fillColour)
{
    const QRgb fc = toQRgb(fillColour), pc = toQRgb(pen);
    // The pen is split around the edge. For a width of 3, the outer box grows by 1 and the inner
    // box shrinks by 2; for a width of 1, the outline is the pixels of box that are not in box
    // inset by 1.
    const int out = penWidth / 2, in = penWidth - out;
    const Rect outer = box.inset(-out), inner = box.inset(in);
    const int top = std::max(outer.top, 0), bottom = std::min(outer.bottom, height());
    for (int y = top; y < bottom; ++y) {
        int x0, x1;
        // The fill is drawn first, and the pen is painted over it.
        if (ellipseSpan(box, y, x0, x1))
            span(y, x0, x1, fc);
        if (penWidth <= 0 || !ellipseSpan(outer, y, x0, x1))
            continue;
        int i0, i1;
        // Where the inner ellipse covers part of the row, the pen is the two runs on either side
        // of it. Otherwise it covers the whole outer run.
        if (ellipseSpan(inner, y, i0, i1)) {
            span(y, x0, i0, pc);
            span(y, i1, x1, pc);
        } else {
            span(y, x0, x1, pc);
        }
    }
}

void Canvas::focusRect(const Rect &r, uint32_t text, uint32_t back)
{
    if (r.empty())
        return;
    auto xorPixel = [&](int x, int y) {
        if (x < 0 || x >= width() || y < 0 || y >= height())
            return;
        QRgb &p = reinterpret_cast<QRgb *>(image_.scanLine(y))[x];
        p = toQRgb(fromQRgb(p) ^ (((x + y) % 2 == 0) ? back : text));
    };
    // Only limits the loop ranges; xorPixel still checks every pixel against the surface.
    const Rect c = r.intersected(bounds().inset(-1));
    for (int x = c.left; x < c.right; ++x) {
        xorPixel(x, r.top);
        // For a one-row rectangle, the same pixels must not be XORed twice, which would cancel the
        // dots. The same holds for one column below.
        if (r.bottom - 1 != r.top)
            xorPixel(x, r.bottom - 1);
    }
    for (int y = std::max(r.top + 1, c.top); y < std::min(r.bottom - 1, c.bottom); ++y) {
        xorPixel(r.left, y);
        if (r.right - 1 != r.left)
            xorPixel(r.right - 1, y);
    }
}

void Canvas::copyFrom(const QImage &src, int x, int y, int width, int height)
{
    // combine clips the block to both src and the surface, and does nothing when src is not a
    // 32-bit image.
    combine(x, y, width, height, src, [](uint32_t &target, uint32_t source) { target = source; });
}

} // namespace gdi
