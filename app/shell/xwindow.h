#pragma once
// What the window manager says about a window on an X display, read from the
// properties it keeps. Off X (offscreen) there is nothing to read.

#include <QByteArray>
#include <QMargins>
#include <QRect>

#include <initializer_list>
#include <optional>

class QWidget;

namespace ravo {

// The name the running window manager announces ("Openbox"); empty without
// one, or off X.
QByteArray windowManagerName();

// The frame the window manager has put round a window (_NET_FRAME_EXTENTS);
// nothing until it has framed it, or off X.
std::optional<QMargins> frameExtents(QWidget *window);

// A window's frame on the screen as the X server has it now: the window's
// own rectangle there, grown by the frame the window manager says it put
// round it (none if it says nothing). Nothing off X, or while the window is
// not on screen: until the window manager maps it, the server still has it
// where it was created.
std::optional<QRect> frameOnScreen(QWidget *window);

// Sets the window's types (_NET_WM_WINDOW_TYPE), most wanted first; read by
// the window manager when it maps the window. Nothing off X.
void setWindowTypes(QWidget *window, std::initializer_list<const char *> types);

} // namespace ravo
