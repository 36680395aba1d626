/*
 * Gives a control a focus frame: a child widget laid over the control that watches the control's
 * events and is visible only while the control holds the keyboard focus. showFocusFrame makes one
 * per control and marks the control with a dynamic property. The frame's paintEvent calls
 * paintFocusFrame on a rectangle chosen by the control's kind.
 */
#include "app/shell/focusframe.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace ravo {

namespace {

// Lies over its control, lets the mouse through, and is shown only while
// the control has the focus.
class FocusFrame : public QWidget {
public:
    // As a child of the control it moves and is deleted with it; letting the mouse through and
    // taking no focus keeps the control usable beneath it.
    explicit FocusFrame(QWidget *control) : QWidget(control), control_(control)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the control's own focus, size and show events move or reveal the frame; every event
        // still goes on to the control.
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
            case QEvent::Show:
                follow();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintFocusFrame(p, area());
    }

private:
    void follow()
    {
        setGeometry(control_->rect());
        setVisible(control_->hasFocus());
        // Raised so that it paints above the control's other children.
        if (isVisible())
            raise();
        update();
    }

    QRect area() const
    {
        const auto *button = qobject_cast<const QAbstractButton *>(control_);
        const bool check = qobject_cast<const QCheckBox *>(control_) != nullptr;
        // For a check box or option button, the style's focus rectangle around the caption, grown
        // by one pixel on each side and clipped to the control.
        if (button && (check || qobject_cast<const QRadioButton *>(control_))) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            const QRect caption = control_->style()->subElementRect(
                check ? QStyle::SE_CheckBoxFocusRect : QStyle::SE_RadioButtonFocusRect, &opt, button);
            return caption.adjusted(-1, -1, 1, 1).intersected(rect());
        }
        // A list is framed on its edge, clear of its rows and their marks.
        if (qobject_cast<const QAbstractItemView *>(control_))
            return rect();
        // Other controls get an area two pixels inside the edge: a 100 by 24 control gets a 96 by
        // 20 area starting at (2,2).
        return rect().adjusted(2, 2, -2, -2);
    }

    QWidget *control_;
};

} // namespace

void showFocusFrame(QWidget *control)
{
    constexpr char kFramed[] = "ravoFocusFrame";
    // A null control is ignored, and the property stops a second call from stacking a second
    // frame.
    if (!control || control->property(kFramed).toBool())
        return;
    control->setProperty(kFramed, true);
    new FocusFrame(control);
}

void paintFocusFrame(QPainter &painter, const QRect &r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle, hence the -1; for r
    // of 100 by 20 at (0,0) the black line runs on columns 0 to 99 and the white one on columns 1
    // to 98.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace ravo
