/*
 * Checks text layout, measuring and drawing, first with a fixed-cell face whose numbers can be
 * worked by hand and then with a real font. layoutText splits a string into lines and reports
 * their width and height. measureText returns the box those lines take inside a rectangle.
 * drawText paints them into a Canvas, centred, clipped to the box and with the access-key letter
 * underlined.
 */
#include "platform/gdi/text.h"

#include <gtest/gtest.h>

using namespace gdi;

TEST(Text, WordWrapAndMeasure)
{
    // The expectations fit 6-pixel characters and 13-pixel lines: "Simpan Data" has 11 characters,
    // so it is 66 wide. At a wrap of 40 it splits into "Simpan" (36) and "Data" (24), and the
    // layout's width is the widest line.
    const FixedTextFace face(6, 13);
    struct Case {
        const char16_t *text;
        int wrap;
        std::vector<QString> lines;
        int width;
    } cases[] = {
        {u"OK", 100, {"OK"}, 12},
        {u"Simpan Data", 100, {"Simpan Data"}, 66},
        {u"Simpan Data", 40, {"Simpan", "Data"}, 36},
        {u"Simpan Data", 0, {"Simpan", "Data"}, 36},
        {u"Simpan Data", -20, {"Simpan", "Data"}, 36},       // a word never breaks
        {u"a  b", 12, {"a", "b"}, 6},                          // blanks at a break go
        {u"one\r\ntwo", 100, {"one", "two"}, 18},
        {u"&Simpan", 100, {"Simpan"}, 36},
        {u"A && B", 100, {"A & B"}, 30},
        {u"", 100, {}, 0},
    };
    // A wrap of 0 or below still gives one word per line. A single ampersand is dropped and a
    // doubled one prints once. Empty text gives no lines and a width of 0.
    for (const Case &c : cases) {
        const TextLayout layout = layoutText(face, QString::fromUtf16(c.text), c.wrap);
        std::vector<QString> lines;
        for (const TextLine &l : layout.lines)
            lines.push_back(l.text);
        EXPECT_EQ(lines, c.lines) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(layout.width, c.width) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(layout.height, 13 * static_cast<int>(c.lines.size()));
    }
    // Inside {5, 7, 45, 90} the width is 40, so the text wraps to two lines: right edge 5 + 36 =
    // 41 and bottom 7 + 2 * 13 = 33.
    EXPECT_EQ(measureText(face, "Simpan Data", {5, 7, 45, 90}), (Rect{5, 7, 41, 33}));
}

TEST(Text, DrawsCentredWithUnderlinedAccessKey)
{
    const FixedTextFace face(6, 13);
    Canvas canvas(40, 20);
    // "&OK" in a box 20 wide: 12 pixels of text start at 2 + (20 - 12) / 2 = 6.
    drawText(canvas, face, "&OK", {2, 3, 22, 16}, 0xFFFFFF);
    EXPECT_EQ(canvas.pixelAt(5, 3), 0u);
    EXPECT_EQ(canvas.pixelAt(6, 3), 0xFFFFFFu);   // "O" cell
    EXPECT_EQ(canvas.pixelAt(11, 3), 0u);         // the cell's free column
    EXPECT_EQ(canvas.pixelAt(12, 3), 0xFFFFFFu);  // "K" cell
    // The glyph fills five of its cell's six columns, but the underline covers all six, on the
    // line's last row, 3 + 12 = 15.
    EXPECT_EQ(canvas.pixelAt(6, 15), 0xFFFFFFu);  // "O" underlined
    EXPECT_EQ(canvas.pixelAt(11, 15), 0xFFFFFFu);
    EXPECT_EQ(canvas.pixelAt(12, 15), 0u);        // "K" is not
    EXPECT_EQ(canvas.pixelAt(6, 16), 0u);

    // Clipped to the box.
    Canvas clipped(40, 20);
    // The box covers x 10 to 15 and y 0 to 4, because its right and bottom edges are excluded.
    drawText(clipped, face, "WIDE TEXT", {10, 0, 16, 5}, 0xFFFFFF);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (clipped.pixelAt(x, y) != 0) {
                EXPECT_TRUE(x >= 10 && x < 16 && y < 5) << x << "," << y;
            }
}

TEST(Text, RealFontDrawsAliasedInOneColour)
{
    const QtTextFace face(makeFont("Tahoma", 8.25, 400, false, false, false));
    EXPECT_GT(face.lineHeight(), 8);
    EXPECT_GT(face.width("Simpan"), 20);
    Canvas canvas(80, 25);
    drawText(canvas, face, "&Simpan", {0, 0, 80, 25}, 0xFFFFFF);
    int lit = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x) {
            const uint32_t p = canvas.pixelAt(x, y);
            // Each pixel must be either black or the drawing colour, so the text is drawn without
            // antialiasing.
            EXPECT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y; // no antialiasing
            lit += p != 0;
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(makeFont("Tahoma", 9.75, 700, false, false, false).family(), "DejaVu Sans");
}
