#include "app/shell/closekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace ravo {

namespace {

class EscapeIsTutup : public QObject {
public:
    EscapeIsTutup(QWidget *window, QLabel *tutup) : QObject(window), tutup_(tutup) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return QObject::eventFilter(watched, event);
        if (tutup_)
            click(tutup_);
        return true;
    }

private:
    // Whatever the label's owner listens to, a press and a release over it
    // make its click; the window may be gone by the end of it.
    static void click(QLabel *label)
    {
        const QPointF at = QRectF(label->rect()).center();
        const QPointF global = label->mapToGlobal(at);
        QPointer<QLabel> alive(label);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        if (!alive)
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    QPointer<QLabel> tutup_;
};

} // namespace

void escapeDoesWhatTutupDoes(QWidget *window, QLabel *tutup)
{
    window->installEventFilter(new EscapeIsTutup(window, tutup));
}

} // namespace ravo
