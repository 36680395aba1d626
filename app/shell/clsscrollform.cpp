#include "app/shell/clsscrollform.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ravo {

namespace {

constexpr int WheelDelta = 120;

int saturatedSum(int a, int b)
{
    const long long s = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(s, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void checkBar(int b)
{
    if (b != 0 && b != 1)
        throw std::out_of_range("Nomor bilah gulir harus 0 atau 1.");
}

QString barName(int b)
{
    return QStringLiteral("scrollBar(%1)").arg(b);
}

} // namespace

clsScrollForm::clsScrollForm(QObject *parent) : QObject(parent) {}

clsScrollForm::~clsScrollForm()
{
    release();
}

QScrollBar *clsScrollForm::bar(int b) const
{
    checkBar(b);
    return bars_[b];
}

int clsScrollForm::barOf(QObject *watched) const
{
    for (int b = 0; b < 2; ++b)
        if (bars_[b] && watched == bars_[b])
            return b;
    return -1;
}

bool clsScrollForm::Visible(int b) const
{
    checkBar(b);
    return visible_[b];
}

void clsScrollForm::setVisible(int b, bool visible)
{
    checkBar(b);
    visible_[b] = visible;
    showBar(b, visible);
}

void clsScrollForm::setOrientation(int orientation)
{
    orientation_ = orientation;
    for (int b = 0; b < 2; ++b)
        showBar(b, orientation == 2 || orientation == b);
}

void clsScrollForm::setStyle(int style)
{
    // The standard bars have only the regular look; there is no flat style
    // to give them.
    if (style != 0 && standardBars_)
        return;
    style_ = style;
}

int clsScrollForm::SmallChange(int b) const
{
    checkBar(b);
    return smallChange_[b];
}

void clsScrollForm::setSmallChange(int b, int step)
{
    checkBar(b);
    smallChange_[b] = step;
}

bool clsScrollForm::Enabled(int b) const
{
    checkBar(b);
    return enabled_[b];
}

void clsScrollForm::setEnabled(int b, bool enabled)
{
    checkBar(b);
    enabled_[b] = enabled;
    if (QScrollBar *sb = bar(b))
        sb->setEnabled(enabled);
}

// The bar widget is the store of range, page and position: it belongs to the
// window and outlives this object. Its maximum is the largest position,
// which is what Max reads, so positions stay within Min..Max.
int clsScrollForm::Min(int b) const
{
    QScrollBar *sb = bar(b);
    return sb ? sb->minimum() : 0;
}

void clsScrollForm::setMin(int b, int value)
{
    if (QScrollBar *sb = bar(b))
        sb->setRange(value, std::max(value, sb->maximum()));
}

int clsScrollForm::Max(int b) const
{
    QScrollBar *sb = bar(b);
    return sb ? sb->maximum() : 0;
}

void clsScrollForm::setMax(int b, int value)
{
    if (QScrollBar *sb = bar(b))
        sb->setRange(sb->minimum(), std::max(sb->minimum(), value));
    report(b, false);
}

int clsScrollForm::Value(int b) const
{
    QScrollBar *sb = bar(b);
    return sb ? sb->value() : 0;
}

void clsScrollForm::setValue(int b, int value)
{
    if (value == Value(b))
        return;
    if (QScrollBar *sb = bar(b))
        sb->setValue(value);
    report(b, false);
}

int clsScrollForm::LargeChange(int b) const
{
    QScrollBar *sb = bar(b);
    return sb ? sb->pageStep() : 0;
}

void clsScrollForm::setLargeChange(int b, int value)
{
    if (QScrollBar *sb = bar(b))
        sb->setPageStep(std::max(0, value));
}

void clsScrollForm::Create(QWidget *window)
{
    release();
    if (!window)
        throw std::invalid_argument("Tidak ada jendela untuk bilah gulir.");
    window_ = window;
    // Qt offers no flat scroll bars: the standard ones serve.
    standardBars_ = true;

    for (int b = 0; b < 2; ++b) {
        auto *sb = window->findChild<QScrollBar *>(barName(b), Qt::FindDirectChildrenOnly);
        if (!sb) {
            sb = new QScrollBar(b == Horizontal ? Qt::Horizontal : Qt::Vertical, window);
            sb->setObjectName(barName(b));
            sb->setRange(0, 0);
            // Bars of the frame take no focus and offer no menu of their own:
            // its "scroll here" would move the bar past this object.
            sb->setFocusPolicy(Qt::NoFocus);
            sb->setContextMenuPolicy(Qt::PreventContextMenu);
            sb->hide();
        }
        bars_[b] = sb;
        sb->installEventFilter(this);
        connect(sb, &QAbstractSlider::actionTriggered, this,
                [this, b](int action) { onAction(b, action); });
    }
    // Bars left shown by an earlier object on this window have grown it already.
    grown_ = QSize(bars_[Vertical]->isHidden() ? 0 : bars_[Vertical]->sizeHint().width(),
                   bars_[Horizontal]->isHidden() ? 0 : bars_[Horizontal]->sizeHint().height());
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this] { release(); });
    layoutBars();

