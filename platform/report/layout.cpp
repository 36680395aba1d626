#include "platform/report/layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>

namespace ravo::report {

namespace {

constexpr int kLeft = kMargin;
constexpr int kWidth = kPageWidth - 2 * kMargin;
constexpr int kTop = kMargin;
constexpr int kFooter = 400; // the page number's line above the bottom margin
constexpr int kBottom = kPageHeight - kMargin - kFooter;
constexpr int kBodyHeight = kBottom - kTop;

constexpr FontStyle kBody{9, false};
constexpr FontStyle kBold{9, true};
constexpr FontStyle kHeadingFont{10, true};
constexpr FontStyle kTitleFont{13, true};
constexpr FontStyle kTableFont{8, false};
constexpr FontStyle kTableHeader{8, true};
constexpr double kSmallestTableType = 6;

constexpr int kLabelWidth = 3200; // "label" column of a field line
constexpr int kColonWidth = 200;
constexpr int kCellPad = 60;
constexpr int kTickSize = 200;
constexpr int kElementGap = 100;
constexpr int kHeadingGap = 240;
constexpr std::int64_t kHeaderShade = 0xE8E8E8;

// Measuring is the hot path of long texts: one metrics object per font.
const QFontMetricsF &metrics(const FontStyle &font)
{
    // Kept for the whole run: metrics must not outlive the application's
    // font engines, which a static destructor would make them do.
    static auto *cache = new std::map<std::pair<double, bool>, QFontMetricsF *>();
    auto [it, added] = cache->try_emplace({font.points, font.bold}, nullptr);
    if (added)
        it->second = new QFontMetricsF(reportFont(font));
    return *it->second;
}

// Longer texts are never measured whole: the font engine adds advances in
// 26.6 fixed point, which overflows near 2^25 units (a word of some 256,000
// characters at the report's sizes) and would pass the word as narrow.
// No line holds this many characters: its narrowest ones are wider than a
// page divided by it.
constexpr qsizetype kMeasurable = 2000;

bool fitsWhole(const QFontMetricsF &fm, const QString &text, int width)
{
    return text.size() <= kMeasurable && fm.horizontalAdvance(text) <= width;
}

qsizetype nextBoundary(QStringView s, qsizetype i)
{
    return i + (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1);
}

qsizetype previousBoundary(QStringView s, qsizetype i)
{
    return i - (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate() ? 2 : 1);
}

// The length of the longest start of s no wider than width, at least one
// character (a surrogate pair is one). The characters' advances are added up
// to a first guess, which the measured string then corrects for kerning:
// the cost is that of one line, however long s is.
qsizetype fittingPrefix(const QFontMetricsF &fm, QStringView s, int width)
{
    if (s.isEmpty())
        return 0;
    qsizetype n = 0;
    double sum = 0;
    while (n < s.size()) {
        const qsizetype next = nextBoundary(s, n);
        const double a = next - n == 1 ? fm.horizontalAdvance(s[n]) : fm.horizontalAdvance(s.mid(n, 2).toString());
        if (sum + a > width)
            break;
        sum += a;
        n = next;
    }
    const qsizetype one = nextBoundary(s, 0);
    auto fits = [&](qsizetype k) { return fm.horizontalAdvance(s.left(k).toString()) <= width; };
    n = std::max(n, one);
    while (n > one && !fits(n))
        n = previousBoundary(s, n);
    while (n < s.size() && fits(nextBoundary(s, n)))
        n = nextBoundary(s, n);
    return n;
}

struct Strip {
    int height = 0;
    std::vector<Item> items; // y relative to the strip's top
    bool groupStart = false; // the first strip of a table row
    int groupHeight = 0;
};

struct Block {
    std::vector<Strip> strips;
    std::vector<Strip> header; // a table's header, repeated on each page it continues on
    int spaceBefore = 0;       // dropped at the top of a page
    bool keepWithNext = false;
    bool keepTogether = false;
    int ruleLeft = 0, ruleRight = 0; // a table's width, closed by a rule where it breaks
};

Item textItem(const QString &text, const FontStyle &font, int x, int top)
{
    const QFontMetricsF &fm = metrics(font);
    Item item;
    item.kind = Item::Text;
    item.text = text;
    item.font = font;
    item.rect = QRect(x, top, static_cast<int>(std::ceil(fm.horizontalAdvance(text))), lineHeight(font));
    item.baseline = top + static_cast<int>(std::lround(fm.ascent()));
    return item;
}

Item lineItem(int x1, int y1, int x2, int y2)
{
    Item item;
    item.kind = Item::Line;
    item.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return item;
}

Item boxItem(const QRect &rect, std::int64_t fill)
{
    Item item;
    item.kind = Item::Box;
    item.rect = rect;
    item.fill = fill;
    return item;
}

void translate(Item &item, int dy)
{
    item.rect.translate(0, dy);
    item.baseline += dy;
}

// One strip per wrapped line of text.
void addLines(std::vector<Strip> &strips, const QString &text, const FontStyle &font, int x, int width)
{
    const int lh = lineHeight(font);
    for (const QString &line : wrapText(text, font, width)) {
        Strip s;
        s.height = lh;
        if (!line.isEmpty())
            s.items.push_back(textItem(line, font, x, 0));
        strips.push_back(std::move(s));
    }
}

QString printed(const QString &value, Format format, const LayoutOptions &options)
{
    switch (format) {
    case Format::Currency:
        return options.currency && !value.isEmpty() ? options.currency(value) : value;
    case Format::Whole: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok && std::isfinite(v) && std::abs(v) < 1e15 ? QString::number(static_cast<long long>(std::llround(v)))
                                                           : value;
    }
    case Format::Plain: break;
    }
    return value;
}

// "label : value", the value wrapped in its column.
Block labelled(const QString &label, const QString &value, int indent)
{
    Block b;
    b.spaceBefore = kElementGap;
    const int labelX = kLeft + indent;
    const int labelW = kLabelWidth - indent;
    const int valueX = kLeft + kLabelWidth + kColonWidth;
    const int valueW = kLeft + kWidth - valueX;
    const QStringList labelLines = wrapText(label, kBody, labelW);
    const QStringList valueLines = wrapText(value, kBody, valueW);
    const int n = static_cast<int>(std::max(labelLines.size(), valueLines.size()));
    const int lh = lineHeight(kBody);
    for (int i = 0; i < n; ++i) {
        Strip s;
        s.height = lh;
        if (i < labelLines.size() && !labelLines[i].isEmpty())
            s.items.push_back(textItem(labelLines[i], kBody, labelX, 0));
        if (i == 0 && !label.isEmpty())
            s.items.push_back(textItem(QStringLiteral(":"), kBody, kLeft + kLabelWidth, 0));
        if (i < valueLines.size() && !valueLines[i].isEmpty())
            s.items.push_back(textItem(valueLines[i], kBody, valueX, 0));
        b.strips.push_back(std::move(s));
    }
    return b;
}

// A table's columns fitted to the page: its type, and each column's width.
struct TableFit {
    FontStyle font = kTableFont;
    FontStyle header = kTableHeader;
    std::vector<int> widths;
};

int widestWord(const QString &text, const FontStyle &font)
{
    int w = 0;
    for (const QString &word : QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' ')))
        w = std::max(w, textWidth(word, font));
    return w;
}

