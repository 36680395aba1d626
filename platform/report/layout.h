#pragma once
// Pages of a filled report, laid out once as a display list in twips and
// painted alike on screen, paper and PDF. Line breaks come from one set of
// metrics (the stand-in font measured at a size in twips), so every device
// shows the same lines on the same pages.

#include "platform/report/report.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace ravo::report {

// A4 portrait, 20 mm margins.
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kMargin = 1134;

struct FontStyle {
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontStyle &) const = default;
};

// The font a style stands for, sized in twips (a pixel of the font is a twip),
// with hinting off so that widths do not depend on the device.
QFont reportFont(const FontStyle &style);

struct Item {
    enum Kind { Text, Box, Line };
    Kind kind = Text;
    QRect rect;                          // twips; a line runs from topLeft to bottomRight
    QString text;                        // Text: one line, drawn at rect.left on its baseline
    FontStyle font;                       // Text
    int baseline = 0;                    // Text: y of the baseline
    std::int64_t fill = -1;              // Box: 0xBBGGRR, or -1 for none
    bool frame = true;                   // Box: drawn with a black frame
};

struct Page {
    std::vector<Item> items;
};

struct Document {
    std::vector<Page> pages;
    int pageCount() const { return static_cast<int>(pages.size()); }
};

struct LayoutOptions {
    // Turns a currency value as stored into its printed text; without one the
    // stored text is printed.
    std::function<QString(const QString &)> currency;
    // The footer of page n of m.
    std::function<QString(int, int)> pageNumber = [](int n, int m) {
        return QStringLiteral("Halaman %1 dari %2").arg(n).arg(m);
    };
};

// Whether a word that is a number (digits with "$,.-/()%+", such as
// "$92,000,000.00" or "2009-2010") may break inside when wider than the line.
enum class Numbers { MayBreak, Whole };

// Lines of a text no wider than width twips: CR LF (or a lone CR or LF) ends a
// line, lines break between words, and a word wider than the width breaks
// inside, unless it is a number kept Whole, which then stands alone on a line
// up to twice the width (to be drawn smaller). An empty text is one empty line. The time taken grows
// with the length of the text, however long its words.
QStringList wrapText(const QString &text, const FontStyle &font, int width, Numbers numbers = Numbers::MayBreak);
bool isNumberWord(QStringView word);
int textWidth(const QString &text, const FontStyle &font);
int lineHeight(const FontStyle &font);

// Lays the report out: its sections in order, detail sections once per row.
Document layout(Report &report, const LayoutOptions &options = {});

} // namespace ravo::report
