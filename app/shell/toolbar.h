#pragma once
// A toolbar as the design's: buttons addressed by position from 1, the
// separators counted, each with a key, a caption, a tooltip and an icon; a
// click reports the button's key and position.

#include <QIcon>
#include <QString>
#include <QToolBar>

#include <vector>

class QAction;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ButtonClick(const QString &key, int position);

private:
    std::vector<QAction *> actions_;
};

} // namespace ravo
