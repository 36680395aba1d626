/*
 * Tests the drawing layer's colour conversion and its software canvas. They cover red-lowest
 * colours against Qt's layout, the system colour table and OLE colour translation, and clipped
 * lines, fills, frames, block copies, ellipses, pixel regions and the self-undoing focus
 * rectangle. Each case draws on a fresh black canvas and compares the set of non-black pixels, so
 * the colours only need to be non-zero to count as painted.
 */
#include "platform/gdi/canvas.h"
#include "platform/gdi/color.h"
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace gdi;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of c that are not black.
Pixels painted(const Canvas &c)
{
    // Any non-zero value counts, so a drawing colour of 0 would be invisible to these checks.
    Pixels out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixelAt(x, y) != 0)
                out.insert({x, y});
    return out;
}

} // namespace

TEST(Colour, ConvertsRedLowestToQt)
{
    // The low byte is red: 0xC0FFFF has red C0, green FF and blue FF, which Qt holds as alpha FF
    // then R, G, B, giving 0xFFFFFFC0.
    EXPECT_EQ(toQRgb(0xC0FFFF), 0xFFFFFFC0u); // light yellow
    EXPECT_EQ(toQRgb(0x0000FF), 0xFFFF0000u);
    // The reverse drops alpha and reorders, so Qt's R 12, G 34, B 56 comes back as 0x563412.
    EXPECT_EQ(fromQRgb(0xFF123456u), 0x563412u);
    EXPECT_EQ(fromQRgb(toQRgb(0x98593B)), 0x98593Bu);
}

TEST(Colour, SystemTableAndOleTranslation)
{
    SystemColors sys;
    EXPECT_EQ(sys.get(ColorButtonFace), 0xC8D0D4u);
    EXPECT_EQ(sys.get(ColorButtonShadow), 0x808080u);
    EXPECT_EQ(sys.get(ColorButtonText), 0u);
    EXPECT_EQ(sys.get(ColorButtonHighlight), 0xFFFFFFu);
    EXPECT_EQ(sys.get(Color3DDarkShadow), 0x404040u);
    struct Case {
        uint32_t ole;
        bool ok;
        uint32_t rgb;
    } cases[] = {
        {0x123456, true, 0x123456},   {0x8000000F, true, 0xC8D0D4}, {0x80000012, true, 0},
        {0x80000050, false, 0},       {0x01000005, false, 0},       {0x7F000000, false, 0},
    };
    // The result is checked only on success, because what a failed translation leaves in out is
    // not part of the contract tested.
    for (const Case &c : cases) {
        uint32_t out = 0;
        EXPECT_EQ(translateOleColor(c.ole, sys, out), c.ok) << std::hex << c.ole;
        if (c.ok) {
            EXPECT_EQ(out, c.rgb) << std::hex << c.ole;
        }
    }
    // Translation reads the table at call time, so changing the button-face entry changes what
    // 0x8000000F yields.
    sys.set(ColorButtonFace, 0x010203);
    uint32_t out = 0;
    ASSERT_TRUE(translateOleColor(0x8000000F, sys, out));
    EXPECT_EQ(out, 0x010203u);
}

