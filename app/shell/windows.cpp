#include "app/shell/windows.h"

#include "app/shell/msgbox.h"
#include "app/shell/testhooks.h"
#include "app/shell/xwindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

// The windows shown modally, the latest last.
std::vector<QPointer<QWidget>> &modalStack()
{
    static std::vector<QPointer<QWidget>> stack;
    return stack;
}

class ModalEntry {
public:
    explicit ModalEntry(QWidget *window) : window_(window) { modalStack().push_back(window); }
    ~ModalEntry()
    {
        auto &stack = modalStack();
        stack.erase(std::remove_if(stack.begin(), stack.end(), [this](const QPointer<QWidget> &w) {
                        return !w || w == window_;
                    }),
                    stack.end());
    }
    ModalEntry(const ModalEntry &) = delete;
    ModalEntry &operator=(const ModalEntry &) = delete;

private:
    QPointer<QWidget> window_;
};

// The decoration around a window: what the window manager added the last
// time one was seen, for a window whose own frame is not known yet.
QMargins &lastFrame()
{
    static QMargins margins;
    return margins;
}

QMargins frameOf(QWidget *window)
{
    // Asked of the window system, once the window is mapped: the widget's
    // own geometry may still be the one from before the window manager
    // framed it. On X the window manager's own word counts; the toolkit,
    // asked before the window manager framed the window, makes up a frame
    // from the bare window's early sizes (no title bar, even negative sides)
    // and may keep that answer after.
    QWindow *handle = window->windowHandle();
    if (!window->isVisible() || !handle || !handle->isExposed())
        return {};
    const QMargins m = frameExtents(window).value_or(handle->frameMargins());
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return {};
    if (!m.isNull())
        lastFrame() = m;
    return m;
}

// A frame's top-left corner moved so that the frame lies on the screen of
// `near`, its title bar first.
QPoint onScreen(QPoint topLeft, QSize size, QWidget *near)
{
    if (QScreen *screen = near->screen()) {
        const QRect room = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    return topLeft;
}

// The top-left corner of a frame of the given size centred over the asker's
// frame, kept on the asker's screen.
QPoint centredFrame(QSize size, QWidget *asker)
{
    // Asked of the X server: the toolkit's copy of where the asker stands
    // lags behind a move until its event comes in, and the frame the toolkit
    // keeps for a window without decoration may have been read while the
    // window manager was still building it (one pixel square). An asker not
    // yet on screen stands where the toolkit asked for it.
    const QRect around = frameOnScreen(asker).value_or(asker->geometry());
    return onScreen(around.center() - QPoint(size.width() / 2, size.height() / 2), size, asker);
}

// Sets the window's own geometry (where move() puts a window's frame depends
// on whether the frame is known yet) so that its frame, of the given
// margins, is centred over the asker; returns the frame's top-left corner.
QPoint placeFrame(QWidget *window, QSize size, QWidget *asker, QMargins frame)
{
    const QPoint topLeft = centredFrame(size.grownBy(frame), asker);
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size));
    return topLeft;
}

// Centres a window once more, once the window manager has framed it, when
// its frame turns out other than assumed or the asker stands elsewhere than
// it did (a window shown just before the box and not yet placed by the
// window manager); once only, so that a window the user moves stays put.
class Recentre : public QObject {
public:
    Recentre(QWidget *window, QWidget *asker, QMargins assumed, QPoint placed)
        : QObject(window), asker_(asker), size_(window->size()), assumed_(assumed), placed_(placed)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                   event->type() == QEvent::Paint) {
            // The first paint comes once the window manager has framed the
            // window; a frame kept where it was asked sends no move.
            const QMargins real = frameOf(window);
            if (!real.isNull()) {
                window->removeEventFilter(this);
                deleteLater();
                // The size the window was placed with: the toolkit may
                // meanwhile have heard of an early one from the X server.
                if (asker_ && asker_->isVisible() &&
                    (real != assumed_ || centredFrame(size_.grownBy(real), asker_) != placed_))
                    placeFrame(window, size_, asker_, real);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> asker_;
    QSize size_;
    QMargins assumed_;
    QPoint placed_;
};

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
    ModalEntry entry(window);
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

QWidget *askingWindow()
{
    const auto &stack = modalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->isVisible())
            return (*it)->window();
    // Without a window manager a hidden window may still count as active.
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow(), QApplication::focusWidget()})
        if (w && w->window()->isVisible())
            return w->window();
    return nullptr;
}

void centreOver(QWidget *window, QWidget *asker)
{
    if (!window || !asker || !asker->isVisible())
        return;
    asker = asker->window();
    // Any decorated window on screen shows the frame the window manager adds.
    if (lastFrame().isNull())
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!(w->windowFlags() & Qt::FramelessWindowHint) && !frameOf(w).isNull())
                break;
    const bool decorated = !(window->windowFlags() & Qt::FramelessWindowHint);
    const QMargins assumed = decorated ? lastFrame() : QMargins();
    const QPoint placed = placeFrame(window, window->size(), asker, assumed);
    if (decorated)
        window->installEventFilter(new Recentre(window, asker, assumed, placed));
}

void cascadeOver(QWidget *window, QWidget *opener)
{
    if (!window || !opener || !opener->isVisible())
        return;
    constexpr int kStep = 48;
    const QRect inner = opener->window()->geometry();
    const QPoint topLeft = onScreen(inner.topLeft() + QPoint(kStep, kStep), window->size(), opener);
    // A window without decoration: its frame is the window itself.
    window->setGeometry(QRect(topLeft, window->size()));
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
