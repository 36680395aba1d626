#pragma once
// A toolbar as the design's: buttons addressed by position from 1, the
// separators counted, each with a key, a caption, a tooltip and an icon; a
// click reports the button's key and position.
//
// For the keyboard the toolbar is one Tab stop: the arrow keys move between
// its buttons, Space or Enter clicks the marked one, and a caption's access
// key (Alt+letter) clicks its button as the mouse does.

#include <QIcon>
#include <QString>
#include <QToolBar>

#include <vector>

class QAction;
class QFocusEvent;
class QKeyEvent;
class QResizeEvent;
class QToolButton;

namespace ravo {

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // Appends a button; returns its position. Its widget's objectName is the
    // key, or "button(position)" when it has none.
    int addButton(const QString &key, const QString &caption = QString(), const QString &toolTip = QString(),
                  const QIcon &icon = QIcon());
    int addSeparatorButton();

    int count() const { return static_cast<int>(actions_.size()); }
    // The button at a position; null outside 1..count().
    QAction *button(int position) const;
    QToolButton *buttonWidget(int position) const;
    QString key(int position) const;
    // The tooltip the button was given; empty for none (the button then shows
    // no tip, not its caption).
    QString buttonToolTip(int position) const;
    // The position of the button with that key; 0 when none.
    int position(const QString &key) const;

    void setButtonEnabled(int position, bool enabled);
    bool buttonEnabled(int position) const;

    // The button the keyboard is on; 0 when none can be clicked.
    int currentButton() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

signals:
    void ButtonClick(const QString &key, int position);

private:
    bool clickable(int position) const;
    // The next clickable button from position in direction step; 0 for none.
    int nextClickable(int position, int step) const;
    void setCurrent(int position);

    std::vector<QAction *> actions_;
    int current_ = 0;
    QWidget *marker_ = nullptr;
};

} // namespace ravo