// total shared out in proportion to the weights, in whole twips, the last
// taking what rounding leaves.
std::vector<int> inProportion(const std::vector<int> &weights, int total)
{
    long long sum = 0;
    for (int w : weights)
        sum += w;
    std::vector<int> shares;
    int given = 0;
    for (int w : weights) {
        shares.push_back(sum > 0 ? static_cast<int>(static_cast<long long>(total) * w / sum) : 0);
        given += shares.back();
    }
    if (!shares.empty())
        shares.back() += total - given;
    return shares;
}

// Columns that hold numbers are made as wide as their widest value and their
// header's longest word; the text columns share what is left in proportion to
// their designed widths, each keeping room for its header's longest word. When
// the numbers leave too little, the whole table takes a smaller type.
TableFit fitTable(const std::vector<TableColumn> &columns, const LayoutOptions &options)
{
    int total = 0;
    for (const auto &col : columns)
        total += col.width;
    TableFit fit;
    for (double points = kTableFont.points;; points -= 0.5) {
        fit.font = FontStyle{points, false};
        fit.header = FontStyle{points, true};
        // What each column needs: a number column its widest value, a text
        // column its header's longest word.
        std::vector<int> need(columns.size());
        std::vector<std::size_t> texts;
        int rest = total;
        int textMinimum = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const TableColumn &col = columns[c];
            need[c] = widestWord(col.header, fit.header) + 2 * kCellPad;
            if (col.widest.isEmpty()) {
                textMinimum += need[c];
                texts.push_back(c);
            } else {
                need[c] = std::max(need[c], textWidth(printed(col.widest, col.format, options), fit.font) + 2 * kCellPad);
                rest -= need[c];
            }
        }
        if (rest < textMinimum && points > kSmallestTableType)
            continue;
        fit.widths = need;
        if (rest < textMinimum) {
            // Too much even for the smallest type: every column in proportion
            // to its need, its numbers drawn smaller.
            fit.widths = inProportion(need, total);
        } else if (texts.empty()) {
            if (!fit.widths.empty())
                fit.widths.back() += rest;
        } else {
            // Shares of the rest in proportion to the design; a column whose
            // share is below its need is given that, the others share again.
            std::vector<std::size_t> pool = texts;
            for (;;) {
                std::vector<int> design;
                for (std::size_t c : pool)
                    design.push_back(columns[c].width);
                const std::vector<int> shares = inProportion(design, rest);
                std::size_t short_ = 0;
                while (short_ < pool.size() && shares[short_] >= need[pool[short_]])
                    ++short_;
                if (short_ == pool.size() || pool.size() == 1) {
                    for (std::size_t i = 0; i < pool.size(); ++i)
                        fit.widths[pool[i]] = shares[i];
                    break;
                }
                rest -= need[pool[short_]];
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(short_));
            }
        }
        return fit;
    }
}

