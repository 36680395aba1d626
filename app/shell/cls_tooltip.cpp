/*
 * Shows a hand-drawn tooltip, either a framed rectangle or a rounded balloon with a stem, after a
 * delay once the pointer enters one watched widget, and hides it after a further delay or when
 * that widget is left, pressed, typed into, scrolled or hidden. ToolTipWindow holds the tool,
 * text, title, icon, colours and delays. Its event filter on the tool drives two single-shot
 * timers; popup sizes and places the window, and paintEvent draws it. cls_ToolTip keeps the same
 * settings by itself and builds a fresh ToolTipWindow in Create, handing them over. Its setters
 * also change a live window, and Destroy deletes it, so no tip appears before Create.
 */
#include "app/shell/cls_tooltip.h"

#include "platform/gdi/color.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace ravo {

namespace {

// The system's default times, from the double-click time as the tooltips of
// the design's platform derive them.
constexpr int DefaultInitial = 500;
// With the 500 ms initial delay, the auto-pop time is 5000 ms and the reshow time 100 ms.
constexpr int DefaultAutoPop = 10 * DefaultInitial;
constexpr int DefaultReshow = DefaultInitial / 5;

// Sizes in pixels: the plain tip pads by Margin plus one pixel on each side across, while the
// balloon pads by BalloonMargin and keeps StemHeight above its body for the stem.
constexpr int Margin = 4;
constexpr int BalloonMargin = 10;
constexpr int StemHeight = 12;
constexpr int StemWidth = 14;
constexpr int IconSize = 16;
constexpr int TitleGap = 6;

// Any value other than info or warning gives the critical picture; callers pass only icons that
// knownIcon accepts.
QStyle::StandardPixmap iconPixmap(int icon)
{
    switch (icon) {
    case ToolTipWindow::IconInfo: return QStyle::SP_MessageBoxInformation;
    case ToolTipWindow::IconWarning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxCritical;
    }
}

// An icon outside IconInfo..IconError draws no picture and, when the title is empty, no title row.
bool knownIcon(int icon)
{
    return icon >= ToolTipWindow::IconInfo && icon <= ToolTipWindow::IconError;
}

// Stored texts break lines with CR LF; the tip shows each as one break.
QString displayText(const QString &text)
{
    // The CR LF pairs go first; replacing lone CRs first would turn each pair into two breaks.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

// The window takes no activation and no mouse input, so the pointer keeps reaching the tool
// beneath it and its Leave still arrives. The balloon's translucent background lets the corners
// outside the rounded shape show through.
ToolTipWindow::ToolTipWindow(std::uint32_t style)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      style_(style),
      reshow_(DefaultReshow), autoPop_(DefaultAutoPop), initial_(DefaultInitial)
{
    setObjectName(QStringLiteral("cls_ToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (isBalloon())
        setAttribute(Qt::WA_TranslucentBackground);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    initialTimer_.setSingleShot(true);
    autoPopTimer_.setSingleShot(true);
    connect(&initialTimer_, &QTimer::timeout, this, &ToolTipWindow::popup);
    // A tip that timed out stays away until the pointer leaves: with waitForLeave_ set, Enter
    // starts no timer.
    connect(&autoPopTimer_, &QTimer::timeout, this, [this] {
        pop();
        waitForLeave_ = true;
    });
}

ToolTipWindow::~ToolTipWindow()
{
    detachTool();
}

// A pending popup for the old tool is cancelled; a tip already showing stays until pop.
void ToolTipWindow::detachTool()
{
    if (tool_)
        tool_->removeEventFilter(this);
    tool_ = nullptr;
    initialTimer_.stop();
    waitForLeave_ = false;
}

// There is one tool at a time, and adding replaces it. Without Subclass the tool is not watched,
// so the tip never shows by itself. A null tool leaves none and returns false.
bool ToolTipWindow::addTool(std::uint32_t flags, QWidget *tool, const QString &text)
{
    detachTool();
    if (!tool)
        return false;
    tool_ = tool;
    toolFlags_ = flags;
    text_ = text;
    if (flags & Subclass)
        tool->installEventFilter(this);
    return true;
}

// Only the current tool's text changes; a showing tip is resized to the new text.
void ToolTipWindow::updateTipText(QWidget *tool, const QString &text)
{
    if (!tool_ || tool != tool_)
        return;
    text_ = text;
    if (isVisible()) {
        resize(sizeHint());
        update();
    }
}

void ToolTipWindow::setTitle(int icon, const QString &title)
{
    icon_ = icon;
    title_ = title;
    update();
}

void ToolTipWindow::setTipTextColor(std::uint32_t bgr)
{
    // The value keeps its low 24 bits as BGR and is turned into a Qt colour by gdi::toQRgb when
    // painting.
    textColor_ = bgr & 0xFFFFFFu;
    update();
}

void ToolTipWindow::setTipBkColor(std::uint32_t bgr)
{
    backColor_ = bgr & 0xFFFFFFu;
    update();
}

void ToolTipWindow::setDelayTime(int code, int milliseconds)
{
    switch (code) {
    // A negative time restores the default; an unknown code is ignored.
    case Reshow: reshow_ = milliseconds < 0 ? DefaultReshow : milliseconds; break;
    case AutoPop: autoPop_ = milliseconds < 0 ? DefaultAutoPop : milliseconds; break;
    case Initial: initial_ = milliseconds < 0 ? DefaultInitial : milliseconds; break;
    default: break;
    }
}

int ToolTipWindow::delayTime(int code) const
{
    switch (code) {
    case Reshow: return reshow_;
    case AutoPop: return autoPop_;
    case Initial: return initial_;
    default: return 0;
    }
}

// The filter always returns false, so the tool still gets every event it only watches.
bool ToolTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tool_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (!isVisible() && !waitForLeave_)
            initialTimer_.start(std::max(0, initial_));
        break;
    case QEvent::Leave:
        waitForLeave_ = false;
        initialTimer_.stop();
        pop();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        initialTimer_.stop();
        pop();
        waitForLeave_ = true;
        break;
    case QEvent::Hide:
        initialTimer_.stop();
        pop();
        waitForLeave_ = false;
        break;
    default:
        break;
    }
    return false;
}

// The text's block size is taken with its breaks; a title row adds its height plus TitleGap. For
// example, text 120x32 with an 80-wide title, 16-high bold font and an icon gives tw = 80+16+4 =
// 100 and th = 16, so the content is 120 by 32+16+6 = 54.
QSize ToolTipWindow::contentSize() const
{
    const QFontMetrics fm(font());
    QSize text = fm.size(0, displayText(text_));
    int w = text.width();
    int h = text.height();
    if (!title_.isEmpty() || knownIcon(icon_)) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bfm(bold);
        int tw = bfm.horizontalAdvance(title_);
        int th = bfm.height();
        if (knownIcon(icon_)) {
            tw += IconSize + (title_.isEmpty() ? 0 : Margin);
            th = std::max(th, IconSize);
        }
        w = std::max(w, tw);
        h += th + TitleGap;
    }
    return {w, h};
}

QSize ToolTipWindow::sizeHint() const
{
    const QSize c = contentSize();
    if (isBalloon())
        return {c.width() + 2 * BalloonMargin, c.height() + 2 * BalloonMargin + StemHeight};
    return {c.width() + 2 * Margin + 2, c.height() + 2 * Margin};
}

QRect ToolTipWindow::bodyRect() const
{
    // The balloon's body starts below the stem; the last row and column are taken off so
    // drawRect's frame falls inside.
    if (isBalloon())
        return rect().adjusted(0, StemHeight, -1, -1);
    return rect().adjusted(0, 0, -1, -1);
}

void ToolTipWindow::popup()
{
    autoPopTimer_.stop();
    resize(sizeHint());
    // A centred tip hangs from the tool's bottom centre. Otherwise it follows the cursor, with the
    // plain tip 20 px lower.
    const bool centred = (toolFlags_ & CenterTip) && tool_;
    QPoint anchor;
    if (centred)
        anchor = tool_->mapToGlobal(QPoint(tool_->width() / 2, tool_->height()));
    else
        anchor = QCursor::pos() + QPoint(0, isBalloon() ? 0 : 20);
    QPoint topLeft;
    if (centred || !isBalloon())
        topLeft = QPoint(centred ? anchor.x() - width() / 2 : anchor.x(), anchor.y());
    else
        topLeft = anchor - QPoint(BalloonMargin + StemWidth / 2, 0);
    if (QScreen *screen = QGuiApplication::screenAt(anchor)) {
        const QRect area = screen->availableGeometry();
        // The tip is clamped to the available area of the screen under the anchor; std::max pins a
        // tip wider than that area to its left edge.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(topLeft);
    show();
    // An auto-pop time of 0 keeps the tip up until some event hides it.
    if (autoPop_ > 0)
        autoPopTimer_.start(autoPop_);
}

void ToolTipWindow::pop()
{
    autoPopTimer_.stop();
    hide();
}

void ToolTipWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor back = backColor_ ? QColor::fromRgb(gdi::toQRgb(*backColor_))
                                   : palette().color(QPalette::ToolTipBase);
    const QColor fore = textColor_ ? QColor::fromRgb(gdi::toQRgb(*textColor_))
                                   : palette().color(QPalette::ToolTipText);
    const QColor frame(118, 118, 118);
    const QRect body = bodyRect();
    if (isBalloon()) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(body).adjusted(0.5, 0.5, 0, 0), 8, 8);
        // The stem stands where popup's anchor put it: in the middle for a centred tip, else at
        // BalloonMargin. It is united with the body so that one outline is drawn, with no line
        // across the stem's base.
        const qreal stemX = (toolFlags_ & CenterTip) ? width() / 2.0 - StemWidth / 2.0
                                                     : BalloonMargin;
        QPainterPath stem;
        stem.moveTo(stemX, body.top() + 1);
        stem.lineTo(stemX + StemWidth / 2.0, 0.5);
        stem.lineTo(stemX + StemWidth, body.top() + 1);
        stem.closeSubpath();
        path = path.united(stem);
        p.setPen(frame);
        p.setBrush(back);
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.fillRect(body, back);
        p.setPen(frame);
        p.drawRect(body);
    }

    const int margin = isBalloon() ? BalloonMargin : Margin;
    // The plain tip's extra pixel matches the +2 in sizeHint.
    int x = body.left() + margin + (isBalloon() ? 0 : 1);
    int y = body.top() + margin;
    if (!title_.isEmpty() || knownIcon(icon_)) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bfm(bold);
        const int rowHeight = std::max(bfm.height(), knownIcon(icon_) ? IconSize : 0);
        int tx = x;
        if (knownIcon(icon_)) {
            const QIcon icon = style()->standardIcon(iconPixmap(icon_));
            icon.paint(&p, QRect(tx, y + (rowHeight - IconSize) / 2, IconSize, IconSize));
            tx += IconSize + Margin;
        }
        p.setFont(bold);
        p.setPen(fore);
        p.drawText(QRect(tx, y, body.right() - tx, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   title_);
        y += rowHeight + TitleGap;
    }
    p.setFont(font());
    p.setPen(fore);
    p.drawText(QRect(x, y, body.right() - x, body.bottom() - y), Qt::AlignLeft | Qt::AlignTop,
               displayText(text_));
}