TEST(Canvas, LinesIncludeStartExcludeEnd)
{
    struct Case {
        // Each case lists the exact pixels on an 8 by 8 canvas; the end point is never drawn, so a
        // zero-length line draws nothing.
        int x1, y1, x2, y2;
        Pixels expected;
    } cases[] = {
        {0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {4, 0, 0, 0, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {1, 1, 1, 4, {{1, 1}, {1, 2}, {1, 3}}},
        {1, 4, 1, 1, {{1, 4}, {1, 3}, {1, 2}}},
        {3, 3, 3, 3, {}},
        {7, 4, 5, 6, {{7, 4}, {6, 5}}},           // 45 degrees, up and left
        {1, 2, 2, 0, {{1, 2}, {2, 1}}},           // steep: the half rounds up
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {-3, 2, 3, 2, {{0, 2}, {1, 2}, {2, 2}}},  // clipped on the left
        {2, -5, 2, 20, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
    };
    // A fresh canvas per case keeps pixels from one line out of the next case's set.
    for (const Case &c : cases) {
        Canvas canvas(8, 8);
        canvas.line(c.x1, c.y1, c.x2, c.y2, 0xFFFFFF);
        EXPECT_EQ(painted(canvas), c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(Canvas, FillAndFrameAreHalfOpenAndClipped)
{
    Canvas canvas(6, 5);
    // Right and bottom are exclusive, so {1, 1, 3, 3} covers only columns 1 to 2 and rows 1 to 2,
    // four pixels.
    canvas.fill({1, 1, 3, 3}, 0x0000FF);
    EXPECT_EQ(painted(canvas), (Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));

    Canvas framed(6, 5);
    framed.frame({0, 0, 4, 3}, 0x00FF00);
    // The frame's outline runs on the inside edge: columns 0 to 3 and rows 0 to 2 for {0, 0, 4,
    // 3}.
    EXPECT_EQ(painted(framed), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1},
                                       {0, 2}, {1, 2}, {2, 2}, {3, 2}}));

    // Inverted, empty and far-away rectangles draw nothing and never fail.
    Canvas untouched(6, 5);
    untouched.fill({4, 4, 1, 1}, 0xFFFFFF);
    untouched.frame({3, 3, 3, 9}, 0xFFFFFF);
    untouched.fill({-100000, -100000, -99990, -99990}, 0xFFFFFF);
    untouched.frame({100, 100, 200, 200}, 0xFFFFFF);
    untouched.pixel(-1, 2, 0xFFFFFF);
    untouched.pixel(6, 2, 0xFFFFFF);
    EXPECT_TRUE(painted(untouched).empty());

    Canvas big(3, 3);
    big.fill({-10, -10, 100, 100}, 0x123456);
    EXPECT_EQ(painted(big).size(), 9u);
    EXPECT_EQ(big.pixelAt(2, 2), 0x123456u);
    // Reading outside the canvas gives 0 rather than failing, which the 0 by 0 canvas below also
    // relies on.
    EXPECT_EQ(big.pixelAt(3, 0), 0u);

    Canvas empty(0, 0);
    empty.fill({0, 0, 5, 5}, 1);
    empty.line(0, 0, 5, 5, 1);
    empty.ellipse({0, 0, 5, 5}, 1, 2, 1);
    empty.focusRect({0, 0, 5, 5}, 1, 1);
    EXPECT_EQ(empty.pixelAt(0, 0), 0u);
}

TEST(Canvas, CombineClipsBothSides)
{
    QImage src(4, 4, QImage::Format_RGB32);
    // Each source pixel encodes its own place as red x+1 and blue y+1 in the red-lowest layout, so
    // any landed pixel shows where it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.setPixel(x, y, toQRgb(0x010000u * (y + 1) + 0x000001u * (x + 1)));
    struct Case {
        int x, y, w, h;
        Pixels expected;
    } cases[] = {
        {-3, -3, 4, 4, {{0, 0}}},                        // only the source's last pixel lands
        {4, 4, 10, 10, {{4, 4}, {5, 4}, {4, 5}, {5, 5}}}, // cut by the canvas
        {0, 0, 2, 1, {{0, 0}, {1, 0}}},                  // cut by the block
        {0, 0, 0, 5, {}},
        {0, 0, -4, 4, {}},
    };
    for (const Case &c : cases) {
        Canvas canvas(6, 6);
        canvas.combine(c.x, c.y, c.w, c.h, src, [](uint32_t &t, uint32_t s) { t = s; });
        EXPECT_EQ(painted(canvas), c.expected) << c.x << "," << c.y;
    }
    Canvas canvas(6, 6);
    canvas.copyFrom(src, -3, -3, 4, 4);
    // Pixel (3, 3) encodes as 0x010000*4 + 4 = 0x040004; at offset -3 it is the only one that
    // lands on the canvas.
    EXPECT_EQ(canvas.pixelAt(0, 0), 0x040004u); // source pixel (3, 3)
}

TEST(Canvas, EllipseMatchesItsRegion)
{
    for (auto [w, h] : {std::pair{80, 25}, {7, 5}, {1, 1}, {2, 9}, {30, 30}}) {
        Canvas canvas(w, h);
        canvas.ellipse({0, 0, w, h}, 0x0000FF, 2, 0x00FF00);
        const QRegion region = ellipseRegion(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The region is the reference shape; the canvas must paint every pixel in it.
                const bool inside = region.contains(QPoint(x, y));
                // Everything inside is pen or fill; outside stays black
                // except where the pen's outer half spills.
                if (inside) {
                    EXPECT_NE(canvas.pixelAt(x, y), 0u) << w << "x" << h << " " << x << "," << y;
                } else {
                    // Outside the region the fill colour must never appear, though the pen's outer
                    // half may.
                    EXPECT_NE(canvas.pixelAt(x, y), 0x00FF00u) << w << "x" << h << " " << x << "," << y;
                }
                // Symmetric in both axes.
                EXPECT_EQ(inside, region.contains(QPoint(w - 1 - x, y)));
                EXPECT_EQ(inside, region.contains(QPoint(x, h - 1 - y)));
            }
    }
    // 80 x 25: the widest rows span the full width, the top row is inset.
    const QRegion r = ellipseRegion(80, 25);
    EXPECT_TRUE(r.contains(QPoint(0, 12)));
    EXPECT_TRUE(r.contains(QPoint(79, 12)));
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    // On the top row only the middle column is inside, so the corner is excluded but (40, 0) is
    // not.
    EXPECT_TRUE(r.contains(QPoint(40, 0)));
    // The pen ring: the centre row's ends are pen, the centre is fill.
    Canvas canvas(80, 25);
    canvas.ellipse({0, 0, 80, 25}, 0x0000FF, 2, 0x00FF00);
    EXPECT_EQ(canvas.pixelAt(0, 12), 0x0000FFu);
    // With a pen width of 2 only one pixel of the pen lies inside at the row end, so column 1 is
    // already fill.
    EXPECT_EQ(canvas.pixelAt(1, 12), 0x00FF00u);
    EXPECT_EQ(canvas.pixelAt(40, 12), 0x00FF00u);
}

TEST(Region, RectangleLessPixels)
{
    // The 5 by 4 rectangle has 20 pixels; (0, 0) and (4, 3) are removed and (9, 9) lies outside
    // and is ignored, leaving 18.
    const QRegion r = rectRegionWithout(5, 4, {{0, 0}, {4, 3}, {9, 9}});
    int count = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            count += r.contains(QPoint(x, y));
    EXPECT_EQ(count, 18);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(4, 3)));
    EXPECT_FALSE(r.contains(QPoint(5, 0)));
    EXPECT_TRUE(rectRegionWithout(0, 3, {}).isEmpty());
    EXPECT_TRUE(rectRegionWithout(-2, -3, {{0, 0}}).isEmpty());
    EXPECT_TRUE(ellipseRegion(0, 10).isEmpty());
}

TEST(Canvas, FocusRectangleIsDottedAndUndoesItself)
{
    Canvas canvas(10, 8);
    canvas.fill(canvas.bounds(), 0xC8D0D4);
    canvas.focusRect({2, 2, 8, 6}, 0x000000, 0xFFFFFF);
    // The even pixel is inverted: 0xC8D0D4 XOR 0xFFFFFF = 0x372F2B. The odd pixel is XORed with
    // the black text colour and so keeps its value.
    EXPECT_EQ(canvas.pixelAt(2, 2), 0x372F2Bu); // even: inverted
    EXPECT_EQ(canvas.pixelAt(3, 2), 0xC8D0D4u); // odd: XOR with black text
    EXPECT_EQ(canvas.pixelAt(7, 5), 0x372F2Bu);
    EXPECT_EQ(canvas.pixelAt(4, 4), 0xC8D0D4u); // inside untouched
    // Both colours act by XOR, so a second identical call restores every pixel; this is what lets
    // focus be drawn and removed without a repaint.
    canvas.focusRect({2, 2, 8, 6}, 0x000000, 0xFFFFFF);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(canvas.pixelAt(x, y), 0xC8D0D4u);
}
