#pragma once
// The Glintel buttons of the program's windows, built from each window's
// button definitions. Every window creates its buttons here.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace ravo {

// The handler of each button's Click, by the button's objectName.
using GlintelClicks = std::vector<std::pair<QString, std::function<void()>>>;

// Creates every Glintel button of the window's definitions inside parent (by
// ProgID, through the component layer) and returns the buttons named in
// clicks, in that order. The buttons live as long as parent. When the
// component cannot be created, plain push buttons with the same names,
// captions and places stand in, and the failure is logged, so that the
// window still works.
std::vector<QWidget *> createGlintelButtons(const QString &window, QWidget *parent, const GlintelClicks &clicks);

// True when the widget is the window of a Glintel control.
bool isGlintel(const QWidget *widget);

// Enables or disables a button of createGlintelButtons: a Glintel button
// through its control (which paints the state and tells its window), a
// stand-in directly, so that what is drawn and the control's Enabled never
// differ.
void setButtonEnabled(QWidget *button, bool enabled);
bool buttonEnabled(const QWidget *button);

} // namespace ravo
