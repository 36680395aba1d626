#include "app/shell/toolbar.h"

#include <QAction>
#include <QEvent>
#include <QToolButton>

namespace ravo {

namespace {
constexpr char kKeyProperty[] = "ravoKey";
constexpr char kToolTipProperty[] = "ravoToolTip";
constexpr char kNoToolTipProperty[] = "ravoNoToolTip";
} // namespace

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

int Toolbar::addButton(const QString &key, const QString &caption, const QString &toolTip, const QIcon &icon)
{
    QAction *action = addAction(icon, caption);
    action->setProperty(kKeyProperty, key);
    action->setToolTip(toolTip);
    action->setProperty(kToolTipProperty, toolTip);
    actions_.push_back(action);
    const int position = count();
    if (QWidget *w = widgetForAction(action)) {
        w->setObjectName(key.isEmpty() ? QStringLiteral("button(%1)").arg(position) : key);
        // An action without a tip shows its caption as one; the design's shows none.
        if (toolTip.isEmpty()) {
            w->setProperty(kNoToolTipProperty, true);
            w->installEventFilter(this);
        }
    }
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
    if (event->type() == QEvent::ToolTip && watched->property(kNoToolTipProperty).toBool())
        return true;
    return QToolBar::eventFilter(watched, event);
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
