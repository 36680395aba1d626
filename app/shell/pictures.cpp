/*
 * Paints every picture with QPainter onto a fresh image of the requested size, so nothing is
 * loaded from files. The backgrounds and banners start from blank(), which always yields an opaque
 * canvas. They share a three-colour palette of navy, sky and gold. The two banner pictures also
 * share wordmark() for the program's name.
 */
#include "app/shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ravo::pictures {

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kSky(0x4A, 0x7F, 0xBF);
const QColor kGold(0xE8, 0xB9, 0x3C);

QImage blank(QSize size, QColor fill)
{
    // Growing the size to at least 1 x 1 keeps an empty or negative size from giving a null image
    // that QPainter could not paint on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void wordmark(QPainter &p, const QRect &area, int pointSize, QColor colour)
{
    // If this family is not installed, Qt substitutes another font, so the wordmark's width may
    // vary between machines.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RAVO 2010-2014"));
}

} // namespace

QImage background(QSize size)
{
    QImage image = blank(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(0, 0, 0, image.height());
    fade.setColorAt(0, QColor(0xEE, 0xF3, 0xFA));
    fade.setColorAt(1, QColor(0xC9, 0xD8, 0xEC));
    p.fillRect(image.rect(), fade);
    // Broad arcs in the lower right corner.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QColor c = kSky;
        // Alphas 28, 42 and 56 make each smaller, later circle a little denser where it overlaps
        // the larger ones.
        c.setAlpha(28 + 14 * i);
        p.setBrush(c);
        // The radius shrinks by a tenth of the width per step: at width 800 it is 400, 320 and
        // then 240. Centred on the bottom-right corner, only a quarter of each circle shows.
        const int r = image.width() / 2 - i * image.width() / 10;
        p.drawEllipse(QPoint(image.width(), image.height()), r, r);
    }
    return image;
}

QImage banner(QSize size)
{
    QImage image = blank(size, kNavy);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, image.width(), 0);
    band.setColorAt(0, kNavy);
    band.setColorAt(1, kSky);
    p.fillRect(image.rect(), band);
    p.fillRect(QRect(0, image.height() - 3, image.width(), 3), kGold);
    // The area stops 3 pixels short of the bottom so that the text is centred above the gold
    // stripe, not over it.
    wordmark(p, image.rect().adjusted(16, 0, 0, -3), 16, Qt::white);
    return image;
}

QImage registrationBackground(QSize size)
{
    QImage image = blank(size, Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, image.width(), 6), kNavy);
    p.fillRect(QRect(0, 6, image.width(), 2), kGold);
    p.fillRect(QRect(0, image.height() - 4, image.width(), 4), kSky);
    return image;
}

QImage launcherBackground(QSize size)
{
    QImage image = blank(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The band takes 30% of the height, for example 120 of 400 pixels. The gold line sits just
    // below it.
    const int bandHeight = image.height() * 3 / 10;
    QLinearGradient band(0, 0, image.width(), 0);
    band.setColorAt(0, kNavy);
    band.setColorAt(1, kSky);
    p.fillRect(QRect(0, 0, image.width(), bandHeight), band);
    p.fillRect(QRect(0, bandHeight, image.width(), 3), kGold);
    wordmark(p, QRect(24, 0, image.width(), bandHeight), 18, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A pen of width 1 on the full rect would draw its right and bottom edges outside the image,
    // so the rect is shrunk by one.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage document16()
{
    // The transparent ARGB fill leaves everything outside the page see-through on an item's
    // background.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(kNavy);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    p.drawLine(5, 5, 11, 5);
    p.drawLine(5, 8, 11, 8);
    p.drawLine(5, 11, 9, 11);
    return image;
}

} // namespace ravo::pictures
