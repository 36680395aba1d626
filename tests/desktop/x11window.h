#pragma once
// What the window manager made of a window, read from the X server on a
// connection of the test's own.

#include <QRect>
#include <QStringList>

#include <optional>

class QWidget;

namespace ravo::testing {

struct ManagedWindow {
    QRect frame;  // the window manager's frame, on the screen
    QRect client; // the window itself, on the screen
    QStringList allowedActions; // _NET_WM_ALLOWED_ACTIONS, by atom name
    bool viewable = false;      // mapped, and every ancestor too
};

// Whether a window manager runs on the display (it announces itself on the
// root window).
bool windowManagerRuns();

// The window once the window manager has framed it; nothing while it has
// not (yet).
std::optional<ManagedWindow> managed(const QWidget *window);

// Waits until the window is framed, viewable and no longer moving.
std::optional<ManagedWindow> waitManaged(const QWidget *window, int timeoutMs = 5000);

// Has the window manager move a window's frame by `by`, as a user's drag
// does, and waits until the X server has it there without giving the program
// a turn of its event loop: the program still holds the old place. The frame
// where it stands now; nothing when it did not move.
std::optional<QRect> moveUnseen(const QWidget *window, QPoint by, int timeoutMs = 2000);

} // namespace ravo::testing
