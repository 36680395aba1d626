#pragma once
// Scroll bars for an ordinary window: a horizontal and a vertical bar along
// the window's right and bottom edges, outside the area the window's own
// controls are laid out in. Every move of a bar, by mouse, key, thumb drag or
// wheel, goes through this object, which reports new positions as events.
//
// A window attaches it with Create(window). The bars are children of the
// window named "scrollBar(0)" (horizontal) and "scrollBar(1)" (vertical); they
// start hidden, and showing one grows the window by the bar's thickness, so
// the window's client area (clientSize()) keeps its size. The window sets the
// range and page (LargeChange, then Max), shows the bars (Visible) and moves
// its content on Change and Scroll. Wheel turns that reach the window, or a
// bar, scroll the vertical bar; a window may also hand a wheel turn over with
// wheel(), for instance from a child that must not take it.

#include <QObject>
#include <QPointer>
#include <QSize>

class QScrollBar;
class QWheelEvent;
class QWidget;

namespace ravo {

class clsScrollForm : public QObject {
    Q_OBJECT
public:
    // Bar numbers.
    static constexpr int Horizontal = 0;
    static constexpr int Vertical = 1;

    explicit clsScrollForm(QObject *parent = nullptr);
    ~clsScrollForm() override;
    clsScrollForm(const clsScrollForm &) = delete;
    clsScrollForm &operator=(const clsScrollForm &) = delete;

    bool Visible(int bar) const;
    void setVisible(int bar, bool visible);
    // 0 horizontal only, 1 vertical only, 2 both.
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    int Style() const { return style_; }
    void setStyle(int style);
    int SmallChange(int bar) const;
    void setSmallChange(int bar, int step);
    bool Enabled(int bar) const;
    void setEnabled(int bar, bool enabled);
    int Min(int bar) const;
    void setMin(int bar, int value);
    // The largest position: the range's end less one page.
    int Max(int bar) const;
    void setMax(int bar, int value);
    int Value(int bar) const;
    void setValue(int bar, int value);
    // The page size; setting it keeps Max.
    int LargeChange(int bar) const;
    void setLargeChange(int bar, int value);
    bool CanBeFlat() const { return !standardBars_; }

    // Attaches the object to window, letting go of the window attached so
    // far. Throws std::invalid_argument for no window.
    void Create(QWidget *window);

    // Scrolls by one wheel message of angleDeltaY (120 a notch, positive
    // away from the user); returns true when the vertical bar moved.
    bool wheel(int angleDeltaY);

    // The attached window, or null; the size of its area inside the bars.
    QWidget *window() const;
    QSize clientSize() const;

signals:
    // Arguments go by reference: a handler may change them (MouseWheel's
    // amount decides how far the wheel scrolls; 0 scrolls nothing).
    void ScrollClick(int &bar, int &button);
    void Scroll(int &bar);
    void Change(int &bar);
    void MouseWheel(int &bar, int &amount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum ScrollCode {
        LineUp = 0, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll
    };
    void release();
    QScrollBar *bar(int b) const;
    int barOf(QObject *watched) const;
    void scrollMessage(int b, int code);
    void onAction(int b, int action);
    void report(int b, bool scrollFlag);
    void showBar(int b, bool show);
    void fitWindow();
    void layoutBars();

    QPointer<QWidget> window_;
    QPointer<QScrollBar> bars_[2];
    bool standardBars_ = false;
    int orientation_ = 2;
    int style_ = 0;
    int smallChange_[2] = {1, 1};
    bool visible_[2] = {false, false};
    bool enabled_[2] = {false, false};
    int wheelLines_ = 0;
    bool attached_ = false;
    int lastValue_[2] = {0, 0};
    // Part of a notch left over from earlier wheel messages.
    int wheelCarry_ = 0;
    // What the shown bars added to the window's size.
    QSize grown_;
    bool fitting_ = false;
};

} // namespace ravo