cls_ToolTip::cls_ToolTip() = default;

cls_ToolTip::~cls_ToolTip()
{
    Destroy();
}

bool cls_ToolTip::Create(QWidget *tool)
{
    // Destroy runs first, so at most one window exists. The tool is stored even when null, and
    // then no window is made.
    Destroy();
    tool_ = tool;
    if (!tool)
        return false;
    const std::uint32_t style = ToolTipWindow::AlwaysTip | ToolTipWindow::NoPrefix
                                | (style_ == 1 ? ToolTipWindow::Balloon : 0);
    auto *window = new ToolTipWindow(style);
    window_ = window;
    const std::uint32_t flags = ToolTipWindow::IdIsWindow | ToolTipWindow::Subclass
                                | (centered_ ? ToolTipWindow::CenterTip : 0);
    window->addTool(flags, tool, tipText_);
    // Here either a title or a nonzero icon is enough to set the title row.
    if (!title_.isEmpty() || icon_ != 0)
        window->setTitle(icon_, title_);
    // Black is never applied here: 0 stands for the system's colour.
    if (foreColor_ != 0)
        window->setTipTextColor(foreColor_);
    if (backColor_ != 0)
        window->setTipBkColor(backColor_);
    // These two delays are always passed on, so a negative stored value gives the window's
    // defaults.
    window->setDelayTime(ToolTipWindow::AutoPop, visibleTime_);
    window->setDelayTime(ToolTipWindow::Initial, delayTime_);
    return true;
}

