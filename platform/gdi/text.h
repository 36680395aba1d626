#pragma once
// Text drawn and measured as the classic word-wrapping text call does: lines
// broken at word boundaries, each centred, "&" marking an underlined access
// key ("&&" shows one "&"), no antialiasing.

#include "platform/gdi/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <memory>
#include <vector>

namespace gdi {

// Glyph metrics and rendering of one font. Tests give fixed metrics.
class TextFace {
public:
    virtual ~TextFace() = default;
    virtual int lineHeight() const = 0;
    virtual int width(const QString &run) const = 0;
    // Distance from the top of a line to its underline row.
    virtual int underlineOffset() const = 0;
    // Draws run with its line top at (x, top), nothing outside clip.
    virtual void draw(Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
                      const Rect &clip) const = 0;
};

// A real font, rendered by Qt at 96 dots per inch without antialiasing.
class QtTextFace : public TextFace {
public:
    explicit QtTextFace(const QFont &font);
    int lineHeight() const override;
    int width(const QString &run) const override;
    int underlineOffset() const override;
    void draw(Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
              const Rect &clip) const override;

private:
    // Glyphs of one run, rendered once: the font is drawn without
    // antialiasing, so a run is a plain pixel mask that any colour can stamp.
    struct Stamp {
        QImage mask; // Format_Grayscale8, non-zero where the text covers
        int pad = 0;
    };
    const Stamp &stamp(const QString &run) const;

    QFont font_;
    QFontMetrics metrics_;
    mutable std::vector<std::pair<QString, Stamp>> stamps_;
};

// Every character is a cell of charWidth x lineHeight; a visible character
// is drawn as a solid block leaving the cell's last column and last row
// free, the underline takes the last row.
class FixedTextFace : public TextFace {
public:
    FixedTextFace(int charWidth, int lineHeight) : cw_(charWidth), lh_(lineHeight) {}
    int lineHeight() const override { return lh_; }
    int width(const QString &run) const override { return cw_ * static_cast<int>(run.size()); }
    int underlineOffset() const override { return lh_ - 1; }
    void draw(Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
              const Rect &clip) const override;

private:
    int cw_, lh_;
};

struct TextLine {
    QString text;
    int width = 0;
    std::vector<int> underlined; // positions in text
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;  // widest line
    int height = 0; // lines x line height
};

// Lines of text for a box wrapWidth pixels wide; a word wider than the box
// keeps a line of its own.
TextLayout layoutText(const TextFace &face, const QString &text, int wrapWidth);

// The measuring form: left and top stay, right and bottom become the text's extent.
Rect measureText(const TextFace &face, const QString &text, const Rect &box);

// Draws text in box, each line centred, clipped to box.
void drawText(Canvas &canvas, const TextFace &face, const QString &text, const Rect &box,
              uint32_t bgr);
// The same with lines laid out beforehand for box's width.
void drawLayout(Canvas &canvas, const TextFace &face, const TextLayout &layout, const Rect &box,
                uint32_t bgr);

// The design's fonts on this platform: Tahoma is replaced by DejaVu Sans at
// the same point size.
QFont makeFont(const QString &family, double points, int weight, bool italic, bool underline,
               bool strikeout);

} // namespace gdi
