#pragma once
// Showing windows modally, and finding loaded windows by name.

#include <QString>

#include <functional>

class QWidget;

namespace ravo {

// The one way to show a window modally: returns when the window is hidden,
// closed or destroyed; the result is a dialog's result code, else 0.
// In a test session the window is driven by the actions queued with
// testhooks::onModal once it shows; with none queued it is closed at once.
int showModal(QWidget *window);

// The window that has the keyboard now, to hand it back to once a modal
// window or box over it closes (the window system need not: no window
// manager, offscreen). The second gives it back.
QWidget *keyboardOwner(QWidget *modal);
void giveKeyboardBack(QWidget *owner, QWidget *modal);

// The window that asks when a box or a modal window opens now: the last
// window shown modally that is still on screen (a frameless one need not
// ever become active), else the active window, else the one with the focus.
QWidget *askingWindow();

// Moves a window about to be mapped so that its frame is centred over the
// frame of the window that asked, where the X server has it; a window
// manager places it by its own policy otherwise. Its frame, not known until
// the window manager has added it, is taken as the last one seen, and the
// window is centred once more should the real one differ, or the asker, not
// yet on screen when asked, stand elsewhere.
void centreOver(QWidget *window, QWidget *asker);

// Moves a window about to be mapped a step right of and below the top-left
// corner of its opener's contents, so that a window larger than its opener
// leaves the opener's title and header in sight.
void cascadeOver(QWidget *window, QWidget *opener);

// Windows that other windows read from are found here, by objectName, never
// created by being read. A destroyed window drops out by itself.
void registerWindow(QWidget *window);
void unregisterWindow(QWidget *window);
QWidget *findWindow(const QString &objectName);

// Windows opened by name (the wizard, the proposal list) are built by the
// factory their module registers, afresh for each opening (an empty factory
// takes the window out again).
using WindowFactory = std::function<QWidget *(QWidget *opener)>;
void registerWindowFactory(const QString &objectName, WindowFactory factory);
bool hasWindowFactory(const QString &objectName);

// Builds the named window, shows it modally and lets it go when it closes.
// A window the program does not have is reported with a message box; a
// factory that cannot build its window (its data is gone) reports that itself
// and returns null.
void showWindowModal(const QString &objectName, QWidget *opener);

template <class T>
T *findWindow(const QString &objectName)
{
    return qobject_cast<T *>(findWindow(objectName));
}

} // namespace ravo
