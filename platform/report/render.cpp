/*
 * Paints the laid-out pages, whose coordinates are in twips, by scaling the painter from twips to
 * device dots. paintPage is the one drawing routine. renderPage points it at a white image, and
 * paintDocument points it at each page of a paged device. writePdf runs paintDocument on a PDF
 * writer inside a QSaveFile, so the file is renamed into place only after every page has been
 * painted.
 */
#include "platform/report/render.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace ravo::report {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kPenWidth = 10; // half a point

// Unpacks 0xBBGGRR with red in the low byte, so 0x0000FF gives red 255, green 0, blue 0.
QColor fromBgr(std::int64_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void paintPage(QPainter &painter, const Page &page, double dotsPerInch)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One twip becomes dotsPerInch/1440 dots, so at 96 dpi the scale is 1/15 and a 1440-twip inch
    // covers 96 dots.
    painter.scale(dotsPerInch / kTwipsPerInch, dotsPerInch / kTwipsPerInch);
    QPen pen(Qt::black);
    // Never thinner than one device dot, so frames show on screen too.
    pen.setWidthF(std::max(kPenWidth, kTwipsPerInch / dotsPerInch));
    painter.setPen(pen);
    // A size of -1 points makes the first Text item compare unequal, so that item sets the font;
    // later items set it again only when their style changes.
    FontStyle current{-1, false};
    for (const Item &item : page.items) {
        switch (item.kind) {
        case Item::Text:
            if (!(item.font == current)) {
                painter.setFont(reportFont(item.font));
                current = item.font;
            }
            painter.drawText(QPointF(item.rect.left(), item.baseline), item.text);
            break;
        case Item::Box:
            if (item.fill >= 0)
                painter.fillRect(item.rect, fromBgr(item.fill));
            if (item.frame) {
                // The fill was already drawn by fillRect, so the brush is cleared to keep drawRect
                // from filling the rectangle again.
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.rect);
            }
            break;
        case Item::Line:
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
    }
    painter.restore();
}

QImage renderPage(const Page &page, double dotsPerInch)
{
    const double scale = dotsPerInch / kTwipsPerInch;
    // At 96 dpi this gives 11906/15 ≈ 793.7 → 794 by 16838/15 ≈ 1122.5 → 1123 pixels; the max of 1
    // keeps a very low resolution from making an empty image.
    QImage image(std::max(1, qRound(kPageWidth * scale)), std::max(1, qRound(kPageHeight * scale)),
                 QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi is stored as about 3780 dots per metre.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, dotsPerInch);
    return image;
}

bool paintDocument(QPagedPaintDevice &device, const Document &doc, int from, int to)
{
    // A negative or too-large end means the last page, and a start below 1 becomes 1; when from
    // ends up past to, nothing is painted but begin and end still run.
    if (to < 0 || to > doc.pageCount())
        to = doc.pageCount();
    from = std::max(from, 1);
    // The layout is set before begin, so it holds from the first page.
    device.setPageLayout(a4());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The device's paint area starts at the paper's corner: no margins.
    const double dpi = device.logicalDpiX();
    for (int n = from; n <= to; ++n) {
        // The painter's begin already opened the first page, so a new page is started only between
        // pages.
        if (n > from)
            device.newPage();
        paintPage(painter, doc.pages[n - 1], dpi);
    }
    // The result of end() is the result of the whole call.
    return painter.end();
}

bool writePdf(const Document &doc, const QString &path, QString *error)
{
    // The reason is put into the message only when the caller passed an error pointer; the lambda
    // always returns false.
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Berkas PDF \"%1\" tidak dapat disimpan: %2").arg(path, reason);
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The inner block destroys the writer before commit runs. At 1200 dpi the pen stays at its
        // 10-twip width, because 1440/1200 = 1.2 twips is smaller.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("RAVO"));
        if (!paintDocument(writer, doc)) {
            // Cancelling throws away the half-written PDF, so the early return commits nothing.
            file.cancelWriting();
            return fail(QStringLiteral("halaman tidak dapat digambar"));
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace ravo::report
