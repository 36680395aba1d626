#pragma once
// A mouse click as the user makes it: one button pressed and released at a
// point of a widget.

#include <QPointF>
#include <QTest>
#include <QWidget>

namespace ravo::testing {

inline void click(QWidget *widget, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, Qt::NoModifier, at.toPoint());
}

// In the middle of the widget.
inline void click(QWidget *widget)
{
    click(widget, QRectF(widget->rect()).center());
}

} // namespace ravo::testing