void cls_ToolTip::setIcon(int icon)
{
    icon_ = icon;
    // A live window takes the change only when both a title and a nonzero icon are set; otherwise
    // the value waits for the next Create.
    if (window_ && !title_.isEmpty() && icon_ != 0)
        window_->setTitle(icon_, title_);
}

void cls_ToolTip::setTitle(const QString &title)
{
    title_ = title;
    if (window_ && !title_.isEmpty() && icon_ != 0)
        window_->setTitle(icon_, title_);
}

void cls_ToolTip::setForeColor(std::uint32_t bgr)
{
    foreColor_ = bgr;
    // Unlike Create, this passes a 0 on to the window as a colour.
    if (window_)
        window_->setTipTextColor(bgr);
}

void cls_ToolTip::setBackColor(std::uint32_t bgr)
{
    backColor_ = bgr;
    if (window_)
        window_->setTipBkColor(bgr);
}

void cls_ToolTip::setTipText(const QString &text)
{
    tipText_ = text;
    if (window_)
        window_->updateTipText(tool_, text);
}

// The window is gone afterwards, so later settings are only kept for the
// next Create.
void cls_ToolTip::Destroy()
{
    // The window has no parent, so it is deleted here; if it is already gone, the pointer is null
    // and nothing is deleted.
    delete window_.data();
    window_ = nullptr;
}

} // namespace ravo