// A cell's line in its column; a number wider than the column (a value beyond
// what the column was sized for) is drawn smaller instead of being broken.
Item cellText(const QString &text, const FontStyle &font, int x, int width, bool alignRight, int top)
{
    const int room = width - 2 * kCellPad;
    FontStyle f = font;
    while (f.points > font.points / 2 && textWidth(text, f) > room)
        f.points = std::max(font.points / 2, std::floor(f.points * room / textWidth(text, f) * 4) / 4);
    Item item = textItem(text, f, alignRight ? x + width - kCellPad - textWidth(text, f) : x + kCellPad, top);
    // On the baseline of the row's other cells.
    item.baseline = top + static_cast<int>(std::lround(metrics(font).ascent()));
    item.rect.moveTop(item.baseline - static_cast<int>(std::lround(metrics(f).ascent())));
    return item;
}

std::vector<Strip> tableRow(const std::vector<TableColumn> &columns, const std::vector<int> &widths,
                            const std::vector<QString> &cells, const FontStyle &font, std::int64_t shade)
{
    const int lh = lineHeight(font);
    std::vector<QStringList> lines;
    int n = 1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        lines.push_back(wrapText(cells[c], font, std::max(1, widths[c] - 2 * kCellPad), Numbers::Whole));
        n = std::max(n, static_cast<int>(lines.back().size()));
    }
    int right = kLeft;
    for (int w : widths)
        right += w;
    std::vector<Strip> strips(n);
    for (int i = 0; i < n; ++i) {
        Strip &s = strips[i];
        const int padTop = i == 0 ? kCellPad : 0;
        const int padBottom = i == n - 1 ? kCellPad : 0;
        s.height = padTop + lh + padBottom;
        if (shade >= 0) {
            s.items.push_back(boxItem(QRect(kLeft, 0, right - kLeft, s.height), shade));
            s.items.back().frame = false;
        }
        int x = kLeft;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (i < lines[c].size() && !lines[c][i].isEmpty())
                s.items.push_back(cellText(lines[c][i], font, x, widths[c], columns[c].alignRight, padTop));
            s.items.push_back(lineItem(x, 0, x, s.height));
            x += widths[c];
        }
        s.items.push_back(lineItem(right, 0, right, s.height));
        if (i == 0)
            s.items.push_back(lineItem(kLeft, 0, right, 0));
        if (i == n - 1)
            s.items.push_back(lineItem(kLeft, s.height, right, s.height));
    }
    strips[0].groupStart = true;
    for (const Strip &s : strips)
        strips[0].groupHeight += s.height;
    return strips;
}