    wheelLines_ = QApplication::wheelScrollLines();
    if (wheelLines_ < 1)
        wheelLines_ = 3;
    wheelCarry_ = 0;
    attached_ = true;
}

void clsScrollForm::release()
{
    for (auto &sb : bars_) {
        if (sb) {
            sb->removeEventFilter(this);
            disconnect(sb, nullptr, this, nullptr);
        }
        sb = nullptr;
    }
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = nullptr;
    attached_ = false;
    grown_ = QSize();
    wheelCarry_ = 0;
}

QWidget *clsScrollForm::window() const
{
    return window_;
}

QSize clsScrollForm::clientSize() const
{
    return window_ ? window_->size() - grown_ : QSize();
}

void clsScrollForm::showBar(int b, bool show)
{
    if (QScrollBar *sb = bar(b)) {
        sb->setVisible(show);
        fitWindow();
    }
}

// The window grows or shrinks by the bars it shows, so its own controls keep
// the whole client area.
void clsScrollForm::fitWindow()
{
    if (!window_)
        return;
    const QSize wanted(
        bars_[Vertical] && !bars_[Vertical]->isHidden() ? bars_[Vertical]->sizeHint().width() : 0,
        bars_[Horizontal] && !bars_[Horizontal]->isHidden() ? bars_[Horizontal]->sizeHint().height()
                                                            : 0);
    if (wanted != grown_) {
        const QSize size = window_->size() - grown_ + wanted;
        const bool fixed = window_->minimumSize() == window_->maximumSize();
        grown_ = wanted;
        if (fixed)
            window_->setFixedSize(size);
        else
            window_->resize(size);
    }
    layoutBars();
}

void clsScrollForm::layoutBars()
{
    if (!window_)
        return;
    const QSize client = clientSize();
    if (QScrollBar *v = bars_[Vertical]) {
        v->setGeometry(client.width(), 0, v->sizeHint().width(), client.height());
        v->raise();
    }
    if (QScrollBar *h = bars_[Horizontal]) {
        h->setGeometry(0, client.height(), client.width(), h->sizeHint().height());
        h->raise();
    }
}

void clsScrollForm::report(int b, bool scrollFlag)
{
    // Without a window there is no position to report.
    if (!bar(b) || Value(b) == lastValue_[b])
        return;
    const QPointer<clsScrollForm> alive(this);
    int arg = b;
    if (scrollFlag)
        emit Scroll(arg);
    else
        emit Change(arg);
    if (alive)
        lastValue_[b] = Value(b);
}

