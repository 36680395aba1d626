#include "app/shell/closekeys.h"

#include "app/shell/msgbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace ravo {

namespace {

// Esc is caught where the window is first asked about a key, before any
// control of it handles the key itself: a button takes every key it gets for
// its own events. The question comes up from the control that has the
// focus, unless that control claims Esc; an open list or menu is a window of
// its own, so the question stops there and Esc just closes it.
class EscapeIsTutup : public QObject {
public:
    EscapeIsTutup(QWidget *window, QLabel *tutup) : QObject(window), tutup_(tutup) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool override = event->type() == QEvent::ShortcutOverride;
        if ((!override && event->type() != QEvent::KeyPress) ||
            !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        key->accept();
        // The key press that follows finds the window closed or asking no more.
        if (override && !key->isAutoRepeat() && tutup_)
            click(tutup_);
        return true;
    }

private:
    // Whatever the label's owner listens to, a press and a release over it
    // make its click; the window may be gone by the end of it. What the click
    // asks defaults to "Tidak": a second key should not confirm it.
    static void click(QLabel *label)
    {
        const RaisedByEscape escape;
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
