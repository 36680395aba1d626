#pragma once
// Placing a window's controls as the design lists them: a name (with its
// index, "txt(3)"), a caption, and a rectangle in twips. A window's own code
// then holds only its behaviour.

#include "app/shell/focusframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QRadioButton>
#include <QString>

#include <type_traits>

namespace ravo::ui {

// A rectangle given in twips, in pixels.
QRect twipsRect(int left, int top, int width, int height);

template <class W>
W *place(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
    // The style's own focus look on these is too faint to find.
    if constexpr (std::is_base_of_v<QCheckBox, W> || std::is_base_of_v<QRadioButton, W>)
        showFocusFrame(widget);
    return widget;
}

// A label as the design's: its text wraps within its width, "&" marks the
// access key (shown underlined; "&&" is one ampersand) and Alt with that key
// moves the focus to the control that follows the label in the tab order.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

Label *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width, int height);

// A single-line text box holding text (a TextBox, textbox.h).
QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height);

// A combo box the user can only choose from: typing is swallowed, nothing is
// chosen at first, it turns light yellow and bold with the focus, and its list
// shows at most kComboRows rows at a time.
inline constexpr int kComboRows = 12;
QComboBox *pickCombo(QWidget *parent, const QString &name, int left, int top, int width, int height);

} // namespace ravo::ui
