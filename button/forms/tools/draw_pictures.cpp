// Draws the launcher buttons' pictures (64 x 63 PNG files) into a folder:
//   ravo_button_pictures DIR
// Run by hand when a picture changes; the files are kept in
// button/forms/pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The launcher buttons' mask colour (MCOL 0xC0C0C0): the button leaves these
// pixels alone, so its face and frame show where the picture has nothing.
const QColor kMask(0xC0, 0xC0, 0xC0);
const QColor kInk(0x1F, 0x3A, 0x6B);
const QColor kPaper(0xFB, 0xFB, 0xF7);
const QColor kGreen(0x2E, 0x8B, 0x3E);
const QColor kRed(0xC2, 0x3B, 0x22);

void sheet(QPainter &p, const QRectF &r)
{
    QPainterPath page;
    const qreal fold = 10;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPaper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.drawPath(corner);
}

void lines(QPainter &p, const QRectF &r, int count, bool bullets)
{
    p.setPen(QPen(kInk.lighter(160), 2));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + 16 + i * 8;
        qreal x = r.left() + 7;
        if (bullets) {
            p.fillRect(QRectF(x, y - 2, 4, 4), kGreen);
            x += 8;
        }
        p.drawLine(QPointF(x, y), QPointF(r.right() - 7, y));
    }
}

void tambah(QPainter &p)
{
    const QRectF page(10, 5, 36, 46);
    sheet(p, page);
    lines(p, page, 3, false);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(44, 45), 14, 14);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(36, 45), QPointF(52, 45));
    p.drawLine(QPointF(44, 37), QPointF(44, 53));
}

void daftar(QPainter &p)
{
    const QRectF page(12, 6, 40, 52);
    sheet(p, page);
    lines(p, page, 5, true);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0x8A, 0x6D, 0x3B));
    p.drawRoundedRect(QRectF(24, 2, 16, 8), 2, 2);
}

void ekspor(QPainter &p)
{
    const QRectF body(8, 14, 30, 36);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0x7F, 0xA7, 0xD9));
    p.drawRect(QRectF(body.left(), body.top() + 5, body.width(), body.height() - 10));
    p.drawEllipse(QRectF(body.left(), body.bottom() - 10, body.width(), 10));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(body.left() + 1, body.top() + 6, body.width() - 2, body.height() - 12));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xB5, 0xCD, 0xEC));
    p.drawEllipse(QRectF(body.left(), body.top(), body.width(), 10));
    QPainterPath arrow;
    arrow.moveTo(30, 30);
    arrow.lineTo(44, 30);
    arrow.lineTo(44, 22);
    arrow.lineTo(60, 36);
    arrow.lineTo(44, 50);
    arrow.lineTo(44, 42);
    arrow.lineTo(30, 42);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kGreen);
    p.drawPath(arrow);
}

void reset(QPainter &p)
{
    const QRectF ring(12, 13, 40, 40);
    p.setPen(QPen(kRed, 7, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 100 * 16, 290 * 16);
    // The arrow's head at the open end of the ring, pointing along it.
    const qreal a = 100 * M_PI / 180;
    const QPointF end(ring.center().x() + 20 * std::cos(a), ring.center().y() - 20 * std::sin(a));
    QPainterPath head;
    head.moveTo(end + QPointF(-11, 0));
    head.lineTo(end + QPointF(5, -10));
    head.lineTo(end + QPointF(5, 10));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPath(head);
}

bool draw(const QDir &dir, const char *name, const std::function<void(QPainter &)> &paint)
{
    QImage image(64, 63, QImage::Format_RGB32);
    image.fill(kMask);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    // Lossless: the mask colour must come back exactly. A JPEG spreads a
    // little of each drawing into the background around it, and those pixels
    // would show as grey specks on the face and across the frame.
    QImageWriter writer(dir.filePath(QString::fromLatin1(name)), "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "ravo_button_pictures: %s: %s\n", name, qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ravo_button_pictures DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = draw(dir, "tambah.png", tambah) && draw(dir, "daftar.png", daftar) &&
                    draw(dir, "ekspor.png", ekspor) && draw(dir, "reset.png", reset);
    return ok ? 0 : 1;
}
