/*
 * Builds a toolbar whose buttons are addressed by a 1-based position, counting separators, and by
 * an optional key, with actions_ holding the actions in the order they were added. While the bar
 * has the keyboard focus, the arrow keys move a mark over the clickable buttons and Space or Enter
 * clicks the marked one. A FocusMarker child, transparent to the mouse, covers the bar and paints
 * the mark's frame. The bar filters each button's events to hide tool tips, click on access keys
 * and repaint the mark when a button moves. Clicks reach listeners through ButtonClick, carrying
 * the key and the position.
 */
#include "app/shell/toolbar.h"

#include "app/shell/focusframe.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QToolButton>

namespace ravo {

namespace {
// Dynamic property names: the key and the tool tip as given are kept on the action, and the no-tip
// flag on the button widget that the event filter sees.
constexpr char kKeyProperty[] = "ravoKey";
constexpr char kToolTipProperty[] = "ravoToolTip";
constexpr char kNoToolTipProperty[] = "ravoNoToolTip";

// Frames the button the keyboard is on while the toolbar has the focus. It
// lies over the buttons and lets the mouse through.
class FocusMarker : public QWidget {
public:
    explicit FocusMarker(Toolbar *bar) : QWidget(bar), bar_(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The frame shows only while the bar itself holds the focus; focusInEvent and
        // focusOutEvent repaint the marker so that it appears and vanishes.
        if (!bar_->hasFocus())
            return;
        QToolButton *button = bar_->buttonWidget(bar_->currentButton());
        if (!button || !button->isVisible())
            return;
        QPainter p(this);
        paintFocusFrame(p, button->geometry());
    }

private:
    Toolbar *bar_;
};

} // namespace

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::TabFocus);
    marker_ = new FocusMarker(this);
}

int Toolbar::addButton(const QString &key, const QString &caption, const QString &toolTip, const QIcon &icon)
{
    QAction *action = addAction(icon, caption);
    // Set apart from the caption, the button's text keeps its access key:
    // underlined, and Alt with the letter clicks it.
    if (caption.contains(QLatin1Char('&')))
        action->setIconText(caption);
    action->setProperty(kKeyProperty, key);
    action->setToolTip(toolTip);
    // QAction::toolTip falls back to the caption when no tip was set, so the tip as given is kept
    // apart for buttonToolTip, where an empty tip stays empty.
    action->setProperty(kToolTipProperty, toolTip);
    actions_.push_back(action);
    // Read after the action is added, so the first button is 1; the lambda keeps this position,
    // while the key is read from the action at each click.
    const int position = count();
    if (QWidget *w = widgetForAction(action)) {
        w->setObjectName(key.isEmpty() ? QStringLiteral("button(%1)").arg(position) : key);
        // An action without a tip shows its caption as one; the design's shows none.
        if (toolTip.isEmpty())
            w->setProperty(kNoToolTipProperty, true);
        w->installEventFilter(this);
    }
    // Raised after every add so that buttons added later never cover the marker.
    marker_->raise();
    if (caption.isEmpty() && !icon.isNull())
        if (auto *b = buttonWidget(position))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(action, &QAction::triggered, this, [this, action, position] {
        emit ButtonClick(action->property(kKeyProperty).toString(), position);
    });
    return position;
}

int Toolbar::addSeparatorButton()
{
    actions_.push_back(addSeparator());
    return count();
}

QAction *Toolbar::button(int position) const
{
    // Positions run from 1; 0 and anything past the end give null, so the 0 that nextClickable and
    // position return for none is harmless here.
    if (position < 1 || position > count())
        return nullptr;
    return actions_[static_cast<std::size_t>(position - 1)];
}

QToolButton *Toolbar::buttonWidget(int position) const
{
    QAction *action = button(position);
    return action ? qobject_cast<QToolButton *>(widgetForAction(action)) : nullptr;
}

QString Toolbar::buttonToolTip(int position) const
{
    QAction *action = button(position);
    return action ? action->property(kToolTipProperty).toString() : QString();
}

bool Toolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the event, so Qt shows no tip at all.
    if (event->type() == QEvent::ToolTip && watched->property(kNoToolTipProperty).toBool())
        return true;
    // The access key clicks at once, as a click of the mouse does; a letter
    // that two controls share only moves the focus, as everywhere.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        for (int p = 1; p <= count(); ++p) {
            if (widgetForAction(button(p)) == watched) {
                // The shortcut is consumed either way; a disabled or hidden button's access key
                // does nothing.
                if (clickable(p))
                    button(p)->trigger();
                return true;
            }
        }
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        marker_->update();
    return QToolBar::eventFilter(watched, event);
}

bool Toolbar::clickable(int position) const
{
    QAction *action = button(position);
    return action && !action->isSeparator() && action->isEnabled() && action->isVisible();
}

int Toolbar::nextClickable(int position, int step) const
{
    // The search starts one step away, so position itself is never returned; 0 when nothing
    // clickable lies in that direction.
    for (int p = position + step; p >= 1 && p <= count(); p += step)
        if (clickable(p))
            return p;
    return 0;
}

int Toolbar::currentButton() const
{
    // For instance, with current_ 3 disabled and button 5 clickable, the mark moves to 5.
    if (clickable(current_))
        return current_;
    // The marked button was disabled meanwhile: the next one that works.
    if (const int after = nextClickable(current_, 1))
        return after;
    // With no clickable button after it, the nearest one before it is used. With current_ 0 the
    // search starts past the end and finds the last clickable button, and it gives 0 when none
    // exists.
    return nextClickable(current_ > 0 ? current_ : count() + 1, -1);
}

void Toolbar::setCurrent(int position)
{
    current_ = position;
    marker_->update();
}

void Toolbar::keyPressEvent(QKeyEvent *event)
{
    const int at = currentButton();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up ? -1 : 1;
        // At either end the mark stays.
        const int p = nextClickable(at, step);
        setCurrent(p ? p : at);
        event->accept();
        return;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // With at 0 there is no clickable button, yet the key is still accepted so it goes no
        // further; auto-repeat is ignored so that holding the key down clicks only once.
        if (!event->isAutoRepeat() && at != 0) {
            // Fixes the mark on the fallback that currentButton chose, so it stays there after the
            // click.
            setCurrent(at);
            button(at)->trigger();
        }
        return;
    default:
        QToolBar::keyPressEvent(event);
    }
}

void Toolbar::focusInEvent(QFocusEvent *event)
{
    // Each visit starts on the first button that can be clicked.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        current_ = nextClickable(0, 1);
    marker_->update();
    QToolBar::focusInEvent(event);
}

void Toolbar::focusOutEvent(QFocusEvent *event)
{
    marker_->update();
    QToolBar::focusOutEvent(event);
}

void Toolbar::resizeEvent(QResizeEvent *event)
{
    QToolBar::resizeEvent(event);
    // Covers the whole bar, so a button's geometry, in the bar's coordinates, can be painted as it
    // is.
    marker_->setGeometry(rect());
    marker_->raise();
}

QString Toolbar::key(int position) const
{
    QAction *action = button(position);
    return action ? action->property(kKeyProperty).toString() : QString();
}

int Toolbar::position(const QString &key) const
{
    for (int p = 1; p <= count(); ++p)
        if (!button(p)->isSeparator() && this->key(p) == key)
            return p;
    return 0;
}

void Toolbar::setButtonEnabled(int position, bool enabled)
{
    if (QAction *action = button(position))
        action->setEnabled(enabled);
}

bool Toolbar::buttonEnabled(int position) const
{
    QAction *action = button(position);
    return action && action->isEnabled();
}

} // namespace ravo
