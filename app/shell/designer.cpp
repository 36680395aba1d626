#include "app/shell/designer.h"

#include "app/shell/textbox.h"
#include "app/shell/validasi.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

namespace {

// The list of a pick-only combo opens as wide as its longest item, within
// the screen: the list of kComboRows rows (combobox-popup: 0) would keep the
// box's width and cut long names in the middle.
class PickCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget *popup = view()->window();
        if (popup == window() || !popup->isVisible())
            return;
        int wanted = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + (popup->width() - view()->width());
        if (count() > maxVisibleItems())
            wanted += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
        if (wanted <= popup->width())
            return;
        QRect shown = popup->geometry();
        const QRect screenArea = (screen() ? screen() : popup->screen())->availableGeometry();
        shown.setWidth(std::min(wanted, screenArea.width()));
        if (shown.right() > screenArea.right())
            shown.moveRight(screenArea.right());
        if (shown.left() < screenArea.left())
            shown.moveLeft(screenArea.left());
        popup->setGeometry(shown);
    }
};

} // namespace

QComboBox *pickCombo(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *combo = place(new PickCombo(parent), name, left, top, width, height);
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
