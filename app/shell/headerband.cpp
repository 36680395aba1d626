/*
 * Builds the coloured header band of a window from placed child widgets: the band, a bold title
 * label and, only when a close handler is given, a clickable "Tutup" label whose left-button
 * release runs that handler through guarded.
 */
#include "app/shell/headerband.h"

#include "app/shell/designer.h"
#include "app/shell/guard.h"
#include "platform/gdi/color.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace ravo::ui {

namespace {

constexpr std::uint32_t kBandColour = 0x98593B;

class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The release is consumed after the handler runs, so the label gets no further
            // handling of it; every other event passes on.
            guarded(onClick_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

} // namespace

HeaderBand headerBand(QWidget *window, const QString &bandName, const QString &titleName, const QString &title,
                      int widthTwips, std::function<void()> onTutup)
{
    HeaderBand h;
    h.band = place(new QWidget(window), bandName, 0, 0, widthTwips, kHeaderBandTwips);
    h.band->setAutoFillBackground(true);
    h.band->setStyleSheet(QStringLiteral("QWidget { background: %1; } QLabel { color: white; }")
                              .arg(QColor(gdi::toQRgb(kBandColour)).name()));
    h.title = label(h.band, titleName, title, 240, 195, widthTwips - 1500, 375);
    QFont big(QStringLiteral("DejaVu Sans"), 12);
    big.setBold(true);
    h.title->setFont(big);
    if (!onTutup)
        return h;
    // For widthTwips 9000 the title spans 240 to 7740 twips and "Tutup" spans 8000 to 8760,
    // leaving the same 240-twip margin at the right as at the left.
    h.tutup = label(h.band, QStringLiteral("lblTutup"), QStringLiteral("Tutup"), widthTwips - 1000, 240, 760, 300);
    h.tutup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h.tutup->setCursor(Qt::PointingHandCursor);
    QFont link = h.tutup->font();
    link.setBold(true);
    link.setUnderline(true);
    h.tutup->setFont(link);
    // The filter is parented to the label, so it is destroyed with it.
    h.tutup->installEventFilter(new ClickFilter(h.tutup, std::move(onTutup)));
    return h;
}

} // namespace ravo::ui