Block tableBlock(const Element &e, const Report *sub, const LayoutOptions &options)
{
    Block b;
    b.spaceBefore = kElementGap;
    const TableFit fit = fitTable(e.columns, options);
    b.ruleLeft = kLeft;
    b.ruleRight = kLeft;
    for (int w : fit.widths)
        b.ruleRight += w;
    std::vector<QString> headers;
    for (const auto &col : e.columns)
        headers.push_back(col.header);
    b.header = tableRow(e.columns, fit.widths, headers, fit.header, kHeaderShade);
    for (Strip &s : b.header)
        s.groupStart = false;
    const int rows = sub ? sub->rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        std::vector<QString> cells;
        for (const auto &col : e.columns)
            cells.push_back(printed(sub->value(r, col.field), col.format, options));
        for (Strip &s : tableRow(e.columns, fit.widths, cells, fit.font, -1))
            b.strips.push_back(std::move(s));
    }
    if (rows == 0)
        for (Strip &s : tableRow({TableColumn{}}, {b.ruleRight - kLeft}, {e.emptyText}, fit.font, -1))
            b.strips.push_back(std::move(s));
    return b;
}

Block elementBlock(const Element &e, Report &report, int row, const LayoutOptions &options)
{
    Block b;
    switch (e.kind) {
    case Element::Title:
        b.spaceBefore = kElementGap;
        for (const QString &line : wrapText(e.label, kTitleFont, kWidth)) {
            Strip s;
            s.height = lineHeight(kTitleFont);
            s.items.push_back(textItem(line, kTitleFont, kLeft + (kWidth - textWidth(line, kTitleFont)) / 2, 0));
            b.strips.push_back(std::move(s));
        }
        break;
    case Element::Heading: {
        b.spaceBefore = kHeadingGap;
        b.keepWithNext = true;
        const int numberW = e.number.isEmpty() ? 0 : 500;
        addLines(b.strips, e.label, kHeadingFont, kLeft + e.indent + numberW, kWidth - e.indent - numberW);
        if (!e.number.isEmpty())
            b.strips.front().items.push_back(textItem(e.number, kHeadingFont, kLeft + e.indent, 0));
        break;
    }
    case Element::Caption:
        b.spaceBefore = kElementGap;
        addLines(b.strips, e.label, kBody, kLeft + e.indent, kWidth - e.indent);
        break;
    case Element::Field:
        b = labelled(e.label, printed(report.value(row, e.field), e.format, options), e.indent);
        break;
    case Element::Memo: {
        b.spaceBefore = kElementGap;
        if (!e.label.isEmpty())
            addLines(b.strips, e.label, kBold, kLeft + e.indent, kWidth - e.indent);
        const std::size_t labelLines = b.strips.size();
        addLines(b.strips, report.value(row, e.field), kBody, kLeft + e.indent, kWidth - e.indent);
        if (labelLines > 0) {
            // The label stays with the text's first line.
            b.strips[0].groupStart = true;
            for (std::size_t i = 0; i <= labelLines && i < b.strips.size(); ++i)
                b.strips[0].groupHeight += b.strips[i].height;
        }
        break;
    }
    case Element::Text: {
        const TextObject *t = report.text(e.object);
        const QString text = t ? t->text : QString();
        if (e.label.isEmpty()) {
            b.spaceBefore = kElementGap;
            addLines(b.strips, text, kBody, kLeft + e.indent, kWidth - e.indent);
        } else {
            b = labelled(e.label, text, e.indent);
        }
        break;
    }
    case Element::Table:
        b = tableBlock(e, report.subreport(e.object), options);
        break;
    case Element::Tick: {
        b.spaceBefore = kElementGap;
        const BoxObject *box = report.box(e.object);
        const int x = kLeft + e.indent;
        const int textX = x + kTickSize + 160;
        addLines(b.strips, e.label, kBody, textX, kLeft + kWidth - textX);
        const int lh = lineHeight(kBody);
        b.strips.front().items.push_back(
            boxItem(QRect(x, (lh - kTickSize) / 2, kTickSize, kTickSize), box ? box->fillColour : 0xFFFFFF));
        break;
    }
    case Element::Signature: {
        b.spaceBefore = 600;
        b.keepTogether = true;
        const int x = kLeft + kWidth / 2;
        const int w = kWidth / 2;
        for (int i = 0; i < e.objects.size(); ++i) {
            const TextObject *t = report.text(e.objects[i]);
            const FontStyle &font = i == e.objects.size() - 1 ? kBold : kBody;
            if (i == e.objects.size() - 1 && i > 0) {
                Strip gap; // room for the signature
                gap.height = 1100;
                b.strips.push_back(std::move(gap));
            }
            addLines(b.strips, t ? t->text : QString(), font, x, w);
        }
        break;
    }
    }
    return b;
}

