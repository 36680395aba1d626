#pragma once
// A mouse click as the user makes it: one button pressed and released at a
// point of a widget.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ravo::testing {

inline void click(QWidget *widget, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// In the middle of the widget.
inline void click(QWidget *widget)
{
    click(widget, QRectF(widget->rect()).center());
}

} // namespace ravo::testing
