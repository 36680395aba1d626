#pragma once
// A tooltip window of its own for one tool (a control or a window): a plain
// tip or a balloon with a title and a title icon, in its own colours and
// times, shown when the pointer rests on the tool. Unlike QToolTip, every
// tool has its own window and settings.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace ravo {

// The tooltip window. Its operations are the messages a tooltip window
// takes; what it was given can be read back.
class ToolTipWindow : public QWidget {
    Q_OBJECT
public:
    // Window style bits.
    static constexpr std::uint32_t AlwaysTip = 0x01; // shown while the tool's window is inactive
    static constexpr std::uint32_t NoPrefix = 0x02;  // "&" shown as it stands
    static constexpr std::uint32_t Balloon = 0x40;
    // Tool flags.
    static constexpr std::uint32_t IdIsWindow = 0x01;
    static constexpr std::uint32_t CenterTip = 0x02; // centred below the tool
    static constexpr std::uint32_t Subclass = 0x10;  // the tip watches the tool's mouse itself
    // Delay codes.
    static constexpr int Reshow = 1;
    static constexpr int AutoPop = 2; // how long the tip stays shown
    static constexpr int Initial = 3; // how long the pointer rests before it shows
    // Title icons: 0 none.
    static constexpr int IconInfo = 1, IconWarning = 2, IconError = 3;

    explicit ToolTipWindow(std::uint32_t style);
    ~ToolTipWindow() override;

    std::uint32_t windowStyle() const { return style_; }
    bool isBalloon() const { return (style_ & Balloon) != 0; }

    // One tool per window; adding another replaces it. Returns false for no tool.
    bool addTool(std::uint32_t flags, QWidget *tool, const QString &text);
    void updateTipText(QWidget *tool, const QString &text);
    void setTitle(int icon, const QString &title);
    void setTipTextColor(std::uint32_t bgr);
    void setTipBkColor(std::uint32_t bgr);
    // A negative time restores the default of the code.
    void setDelayTime(int code, int milliseconds);
    int delayTime(int code) const;

    QWidget *tool() const { return tool_; }
    std::uint32_t toolFlags() const { return toolFlags_; }
    QString tipText() const { return text_; }
    int titleIcon() const { return icon_; }
    QString title() const { return title_; }
    // Unset until given: the tip then uses the system's tooltip colours.
    std::optional<std::uint32_t> textColor() const { return textColor_; }
    std::optional<std::uint32_t> backColor() const { return backColor_; }

    // Shows the tip now at the pointer (or below the tool when centred), and
    // hides it.
    void popup();
    void pop();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect bodyRect() const;
    QSize contentSize() const;
    void detachTool();

    std::uint32_t style_;
    QPointer<QWidget> tool_;
    std::uint32_t toolFlags_ = 0;
    QString text_;
    int icon_ = 0;
    QString title_;
    std::optional<std::uint32_t> textColor_, backColor_;
    int reshow_, autoPop_, initial_;
    QTimer initialTimer_, autoPopTimer_;
    // Once the tip went away by itself or by a click, it shows again only
    // after the pointer left the tool.
    bool waitForLeave_ = false;
};

class cls_ToolTip {
public:
    cls_ToolTip();
    ~cls_ToolTip();
    cls_ToolTip(const cls_ToolTip &) = delete;
    cls_ToolTip &operator=(const cls_ToolTip &) = delete;

    // 1 a balloon, anything else a plain tip; takes effect at the next Create.
    int Style() const { return style_; }
    void setStyle(int style) { style_ = style; }
    bool Centered() const { return centered_; }
    void setCentered(bool centered) { centered_ = centered; }
    // Makes the tooltip window for tool, replacing an earlier one; true when
    // it was made.
    bool Create(QWidget *tool);
    int Icon() const { return icon_; }
    void setIcon(int icon);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t bgr);
    QString Title() const { return title_; }
    void setTitle(const QString &title);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    QString TipText() const { return tipText_; }
    void setTipText(const QString &text);
    void Destroy();
    int VisibleTime() const { return visibleTime_; }
    void setVisibleTime(int milliseconds) { visibleTime_ = milliseconds; }
    int DelayTime() const { return delayTime_; }
    void setDelayTime(int milliseconds) { delayTime_ = milliseconds; }

    // The tooltip window made by Create; null before it and after Destroy.
    ToolTipWindow *tipWindow() const { return window_; }

private:
    int style_ = 0;
    bool centered_ = false;
    int icon_ = 0;
    std::uint32_t foreColor_ = 0;
    QString title_;
    std::uint32_t backColor_ = 0;
    QString tipText_;
    int visibleTime_ = 5000;
    int delayTime_ = 500;
    QPointer<ToolTipWindow> window_;
    QPointer<QWidget> tool_;
};

} // namespace ravo
