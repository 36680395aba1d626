/*
 * Hosts a Glintel control in a QWidget: the widget registers itself as the control's window,
 * forwards size and show or hide changes to it, and paints the control's image. The control calls
 * back through the GlintelWindow methods to ask for repaints, masks, cursors, fonts, enabling and
 * background grabs.
 */
#include "button/glintel_widget.h"

#include <QPainter>
#include <QResizeEvent>

namespace glintel {

GlintelWidget::GlintelWidget(GlintelHost *host, QWidget *parent) : QWidget(parent), control_(host)
{
    control_.setWindow(this);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

GlintelWidget::~GlintelWidget()
{
    // The control is terminated while it still has its window, then detached so later window
    // checks in the control see none.
    control_.Terminate();
    control_.setWindow(nullptr);
}

void GlintelWidget::imageChanged()
{
    update();
}

void GlintelWidget::regionChanged(const QRegion &region)
{
    // An empty region removes the mask, which insideOutline reads as the whole rectangle.
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
}

void GlintelWidget::enabledChanged(bool enabled)
{
    QWidget::setEnabled(enabled);
}

void GlintelWidget::fontChanged(const QFont &font)
{
    QWidget::setFont(font);
}

void GlintelWidget::pointerChanged(int16_t pointer, bool hand)
{
    switch (pointer) {
    case 0: unsetCursor(); break;
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 11: setCursor(Qt::WaitCursor); break;
    case 99: setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor); break;
    // Codes not listed, negative ones included, show the arrow; only code 99 looks at the hand
    // flag.
    default: setCursor(Qt::ArrowCursor); break;
    }
}

bool GlintelWidget::grabBackground(QImage &into, int width, int height)
{
    QWidget *parent = parentWidget();
    if (!parent || width <= 0 || height <= 0)
        return false;
    // The parent draws itself and its children into the image; this widget
    // paints nothing meanwhile, so what lies under it shows.
    into = QImage(width, height, QImage::Format_RGB32);
    into.fill(Qt::black);
    grabbing_ = true;
    parent->render(&into, QPoint(), QRegion(QRect(pos(), QSize(width, height))),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    grabbing_ = false;
    return true;
}

int32_t GlintelWidget::handle() const
{
    return static_cast<int32_t>(internalWinId());
}

void GlintelWidget::paintEvent(QPaintEvent *)
{
    if (grabbing_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, control_.image());
}

void GlintelWidget::resizeEvent(QResizeEvent *event)
{
    control_.Resize(event->size().width(), event->size().height());
}

void GlintelWidget::showEvent(QShowEvent *)
{
    control_.Show();
}

void GlintelWidget::hideEvent(QHideEvent *)
{
    control_.Hide();
}

} // namespace glintel