class Paginator {
public:
    explicit Paginator(Document &doc) : doc_(doc) { newPage(); }

    void place(const std::vector<Block> &blocks)
    {
        for (std::size_t bi = 0; bi < blocks.size(); ++bi) {
            const Block &b = blocks[bi];
            const int headerH = height(b.header);
            if (!atTop())
                y_ += b.spaceBefore;
            const int total = headerH + height(b.strips);
            if (b.keepTogether && y_ + total > kBottom && !atTop() && total <= kBodyHeight)
                newPage();
            if (b.keepWithNext && bi + 1 < blocks.size()) {
                // A run of headings stays with the first lines under the last.
                int need = total;
                for (std::size_t k = bi + 1; k < blocks.size(); ++k) {
                    need += blocks[k].spaceBefore;
                    if (!blocks[k].keepWithNext || k + 1 == blocks.size()) {
                        need += lead(blocks[k]);
                        break;
                    }
                    need += height(blocks[k].header) + height(blocks[k].strips);
                }
                if (y_ + need > kBottom && !atTop())
                    newPage();
            }
            if (!b.header.empty()) {
                const int first = b.strips.empty() ? 0 : groupHeight(b.strips.front());
                if (y_ + headerH + first > kBottom && !atTop())
                    newPage();
                const bool fresh = atTop();
                put(b.header);
                if (fresh)
                    contentTop_ = y_;
            }
            for (const Strip &s : b.strips) {
                const bool groupFits = s.groupStart && s.groupHeight <= kBodyHeight - headerH;
                const bool overflow = y_ + s.height > kBottom || (groupFits && y_ + s.groupHeight > kBottom);
                if (overflow && y_ > contentTop_) {
                    if (!b.header.empty())
                        page().items.push_back(lineItem(b.ruleLeft, y_, b.ruleRight, y_));
                    newPage();
                    put(b.header);
                    contentTop_ = y_;
                }
                put(s);
            }
        }
    }

private:
    static int height(const std::vector<Strip> &strips)
    {
        int h = 0;
        for (const Strip &s : strips)
            h += s.height;
        return h;
    }
    static int groupHeight(const Strip &s) { return s.groupStart ? s.groupHeight : s.height; }
    // What must come on the same page as a heading above the block.
    static int lead(const Block &b)
    {
        if (b.keepTogether)
            return std::min(height(b.header) + height(b.strips), kBodyHeight / 2);
        return height(b.header) + (b.strips.empty() ? 0 : groupHeight(b.strips.front()));
    }

