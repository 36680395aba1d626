/*
 * Lays out and draws wrapped, centred text with access-key underlines. layoutText strips the "&"
 * prefixes, splits paragraphs at line breaks and breaks them at spaces using a TextFace's widths.
 * drawLayout then centres each line in the box, has the face draw it and fills an underline under
 * each marked character. QtTextFace renders a run once into a grey mask cached by run text and
 * stamps it in any colour; FixedTextFace draws solid blocks with fixed metrics.
 */
#include "platform/gdi/text.h"

#include <QPainter>

namespace gdi {

namespace {

// Metrics are taken against an image so that point sizes mean 96 dots per inch.
const QImage &metricsDevice()
{
    // Built once; only its resolution matters to the metrics, its pixel is never used.
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

QFont aliased(QFont font)
{
    // Without antialiasing each glyph pixel is either covered or not, which lets stamp() keep a
    // plain mask and draw() threshold it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Stripped text plus, for each access key, the index of its character in that stripped text.
struct Prefixed {
    QString text;
    std::vector<int> underlined;
};

// Example: "Save && E&xit" gives text "Save & Exit" with underlined {8}, the index of 'x' after
// stripping. A lone '&' at the very end is dropped and marks nothing.
Prefixed stripPrefixes(const QString &text)
{
    Prefixed out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out.text += u'&';
                ++i;
            } else if (i + 1 < text.size()) {
                out.underlined.push_back(static_cast<int>(out.text.size()));
            }
            continue;
        }
        out.text += text[i];
    }
    return out;
}

// Copies stripped text [from, to) into a line, rebases each underline position that falls in that
// range onto the line, and widens the layout to the line if needed; height is left to layoutText.
void addLine(TextLayout &layout, const TextFace &face, const Prefixed &src, qsizetype from,
             qsizetype to)
{
    TextLine line;
    line.text = src.text.mid(from, to - from);
    line.width = face.width(line.text);
    for (int u : src.underlined)
        if (u >= from && u < to)
            line.underlined.push_back(static_cast<int>(u - from));
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
}

} // namespace

// metrics_ is built from the aliased font_, which depends on font_ being declared before metrics_.
QtTextFace::QtTextFace(const QFont &font)
    : font_(aliased(font)), metrics_(font_, &metricsDevice())
{
}

int QtTextFace::lineHeight() const
{
    return metrics_.height();
}

int QtTextFace::width(const QString &run) const
{
    return metrics_.horizontalAdvance(run);
}

int QtTextFace::underlineOffset() const
{
    // The underline row lies below the baseline by the font's underline position, but always at
    // least one pixel below it.
    return metrics_.ascent() + std::max(1, metrics_.underlinePos());
}

const QtTextFace::Stamp &QtTextFace::stamp(const QString &run) const
{
    // Linear search by run text. References returned earlier become invalid when the vector grows
    // or is cleared, so callers use the result before the next stamp() call.
    for (const auto &entry : stamps_)
        if (entry.first == run)
            return entry.second;
    if (stamps_.size() >= 32) // captions are few; keep the cache small
        stamps_.clear();
    Stamp st;
    // Room for overhangs (italics, wide glyph sides) on both ends.
    st.pad = metrics_.height();
    // The mask is the run's advance plus pad on each side, one line high; the baseline is drawn at
    // ascent, so mask row 0 is the line top.
    st.mask = QImage(metrics_.horizontalAdvance(run) + 2 * st.pad, metrics_.height(),
                     QImage::Format_Grayscale8);
    st.mask.fill(0);
    {
        // Scoped so the painter finishes before the mask is moved into the cache.
        QPainter painter(&st.mask);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(st.pad, metrics_.ascent(), run);
    }
    stamps_.emplace_back(run, std::move(st));
    return stamps_.back().second;
}

void QtTextFace::draw(Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
                      const Rect &clip) const
{
    if (run.isEmpty())
        return;
    // The mask's column pad sits at x, so its left edge is x - pad; intersecting clip, canvas
    // bounds and mask extent keeps every scanline index inside both images.
    const Stamp &st = stamp(run);
    const Rect c = clip.intersected(canvas.bounds());
    const int left = x - st.pad;
    const Rect area = c.intersected({left, top, left + st.mask.width(), top + st.mask.height()});
    if (area.empty())
        return;
    const QRgb colour = toQRgb(bgr);
    QImage &image = canvas.image();
    for (int y = area.top; y < area.bottom; ++y) {
        const uchar *m = st.mask.constScanLine(y - top);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Mask values of 128 or more count as ink; covered pixels are overwritten with the opaque
        // colour, nothing is blended.
        for (int px = area.left; px < area.right; ++px)
            if (m[px - left] >= 128)
                row[px] = colour;
    }
}

