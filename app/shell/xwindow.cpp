/*
 * Reads and writes the window manager's EWMH properties on X windows through Xlib, with the
 * display taken from Qt's X11 native interface; with no such display every function returns empty
 * or does nothing. One helper fetches a property's raw items. The manager's name is found by
 * following the root's _NET_SUPPORTING_WM_CHECK to the manager's own window, and a window's frame
 * is _NET_FRAME_EXTENTS added to its rectangle in root coordinates.
 */
#include "app/shell/xwindow.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstring>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ravo {

namespace {

Display *display()
{
    // Null when there is no application object or the platform is not X, and that null makes every
    // function below return early.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A property of a window as its raw items; 32-bit items as Xlib hands them
// out, one long each.
QByteArray property(Display *d, Window w, const char *name, Atom type, int *format = nullptr)
{
    QByteArray out;
    Atom actual = 0;
    int itemFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // Asks for at most 256 32-bit units from offset 0 without deleting the property, so anything
    // longer comes back cut short; a missing property or another type gives an empty result.
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 256, False, type, &actual, &itemFormat, &count,
                           &after, &data) == Success &&
        data) {
        // Xlib hands out format-32 items as longs, so on a 64-bit system 4 items take 32 bytes,
        // not 16; formats 16 and 8 take 2 and 1 bytes per item.
        const std::size_t item = itemFormat == 32 ? sizeof(long) : static_cast<std::size_t>(itemFormat / 8);
        out = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count * item));
        XFree(data);
    }
    if (format)
        *format = itemFormat;
    return out;
}

} // namespace

QByteArray windowManagerName()
{
    Display *d = display();
    if (!d)
        return {};
    const QByteArray check = property(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // Fewer bytes than one window id means no EWMH window manager has announced itself.
    if (check.size() < static_cast<qsizetype>(sizeof(long)))
        return {};
    Window wm = 0;
    std::memcpy(&wm, check.constData(), sizeof(long));
    return property(d, wm, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
}

std::optional<QMargins> frameExtents(QWidget *window)
{
    Display *d = display();
    // Only a window that already has a native window is read, since winId() would otherwise create
    // one.
    if (!d || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    int format = 0;
    const QByteArray data = property(d, static_cast<Window>(window->winId()), "_NET_FRAME_EXTENTS", XA_CARDINAL,
                                     &format);
    if (format != 32 || data.size() != static_cast<qsizetype>(4 * sizeof(long)))
        return std::nullopt;
    // The property runs left, right, top, bottom, while QMargins takes left, top, right, bottom:
    // {4, 4, 22, 4} becomes left 4, top 22, right 4, bottom 4.
    long side[4] = {};
    std::memcpy(side, data.constData(), sizeof(side));
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                    static_cast<int>(side[3]));
}

std::optional<QRect> frameOnScreen(QWidget *window)
{
    Display *d = display();
    if (!d || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto w = static_cast<Window>(window->winId());
    XWindowAttributes a;
    Window child = 0;
    int x = 0, y = 0;
    // An unmapped window still sits where it was created, so it gives nothing; the window's origin
    // is then translated into root coordinates.
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable ||
        !XTranslateCoordinates(d, w, a.root, 0, 0, &x, &y, &child))
        return std::nullopt;
    // Client at (100, 50), 300 x 200, with margins left 4, top 22, right 4, bottom 4 gives
    // QRect(96, 28, 308, 226).
    return QRect(x, y, a.width, a.height).marginsAdded(frameExtents(window).value_or(QMargins()));
}

void setWindowTypes(QWidget *window, std::initializer_list<const char *> types)
{
    Display *d = display();
    if (!d || !window)
        return;
    std::vector<Atom> atoms;
    for (const char *type : types)
        atoms.push_back(XInternAtom(d, type, False));
    // Format 32 takes the Atom array as longs, and PropModeReplace drops any types set earlier.
    XChangeProperty(d, static_cast<Window>(window->winId()), XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(atoms.data()),
                    static_cast<int>(atoms.size()));
    // Sends the request now rather than at the event loop's next flush.
    XFlush(d);
}

} // namespace ravo
