#pragma once
// Showing windows modally, and finding loaded windows by name.

#include <QString>

class QWidget;

namespace ravo {

// The one way to show a window modally: returns when the window is hidden,
// closed or destroyed; the result is a dialog's result code, else 0.
// In a test session the window is driven by the actions queued with
// testhooks::onModal once it shows; with none queued it is closed at once.
int showModal(QWidget *window);

// Windows that other windows read from are found here, by objectName, never
// created by being read. A destroyed window drops out by itself.
void registerWindow(QWidget *window);
void unregisterWindow(QWidget *window);
QWidget *findWindow(const QString &objectName);

template <class T>
T *findWindow(const QString &objectName)
{
    return qobject_cast<T *>(findWindow(objectName));
}

} // namespace ravo