    Page &page() { return doc_.pages.back(); }
    bool atTop() const { return y_ == kTop; }
    void newPage()
    {
        doc_.pages.emplace_back();
        y_ = kTop;
        contentTop_ = kTop;
    }
    void put(const std::vector<Strip> &strips)
    {
        for (const Strip &s : strips)
            put(s);
    }
    void put(const Strip &s)
    {
        for (Item item : s.items) {
            translate(item, y_);
            page().items.push_back(std::move(item));
        }
        y_ += s.height;
    }

    Document &doc_;
    int y_ = kTop;
    int contentTop_ = kTop; // below the repeated header on a page a table continues on
};

} // namespace

QFont reportFont(const FontStyle &style)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(style.points * 20)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

int textWidth(const QString &text, const FontStyle &font)
{
    return static_cast<int>(std::ceil(metrics(font).horizontalAdvance(text)));
}

int lineHeight(const FontStyle &font)
{
    return static_cast<int>(std::ceil(metrics(font).lineSpacing()));
}

bool isNumberWord(QStringView word)
{
    bool digit = false;
    for (QChar c : word) {
        if (c.isDigit())
            digit = true;
        else if (!QStringView(u"$,.-/()%+").contains(c))
            return false;
    }
    return digit;
}

QStringList wrapText(const QString &text, const FontStyle &font, int width, Numbers numbers)
{
    const QFontMetricsF &fm = metrics(font);
    QStringList out;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QString line;
        bool first = true;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = first ? word : line + QLatin1Char(' ') + word;
            if (fitsWhole(fm, candidate, width)) {
                line = candidate;
                first = false;
                continue;
            }
            if (!first)
                out << line;
            first = false;
            // A number stays whole as long as half its size would fit; a
            // longer run of digits is a code, not an amount.
            if (numbers == Numbers::Whole && isNumberWord(word) && fitsWhole(fm, word, 2 * width)) {
                line = word;
                continue;
            }
            // A word wider than the column breaks inside, as many characters
            // to a line as fit (at least one).
            const QStringView rest(word);
            qsizetype p = 0;
            for (;;) {
                const qsizetype n = fittingPrefix(fm, rest.mid(p), width);
                if (p + n >= rest.size())
                    break;
                out << word.mid(p, n);
                p += n;
            }
            line = word.mid(p);
        }
        out << line;
    }
    return out;
}

Document layout(Report &report, const LayoutOptions &options)
{
    std::vector<Block> blocks;
    for (const Section &section : report.sections()) {
        const int rows = section.detail ? report.rowCount() : 1;
        for (int row = 0; row < rows; ++row) {
            report.format(section.name, row);
            std::vector<Block> own;
            for (const Element &e : section.elements)
                own.push_back(elementBlock(e, report, section.detail ? row : 0, options));
            if (section.keepTogether && !own.empty()) {
                Block merged = std::move(own.front());
                merged.keepTogether = true;
                for (std::size_t i = 1; i < own.size(); ++i) {
                    if (own[i].spaceBefore) {
                        Strip gap;
                        gap.height = own[i].spaceBefore;
                        merged.strips.push_back(std::move(gap));
                    }
                    for (Strip &s : own[i].strips)
                        merged.strips.push_back(std::move(s));
                }
                blocks.push_back(std::move(merged));
            } else {
                for (Block &b : own)
                    blocks.push_back(std::move(b));
            }
        }
    }
    Document doc;
    Paginator(doc).place(blocks);
    const int m = doc.pageCount();
    for (int n = 0; n < m; ++n) {
        const QString footer = options.pageNumber ? options.pageNumber(n + 1, m) : QString();
        if (footer.isEmpty())
            continue;
        doc.pages[n].items.push_back(textItem(footer, kBody, kLeft + kWidth - textWidth(footer, kBody),
                                              kPageHeight - kMargin - lineHeight(kBody)));
    }
    return doc;
}

} // namespace ravo::report
