/*
 * Reads, on its own Xlib connection, where the window manager put a Qt widget's native window, and
 * can ask the manager to move it. managed() syncs with the server and climbs the window tree from
 * the client to the ancestor just below the root, taken as the frame. It then gathers both
 * rectangles, the map state and the names of the allowed-action atoms. waitManaged() polls it
 * under QTest::qWaitFor until readings repeat, and moveUnseen() sends an EWMH move request and
 * polls it with plain sleeps. Every call shares the one connection that display() opens lazily.
 */
#include "tests/desktop/x11window.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <vector>

namespace ravo::testing {

namespace {

Display *display()
{
    // Opened once, on the first call, from the DISPLAY environment. A failed open caches null, so
    // every later call returns null and the public functions give up early.
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

std::vector<unsigned long> property(Window w, const char *name, Atom type)
{
    std::vector<unsigned long> out;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(display(), name, False);
    if (XGetWindowProperty(display(), w, atom, 0, 1024, False, type, &actualType, &format, &count, &after, &data) ==
            Success &&
        data) {
        // Only 32-bit items are kept. A missing property or absent data leaves the vector empty.
        if (format == 32) {
            // Xlib hands format-32 items back as an array of C long, so reading them as unsigned
            // long matches the layout on 64-bit systems too.
            const auto *values = reinterpret_cast<const unsigned long *>(data);
            out.assign(values, values + count);
        }
        XFree(data);
    }
    return out;
}

Window parentOf(Window w)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // A failed query yields 0. The root's own parent is also 0, which ends the climb in managed().
    if (!XQueryTree(display(), w, &root, &parent, &children, &count))
        return 0;
    if (children)
        XFree(children);
    return parent;
}

QRect onScreen(Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display(), w, &a))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // XTranslateCoordinates reports the origin inside the border, so the border is subtracted:
    // inner origin (101, 51), border 1 and size 200x100 give (100, 50, 202, 102).
    XTranslateCoordinates(display(), w, DefaultRootWindow(display()), 0, 0, &x, &y, &child);
    return {x - a.border_width, y - a.border_width, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

} // namespace

bool windowManagerRuns()
{
    // EWMH window managers put a window id in this root property, so an empty read means none
    // announced itself.
    return display() && !property(DefaultRootWindow(display()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::optional<ManagedWindow> managed(const QWidget *window)
{
    if (!display() || !window || !window->isVisible())
        return std::nullopt;
    // A round trip, so the tree queries below see every request this connection sent already
    // handled by the server.
    XSync(display(), False);
    const auto client = static_cast<Window>(window->winId());
    const Window root = DefaultRootWindow(display());
    // The frame is the client's ancestor that is a child of the root.
    Window frame = client;
    for (Window up = parentOf(frame); up && up != root; up = parentOf(frame))
        frame = up;
    // A client still directly under the root has not been reparented. A zero parent means the
    // query failed, as on a destroyed window.
    if (frame == client || !parentOf(frame))
        return std::nullopt;
    ManagedWindow m;
    m.frame = onScreen(frame);
    m.client = onScreen(client);
    XWindowAttributes a;
    m.viewable = XGetWindowAttributes(display(), client, &a) && a.map_state == IsViewable;
    for (unsigned long atom : property(client, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char *name = XGetAtomName(display(), static_cast<Atom>(atom));
        if (name) {
            m.allowedActions << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return m;
}

std::optional<ManagedWindow> waitManaged(const QWidget *window, int timeoutMs)
{
    std::optional<ManagedWindow> last;
    int steady = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            auto now = managed(window);
            if (now && !now->viewable)
                now.reset();
            // Counts consecutive polls with the same frame and client. An absent or unmapped
            // reading clears both the count and last, so success needs six identical readings in a
            // row.
            steady = now && last && now->frame == last->frame && now->client == last->client ? steady + 1 : 0;
            last = now;
            // Still for a few turns: the window manager and the program have
            // both had their say.
            return steady >= 5;
        },
        timeoutMs);
    return settled ? last : std::nullopt;
}

std::optional<QRect> moveUnseen(const QWidget *window, QPoint by, int timeoutMs)
{
    const auto before = managed(window);
    if (!before)
        return std::nullopt;
    const QPoint to = before->frame.topLeft() + by;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = static_cast<Window>(window->winId());
    e.xclient.message_type = XInternAtom(display(), "_NET_MOVERESIZE_WINDOW", False);
    e.xclient.format = 32;
    // North-west gravity (the frame's corner), x and y given, asked by a pager
    // or the user's tools.
    e.xclient.data.l[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
    e.xclient.data.l[1] = to.x();
    e.xclient.data.l[2] = to.y();
    // EWMH has clients send this to the root with these masks, because the window manager selects
    // substructure redirection there.
    XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display());
    QElapsedTimer clock;
    clock.start();
    // Sleeping rather than QTest::qWait keeps the program's event loop from running. The returned
    // frame is wherever the manager put it, which need not equal `to`.
    while (clock.elapsed() < timeoutMs) {
        const auto now = managed(window);
        if (now && now->frame.topLeft() != before->frame.topLeft())
            return now->frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

} // namespace ravo::testing