void FixedTextFace::draw(Canvas &canvas, int x, int top, const QString &run, uint32_t bgr,
                         const Rect &clip) const
{
    // Character i occupies the cell starting at x + i * cw_; spaces keep their cell but draw
    // nothing.
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (run[i].isSpace())
            continue;
        const int left = x + cw_ * static_cast<int>(i);
        canvas.fill(Rect{left, top, left + cw_ - 1, top + lh_ - 1}.intersected(clip), bgr);
    }
}

// Works on the stripped text so widths and underline positions refer to what is shown. Words,
// leading blanks included, are added greedily while the line fits; the first word is always taken.
// Example with cells 10 wide, wrapWidth 50: "ab cd ef" takes "ab", then "ab cd" (50, fits), "ab cd
// ef" (80) breaks, so the lines are "ab cd" and "ef".
TextLayout layoutText(const TextFace &face, const QString &text, int wrapWidth)
{
    TextLayout layout;
    const Prefixed src = stripPrefixes(text);
    const QString &s = src.text;
    qsizetype pos = 0;
    while (pos < s.size()) {
        // One paragraph: up to CR LF, CR or LF.
        qsizetype end = pos;
        while (end < s.size() && s[end] != u'\r' && s[end] != u'\n')
            ++end;
        qsizetype lineStart = pos;
        while (true) {
            // Take words while the line, without trailing blanks, fits.
            qsizetype lineEnd = lineStart; // end of the last word taken
            qsizetype scan = lineStart;
            while (scan < end) {
                qsizetype wordEnd = scan;
                while (wordEnd < end && s[wordEnd] == u' ')
                    ++wordEnd;
                while (wordEnd < end && s[wordEnd] != u' ')
                    ++wordEnd;
                const bool first = lineEnd == lineStart;
                if (!first && face.width(s.mid(lineStart, wordEnd - lineStart)) > wrapWidth)
                    break;
                lineEnd = wordEnd;
                scan = wordEnd;
            }
            // The remainder, trailing blanks included, becomes the paragraph's last line.
            if (scan >= end) { // the rest of the paragraph fits
                addLine(layout, face, src, lineStart, end);
                break;
            }
            addLine(layout, face, src, lineStart, lineEnd);
            lineStart = lineEnd;
            while (lineStart < end && s[lineStart] == u' ')
                ++lineStart;
            // A break followed only by blanks ends the paragraph without an empty line.
            if (lineStart >= end)
                break;
        }
        // CR LF counts as one break, as does a lone CR or LF.
        if (end < s.size() && s[end] == u'\r' && end + 1 < s.size() && s[end + 1] == u'\n')
            ++end;
        pos = end + 1;
        // Example: "a\n" yields lines "a" and "", while "" yields no lines, leaving width and
        // height 0.
        if (end < s.size() && pos == s.size()) // a final line break opens an empty line
            addLine(layout, face, src, pos, pos);
    }
    // Height counts every line, even those drawLayout later stops before.
    layout.height = static_cast<int>(layout.lines.size()) * face.lineHeight();
    return layout;
}

Rect measureText(const TextFace &face, const QString &text, const Rect &box)
{
    // Right and bottom come from the widest line and the line count, without centring.
    const TextLayout layout = layoutText(face, text, box.width());
    return {box.left, box.top, box.left + layout.width, box.top + layout.height};
}

void drawText(Canvas &canvas, const TextFace &face, const QString &text, const Rect &box,
              uint32_t bgr)
{
    // An empty box draws nothing and skips the layout work.
    if (!box.empty())
        drawLayout(canvas, face, layoutText(face, text, box.width()), box, bgr);
}

void drawLayout(Canvas &canvas, const TextFace &face, const TextLayout &layout, const Rect &box,
                uint32_t bgr)
{
    if (box.empty())
        return;
    int top = box.top;
    for (const TextLine &line : layout.lines) {
        const int x = box.left + (box.width() - line.width) / 2;
        face.draw(canvas, x, top, line.text, bgr, box);
        for (int u : line.underlined) {
            // The underline starts after the width of the text before the marked character and
            // spans that character's advance, one pixel tall.
            const int ux = x + face.width(line.text.left(u));
            const int uw = face.width(line.text.mid(u, 1));
            const int uy = top + face.underlineOffset();
            canvas.fill(Rect{ux, uy, ux + uw, uy + 1}.intersected(box), bgr);
        }
        top += face.lineHeight();
        // A line starting at or below the box bottom is not drawn; a partly visible one is clipped
        // by draw.
        if (top >= box.bottom)
            break;
    }
}

QFont makeFont(const QString &family, double points, int weight, bool italic, bool underline,
               bool strikeout)
{
    // Tahoma matches regardless of case; other families pass through. A point size of zero or less
    // keeps QFont's default, and weight is clamped to 1..1000 before the cast.
    QFont font(family.compare(u"Tahoma", Qt::CaseInsensitive) == 0 ? QStringLiteral("DejaVu Sans")
                                                                   : family);
    if (points > 0)
        font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    return font;
}

} // namespace gdi