void clsScrollForm::scrollMessage(int b, int code)
{
    switch (code) {
    case LineUp: {
        const int v = saturatedSum(Value(b), -SmallChange(b));
        setValue(b, v >= Min(b) ? v : Min(b));
        report(b, false);
        break;
    }
    case LineDown: {
        const int v = saturatedSum(Value(b), SmallChange(b));
        setValue(b, v <= Max(b) ? v : Max(b));
        report(b, false);
        break;
    }
    case PageUp:
        setValue(b, saturatedSum(Value(b), -LargeChange(b)));
        report(b, false);
        break;
    case PageDown:
        setValue(b, saturatedSum(Value(b), LargeChange(b)));
        report(b, false);
        break;
    case ThumbTrack:
        if (QScrollBar *sb = bar(b))
            setValue(b, sb->sliderPosition());
        report(b, true);
        break;
    case Top:
        setValue(b, Min(b));
        report(b, false);
        break;
    case Bottom:
        setValue(b, Max(b));
        report(b, false);
        break;
    case EndScroll:
        report(b, false);
        break;
    default: // the thumb let go where it was dragged to: the drag reported it
        break;
    }
}

// The bar has already moved its slider by its own rule; the move this object
// makes replaces it.
void clsScrollForm::onAction(int b, int action)
{
    QScrollBar *sb = bar(b);
    if (!sb)
        return;
    const int track = sb->sliderPosition();
    sb->setSliderPosition(sb->value());
    int code = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = LineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = PageDown; break;
    case QAbstractSlider::SliderToMinimum: code = Top; break;
    case QAbstractSlider::SliderToMaximum: code = Bottom; break;
    case QAbstractSlider::SliderMove: code = ThumbTrack; break;
    default: break;
    }
    if (code == ThumbTrack) {
        if (track == sb->value())
            return;
        sb->setSliderPosition(track);
    }
    if (code >= 0)
        scrollMessage(b, code);
}

bool clsScrollForm::wheel(int angleDeltaY)
{
    if (!attached_ || angleDeltaY == 0)
        return false;
    // A turn of less than a notch (touchpads send many) is kept until the
    // parts add up to a whole one.
    const int total = wheelCarry_ - angleDeltaY;
    const int lines = total / WheelDelta;
    wheelCarry_ = total - lines * WheelDelta;
    const long long raw = static_cast<long long>(lines) * SmallChange(Vertical) * wheelLines_;
    int amount = static_cast<int>(std::clamp<long long>(raw, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    int b = Vertical;
    const QPointer<clsScrollForm> alive(this);
    emit MouseWheel(b, amount);
    if (!alive || amount == 0)
        return false;
    setValue(Vertical, saturatedSum(Value(Vertical), amount));
    return true;
}

bool clsScrollForm::eventFilter(QObject *watched, QEvent *event)
{
    if (!attached_)
        return false;
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Resize:
            layoutBars();
            break;
        case QEvent::Wheel:
            if (wheel(static_cast<QWheelEvent *>(event)->angleDelta().y())) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    const int b = barOf(watched);
    if (b < 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *me = static_cast<QMouseEvent *>(event);
        int button = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 0;
        if (button) {
            int arg = b;
            emit ScrollClick(arg, button);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        scrollMessage(b, EndScroll);
        break;
    case QEvent::KeyPress: {
        // The keys of a scroll bar control: left and up a line back, right
        // and down a line on, Home and End to the ends.
        int code = -1;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left: case Qt::Key_Up: code = LineUp; break;
        case Qt::Key_Right: case Qt::Key_Down: code = LineDown; break;
        case Qt::Key_PageUp: code = PageUp; break;
        case Qt::Key_PageDown: code = PageDown; break;
        case Qt::Key_Home: code = Top; break;
        case Qt::Key_End: code = Bottom; break;
        default: break;
        }
        if (code < 0)
            return false;
        scrollMessage(b, code);
        return true;
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            scrollMessage(b, EndScroll);
        break;
    case QEvent::Wheel:
        // The wheel scrolls the window's page wherever the pointer is; the
        // bar must not scroll by its own rule.
        wheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        event->accept();
        return true;
    default:
        break;
    }
    return false;
}

} // namespace ravo
