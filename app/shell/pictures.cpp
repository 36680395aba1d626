#include "app/shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ravo::pictures {

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kSky(0x4A, 0x7F, 0xBF);
const QColor kGold(0xE8, 0xB9, 0x3C);

QImage blank(QSize size, QColor fill)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void wordmark(QPainter &p, const QRect &area, int pointSize, QColor colour)
{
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
        c.setAlpha(28 + 14 * i);
        p.setBrush(c);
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
    const int bandHeight = image.height() * 3 / 10;
    QLinearGradient band(0, 0, image.width(), 0);
    band.setColorAt(0, kNavy);
    band.setColorAt(1, kSky);
    p.fillRect(QRect(0, 0, image.width(), bandHeight), band);
    p.fillRect(QRect(0, bandHeight, image.width(), 3), kGold);
    wordmark(p, QRect(24, 0, image.width(), bandHeight), 18, Qt::white);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage launcherButton(LauncherPicture which)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xD4, 0xD0, 0xC8)); // the buttons' back colour
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kNavy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    switch (which) {
    case LauncherPicture::Tambah:
        p.setBrush(Qt::white);
        p.drawRect(6, 3, 18, 24);
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x3C), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(24, 18, 24, 30);
        p.drawLine(18, 24, 30, 24);
        break;
    case LauncherPicture::Daftar:
        for (int row = 0; row < 4; ++row) {
            p.drawPoint(6, 7 + row * 6);
            p.drawLine(11, 7 + row * 6, 27, 7 + row * 6);
        }
        break;
    case LauncherPicture::Ekspor: {
        p.setBrush(kGold);
        p.drawRect(3, 12, 18, 16);
        QPainterPath arrow;
        arrow.moveTo(12, 16);
        arrow.lineTo(26, 6);
        p.drawPath(arrow);
        p.drawLine(26, 6, 19, 6);
        p.drawLine(26, 6, 26, 13);
        break;
    }
    case LauncherPicture::Reset:
        p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRect(5, 5, 22, 22), 60 * 16, 300 * 16);
        p.drawLine(22, 3, 22, 10);
        p.drawLine(22, 10, 15, 10);
        break;
    }
    return image;
}

QImage document16()
{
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
