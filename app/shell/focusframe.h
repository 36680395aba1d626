#pragma once
// The keyboard focus made plain on controls whose own look shows it faintly
// or not at all: check boxes and option buttons (a faint frame, and only
// after a Tab in their window), the Glintel buttons (a thin frame in a
// colour close to their face), the marked button of a toolbar and the child
// lists. One look for all: a dark line with a white line inside it, which
// shows on a white page and on a coloured button face alike.

class QPainter;
class QRect;
class QWidget;

namespace ravo {

// Frames the control while it has the keyboard focus, whatever gave it the
// focus. A check box or an option button is framed around its caption, a
// list on its edge, any other control just inside its edge.
void showFocusFrame(QWidget *control);

// Paints the frame on the rectangle r (its outer line on r's edge).
void paintFocusFrame(QPainter &painter, const QRect &r);

} // namespace ravo
