#include "app/shell/designer.h"

#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QEvent>
#include <QWidget>

namespace ravo::ui {

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

Label::Label(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setWordWrap(true);
    // A label draws its access key only while it has a buddy; it is its own,
    // and hands the focus on itself (event below).
    if (caption.contains(QLatin1Char('&')))
        setBuddy(this);
}

bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
            if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) &&
                next->window() == window()) {
                next->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        }
        return true;
    }
    return QLabel::event(event);
}

Label *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width, int height)
{
    return place(new Label(caption, parent), name, left, top, width, height);
}

QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height)
{
    auto *box = place(new TextBox(parent), name, left, top, width, height);
    box->setText(text);
    box->setCursorPosition(0);
    return box;
}

QComboBox *pickCombo(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *combo = place(new QComboBox(parent), name, left, top, width, height);
    combo->setEditable(false);
    combo->setCurrentIndex(-1);
    // A long list (the districts of a province) opens as a list of
    // kComboRows rows with a scroll bar, not as tall as the screen.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    combo->setMaxVisibleItems(kComboRows);
    onKeyPress(combo, TolakKetik);
    useFocusColours(combo, true);
    return combo;
}

} // namespace ravo::ui
