#pragma once
// The complete window of a Glintel button: GlintelWidget plus the mouse,
// keyboard, focus, access-key and hover input of the control.

#include "button/glintel_widget.h"
#include "button/input.h"

#include <QKeySequence>
#include <QTimer>
#include <functional>

class QKeyEvent;

namespace glintel {

class GlintelButton : public GlintelWidget {
    Q_OBJECT
public:
    explicit GlintelButton(GlintelHost *host = nullptr, QWidget *parent = nullptr);
    ~GlintelButton() override;

    ButtonInput &input() { return input_; }
    bool overTimerActive() const { return overTimer_.isActive(); }

    // The pointer's screen position, QCursor::pos() unless a test supplies
    // its own (an empty function restores the real one).
    static void setPointerSource(std::function<QPoint()> source);
    static QPoint pointerPosition();

    // Alt with the caption's access key, grabbed as a shortcut of this window.
    const QKeySequence &accessKeySequence() const { return accessSequence_; }
    int accessKeyShortcutId() const { return shortcutId_; }

    // GlintelWindow
    void accessKeyChanged(QChar key) override;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isMouseOver() const;
    bool insideOutline(const QPoint &pos) const;

    ButtonInput input_;
    QTimer overTimer_;
    QKeySequence accessSequence_;
    int shortcutId_ = 0;
    // The button whose press may still end in a click.
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// The platform's codes for Qt's: the key code of a key (0 for a key that has
// none), the character code a typed text gives (-1 for none), the shift flags
// and the mouse button flags.
int16_t virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int16_t characterCode(const QString &text);
int16_t shiftFlags(Qt::KeyboardModifiers modifiers);
int16_t mouseButtonFlags(Qt::MouseButtons buttons);

} // namespace glintel
