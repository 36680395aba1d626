#include "platform/keyboard/lockstate.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace ravo::keyboard {

std::optional<bool> lockState(Lock lock)
{
    auto *app = qGuiApp;
    if (!app)
        return std::nullopt;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    Display *display = x11->display();
    if (!display)
        return std::nullopt;
    // By the light's name, not its index: keymaps number their lights differently.
    const Atom name = XInternAtom(display, lock == Lock::Caps ? "Caps Lock" : "Num Lock", True);
    if (name == 0)
        return std::nullopt;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace ravo::keyboard
