#include "app/shell/windows.h"

#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

namespace ravo {

namespace {

// Ends the nested loop of a modal plain widget once it is hidden.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop *loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            loop_->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop *loop_;
};

void closeUnattended(QPointer<QWidget> w)
{
    w->close();
    if (!w || !w->isVisible())
        return;
    // A window that refuses to close must still not hang the test.
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->done(QDialog::Rejected);
    else
        w->hide();
}

// Runs the queued actions for one modal showing, one per turn of the event
// loop, until the window is gone.
void drive(QPointer<QWidget> window, std::shared_ptr<bool> showing)
{
    if (!*showing || !window || !window->isVisible())
        return;
    testhooks::ModalAction action;
    const QString name = window->objectName();
    if (!testhooks::detail::takeModalAction(name, &action)) {
        testhooks::detail::recordModal({name, false});
        qWarning("Window %s shown modally with no test action; closing it", qPrintable(name));
        closeUnattended(window);
        return;
    }
    testhooks::detail::recordModal({name, true});
    action(window);
    QTimer::singleShot(0, [window, showing] { drive(window, showing); });
}

QHash<QString, QPointer<QWidget>> &registry()
{
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

QHash<QString, WindowFactory> &factories()
{
    static QHash<QString, WindowFactory> list;
    return list;
}

} // namespace

int showModal(QWidget *window)
{
    if (!window)
        return 0;
    QPointer<QWidget> guard(window);
    QPointer<QWidget> opener = keyboardOwner(window);
    auto showing = std::make_shared<bool>(true);
    if (testhooks::active())
        QTimer::singleShot(0, [guard, showing] { drive(guard, showing); });
    int result = 0;
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        result = dialog->exec();
    } else {
        QEventLoop loop;
        HideWatcher watcher(&loop);
        window->installEventFilter(&watcher);
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        if (window->isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard)
            guard->removeEventFilter(&watcher);
    }
    *showing = false;
    giveKeyboardBack(opener, window);
    return result;
}

QWidget *keyboardOwner(QWidget *modal)
{
    if (QWidget *w = QApplication::activeWindow())
        return w;
    QWidget *parent = modal ? modal->parentWidget() : nullptr;
    return parent ? parent->window() : nullptr;
}

void giveKeyboardBack(QWidget *owner, QWidget *modal)
{
    if (owner && owner != modal && owner->isVisible())
        owner->activateWindow();
}

void registerWindow(QWidget *window)
{
    if (window)
        registry().insert(window->objectName(), window);
}

void unregisterWindow(QWidget *window)
{
    if (!window)
        return;
    auto it = registry().find(window->objectName());
    if (it != registry().end() && it.value() == window)
        registry().erase(it);
}

void registerWindowFactory(const QString &objectName, WindowFactory factory)
{
    if (factory)
        factories().insert(objectName, std::move(factory));
    else
        factories().remove(objectName);
}

bool hasWindowFactory(const QString &objectName)
{
    return factories().contains(objectName);
}

void showWindowModal(const QString &objectName, QWidget *opener)
{
    const auto it = factories().constFind(objectName);
    if (it == factories().constEnd()) {
        XMsgBox(QStringLiteral("Jendela %1 belum tersedia pada program ini.").arg(objectName), 48, QStringLiteral("RAVO"));
        return;
    }
    // A factory that gives no window has told the user why.
    QWidget *window = it.value()(opener);
    if (!window)
        return;
    QPointer<QWidget> guard(window);
    showModal(window);
    delete guard.data();
}

QWidget *findWindow(const QString &objectName)
{
    auto it = registry().find(objectName);
    if (it == registry().end())
        return nullptr;
    if (!it.value()) {
        registry().erase(it);
        return nullptr;
    }
    return it.value();
}

} // namespace ravo
