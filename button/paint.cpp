/*
 * Draws the button's look into its canvas and sets its window outline. PaintButton picks the
 * disabled, up or pressed look, skips a repaint whose state and caption are unchanged unless
 * forced, and tells the window when the image has changed. drawUp, drawDown and drawDisabled
 * switch on the button type and build each look from shared frame, gradient, corner and focus
 * helpers. makeRegion cuts pixels off the corners or makes an ellipse and hands the region to the
 * window, and CaptureBackground fills the back buffer that Transparent buttons copy under their
 * caption.
 */
#include "button/glintel.h"
#include "platform/gdi/region.h"

#include <cmath>

namespace glintel {

namespace {

constexpr uint32_t XpFrame = 0x733C00;
constexpr uint32_t XpCorner = 0x7B4D10;
constexpr uint32_t CaptionFocus = 0xCC9999;
constexpr uint32_t XpHover[5] = {0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF};
constexpr uint32_t XpFocus[5] = {0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5};

// The gradient amount of row i: the step is kept in single precision.
int gradientAmount(float step, int i)
{
    // The product is taken in double from the float step, then rounded; e.g. a height of 10 gives
    // step 2.5, so row 1 gets -2.5, rounded to -2, and row 3 gets -7.5, rounded to -8.
    return static_cast<int>(std::nearbyint(-static_cast<double>(step) * i)); // halves to even
}

// Restores the face colour a Custom hover paint borrowed from BackOver, on
// every way out of the paint.
class HoverSwap {
public:
    // The referenced colour must outlive the object, since the destructor writes the saved value
    // back through it.
    HoverSwap(uint32_t &backColor, uint32_t over, Glintel &control)
        : backColor_(backColor), saved_(backColor), control_(control)
    {
        backColor_ = over;
        control_.LoadSchemeColors();
    }
    ~HoverSwap()
    {
        backColor_ = saved_;
        control_.LoadSchemeColors();
    }
    // Copying is deleted so only one object ever restores the saved colour.
    HoverSwap(const HoverSwap &) = delete;
    HoverSwap &operator=(const HoverSwap &) = delete;

private:
    uint32_t &backColor_;
    uint32_t saved_;
    Glintel &control_;
};

} // namespace

void Glintel::PaintButton(int state, bool force)
{
    // A check-box button that is set always shows pressed, whatever state was asked for.
    if (checkBox_ && value_)
        state = 2;
    // Without force, an unchanged caption and state make this a no-op; a zero height or painting
    // switched off skips it even when forced.
    if ((!force && caption_ == lastCaption_ && state == lastState_) || h_ == 0 || !paintEnabled_)
        return;
    // State and caption are stored before drawing, so the next call compares against what this one
    // drew.
    lastState_ = state;
    lastCaption_ = caption_;
    canvas_.clear();
    std::optional<HoverSwap> swap;
    // Only a hovering button in the Custom scheme borrows BackOver as its face colour.
    if (isHovering_ && colorScheme_ == Custom)
        swap.emplace(backColor_, backOver_, *this);
    canvas_.fill({0, 0, w_, h_}, c_.face);
    // Disabled wins over any state; an enabled state other than 0 or 2 gets only the face fill.
    if (!enabled_) {
        drawDisabled();
        drawPicture(2);
    } else if (state == 0) {
        drawUp(isHovering_ ? 1 : 0);
        drawPicture(0);
    } else if (state == 2) {
        drawDown();
        drawPicture(1);
    }
    // The colour is restored before the window is told, so anything the notification triggers sees
    // the normal face colour.
    swap.reset();
    if (window_)
        window_->imageChanged();
}

void Glintel::drawFocus()
{
    if (showFocusRect_ && hasFocus_)
        canvas_.focusRect(focusRect_, c_.text, 0xFFFFFF);
}

void Glintel::drawCaptionFocusFrame()
{
    if (!hasFocus_ || !showFocusRect_)
        return;
    const gdi::Rect &r = captionRect_;
    // The frame grows the caption rectangle by 2 pixels on each side and 1 above and below, e.g.
    // left 10, top 5, width 30, height 12 gives 8, 4, 42, 18.
    canvas_.frame({r.left - 2, r.top - 1, r.left + r.width() + 2, r.top + r.height() + 1}, CaptionFocus);
}

void Glintel::draw3DFrame(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, int inset, bool outerOnly)
{
    // The outer ring runs along inset and along w_-1-inset and h_-1-inset, with c1 on the left and
    // top and c2 on the right and bottom; the inner ring one pixel further in uses c3 and c4
    // unless outerOnly. E.g. a 20 by 10 button at inset 1 has x 18 and y 8.
    const int s = inset, x = w_ - 1 - inset, y = h_ - 1 - inset;
    canvas_.fill({s, s, s + 1, y}, c1);
    canvas_.fill({s + 1, s, x, s + 1}, c1);
    canvas_.fill({x, s, x + 1, y}, c2);
    canvas_.fill({s, y, x + 1, y + 1}, c2);
    if (outerOnly)
        return;
    canvas_.fill({s + 1, s + 1, s + 2, y - 1}, c3);
    canvas_.fill({s + 2, s + 1, x - 1, s + 2}, c3);
    canvas_.fill({x - 1, s + 1, x, y - 1}, c4);
    canvas_.fill({s + 1, y - 1, x, y}, c4);
}

void Glintel::drawCorners(uint32_t colour)
{
    canvas_.pixel(1, 1, colour);
    canvas_.pixel(1, h_ - 2, colour);
    canvas_.pixel(w_ - 2, 1, colour);
    canvas_.pixel(w_ - 2, h_ - 2, colour);
}

void Glintel::drawXpGradient(uint32_t base, bool down)
{
    // The step is 25 divided by the height, so the amount reaches about -25 on the last step
    // whatever the height; the up look walks rows 1 to h_, the down look rows h_-1 down to 0,
    // putting the largest amount at the top.
    const float step = static_cast<float>(25.0 / h_);
    for (int i = 1; i <= h_; ++i) {
        const int row = down ? h_ - i : i;
        canvas_.line(0, row, w_, row, p(base, gradientAmount(step, i)));
    }
}

void Glintel::drawKdeGradient()
{
    // The same walk as the up XP gradient, with 58 as the total, so the last row's amount is about
    // -58.
    const float step = static_cast<float>(58.0 / h_);
    for (int i = 1; i <= h_; ++i)
        canvas_.line(0, i, w_, i, s(c_.highlight, gradientAmount(step, i)));
}

void Glintel::drawKdeFrame()
{
    const int W = w_, H = h_;
    canvas_.frame({0, 0, W, H}, s(c_.shadow, -50));
    canvas_.frame({1, 1, W - 1, H - 1}, s(c_.face, -9));
    // The highlight fills a band two pixels deep along the top and two wide down the left, inside
    // the two frames.
    canvas_.fill({2, 2, W - 2, 4}, c_.highlight);
    canvas_.fill({2, 4, 4, H - 2}, c_.highlight);
}

void Glintel::drawXpHotLines(const uint32_t (&set)[5])
{
    const int W = w_, H = h_;
    // The five colours go to an outline one pixel in, the bottom line, the two top lines and the
    // two inner sides, in that order.
    canvas_.frame({1, 2, W - 1, H - 2}, set[0]);
    canvas_.line(2, H - 2, W - 2, H - 2, set[1]);
    canvas_.line(2, 1, W - 2, 1, set[2]);
    canvas_.line(1, 2, W - 1, 2, set[3]);
    canvas_.line(2, 3, 2, H - 3, set[4]);
    canvas_.line(W - 3, 3, W - 3, H - 3, set[4]);
}

void Glintel::drawXpBevel()
{
    const int W = w_, H = h_;
    const uint32_t xb = c_.xpBase;
    // Each bevel line passes the XP base and its own amount to p: negative amounts for the bottom,
    // right and left lines, positive for the top two.
    canvas_.line(2, H - 2, W - 2, H - 2, p(xb, -48));
    canvas_.line(1, H - 3, W - 2, H - 3, p(xb, -32));
    canvas_.line(W - 2, 2, W - 2, H - 2, p(xb, -36));
    canvas_.line(W - 3, 3, W - 3, H - 3, p(xb, -24));
    canvas_.line(2, 1, W - 2, 1, p(xb, 16));
    canvas_.line(1, 2, W - 2, 2, p(xb, 10));
    canvas_.line(1, 2, 1, H - 2, p(xb, -5));
    canvas_.line(2, 3, 2, H - 3, p(xb, -10));
}

void Glintel::drawMacFrame()
{
    const int W = w_, H = h_;
    const SchemeColors &c = c_;
    canvas_.frame({0, 0, W, H}, c.darkShadow);
    drawCorners(c.darkShadow);
    canvas_.line(1, 2, 2, 0, c.face);
    canvas_.line(3, 2, W - 3, 2, c.highlight);
    canvas_.line(2, 2, 2, H - 3, c.highlight);
    canvas_.pixel(3, 3, c.highlight);
    canvas_.line(W - 3, 1, W - 3, H - 3, c.face);
    canvas_.line(1, H - 3, W - 3, H - 3, c.face);
    canvas_.pixel(W - 4, H - 4, c.face);
    canvas_.line(W - 2, 2, W - 2, H - 2, c.shadow);
    canvas_.line(2, H - 2, W - 2, H - 2, c.shadow);
    canvas_.pixel(W - 3, H - 3, c.shadow);
}

void Glintel::copyBackBuffer()
{
    // Nothing is copied until the back buffer has been made, which leaves the face fill in place.
    if (backBufferMade_)
        canvas_.copyFrom(backBuffer_.image(), 0, 0, w_, h_);
}

void Glintel::drawUp(int hv)
{
    const int W = w_, H = h_;
    const SchemeColors &c = c_;
    switch (buttonType_) {
    case Windows16Bit:
        drawCaption(hv);
        draw3DFrame(c.highlight, c.shadow, c.highlight, c.shadow, 1, false);
        canvas_.frame({0, 0, W, H}, c.darkShadow);
        drawFocus();
        break;
    case Windows32Bit:
        drawCaption(hv);
        // A default button with focus rects on gets its bevel moved in a pixel, the focus rect,
        // and an outer dark frame.
        if (showFocusRect_ && isDefault()) {
            draw3DFrame(c.highlight, c.darkShadow, c.light, c.shadow, 1, false);
            drawFocus();
            canvas_.frame({0, 0, W, H}, c.darkShadow);
        } else {
            draw3DFrame(c.highlight, c.darkShadow, c.light, c.shadow, 0, false);
        }
        break;
    case WindowsXP:
        drawXpGradient(c.xpBase, false);
        drawCaption(hv);
        canvas_.frame({0, 0, W, H}, XpFrame);
        drawCorners(XpCorner);
        // Hover lines take precedence over focus lines, and a focused or default button gets focus
        // lines only when focus rects are shown.
        if (isHovering_)
            drawXpHotLines(XpHover);
        else if (showFocusRect_ && (hasFocus_ || isDefault()))
            drawXpHotLines(XpFocus);
        else
            drawXpBevel();
        break;
    case Mac:
        canvas_.fill({1, 1, W - 1, H - 1}, c.light);
        drawCaption(hv);
        drawMacFrame();
        break;
    case JavaMetal:
        canvas_.fill({1, 1, W, H}, s(c.face, 12));
        drawCaption(hv);
        canvas_.frame({1, 1, W, H}, c.highlight);
        canvas_.frame({0, 0, W - 1, H - 1}, s(c.shadow, -26));
        canvas_.pixel(1, H - 2, s(c.shadow, 26));
        canvas_.pixel(W - 2, 1, s(c.shadow, 26));
        drawCaptionFocusFrame();
        break;
    case Netscape6:
        drawCaption(hv);
        draw3DFrame(s(c.light, 8), c.shadow, s(c.light, 8), c.shadow, 0, false);
        drawFocus();
        break;
    case SimpleFlat:
        drawCaption(hv);
        draw3DFrame(c.highlight, c.shadow, 0, 0, 0, true);
        drawFocus();
        break;
    case FlatHighlight:
        drawCaption(hv);
        if (isHovering_)
            draw3DFrame(c.highlight, c.shadow, 0, 0, 0, true);
        drawFocus();
        break;
    case OfficeXP:
        // Office XP fills and frames only while hovering; otherwise just the caption and focus
        // rect sit on the face.
        if (isHovering_)
            canvas_.fill({1, 1, W + 1, H + 1}, c.hiliteFill);
        drawCaption(hv);
        if (isHovering_)
            canvas_.frame({0, 0, W, H}, c.hiliteFrame);
        drawFocus();
        break;
    case Transparent:
        // The captured background replaces the face fill before the caption is drawn over it.
        copyBackBuffer();
        drawCaption(hv);
        drawFocus();
        break;
    case Hover3D:
        drawCaption(hv);
        if (isHovering_)
            draw3DFrame(c.highlight, c.darkShadow, c.light, c.shadow, 0, false);
        drawFocus();
        break;
    case OvalFlat:
        canvas_.ellipse({0, 0, W, H}, isHovering_ ? c.shadow : c.face, 2, c.face);
        drawCaption(hv);
        break;
    case KDE2: {
        if (isHovering_)
            canvas_.fill({0, 0, W, H}, c.light);
        else
            drawKdeGradient();
        if (isDefault()) {
            // The default button's caption is laid out and drawn bold.
            const bool wasEnabled = paintEnabled_;
            // Painting is switched off while the bold flag changes, so any PaintButton call made
            // meanwhile returns at once instead of repainting in the middle of this one.
            paintEnabled_ = false;
            const bool bold = FontBold();
            setFontBold(true);
            drawCaption(hv);
            setFontBold(bold);
            paintEnabled_ = wasEnabled;
        } else {
            drawCaption(hv);
        }
        drawKdeFrame();
        drawFocus();
        break;
    }
    default:
        break; // 10 and unknown styles: face and picture only
    }
}

void Glintel::drawDown()
{
    const int W = w_, H = h_;
    const SchemeColors &c = c_;
    switch (buttonType_) {
    case Windows16Bit:
        drawCaption(2);
        draw3DFrame(c.shadow, c.highlight, c.shadow, c.highlight, 1, false);
        canvas_.frame({0, 0, W, H}, c.darkShadow);
        drawFocus();
        break;
    case Windows32Bit:
        drawCaption(2);
        if (showFocusRect_ && isDefault()) {
            canvas_.frame({0, 0, W, H}, c.darkShadow);
            canvas_.frame({1, 1, W - 1, H - 1}, c.shadow);
            drawFocus();
        } else {
            draw3DFrame(c.darkShadow, c.highlight, c.shadow, c.light, 0, false);
        }
        break;
    case WindowsXP: {
        // The pressed XP face starts from the base passed through p with -32 and runs its gradient
        // from the bottom up.
        const uint32_t base = p(c.xpBase, -32);
        drawXpGradient(base, true);
        drawCaption(2);
        canvas_.frame({0, 0, W, H}, XpFrame);
        drawCorners(XpCorner);
        canvas_.line(2, H - 2, W - 2, H - 2, p(base, 16));
        canvas_.line(1, H - 3, W - 2, H - 3, p(base, 10));
        canvas_.line(W - 2, 2, W - 2, H - 2, p(base, 5));
        canvas_.line(W - 3, 3, W - 3, H - 3, c.xpBase);
        canvas_.line(2, 1, W - 2, 1, p(base, -32));
        canvas_.line(1, 2, W - 2, 2, p(base, -24));
        canvas_.line(1, 2, 1, H - 2, p(base, -32));
        canvas_.line(2, 2, 2, H - 2, p(base, -22));
        break;
    }
    case Mac: {
        const uint32_t sh16 = s(c.shadow, -16), sh32 = s(c.shadow, -32), sh64 = s(c.shadow, -64);
        canvas_.fill({1, 1, W - 1, H - 1}, sh16);
        c_.xpBase = sh16; // the caption's effect takes the pressed face
        drawCaption(2);
        // xpBase is then set from the face and 48, not back to the value it had before this paint.
        c_.xpBase = s(c_.face, 48);
        canvas_.frame({0, 0, W, H}, c.darkShadow);
        canvas_.frame({1, 1, W - 1, H - 1}, sh64);
        canvas_.frame({2, 2, W - 2, H - 2}, sh32);
        canvas_.pixel(2, 2, sh64);
        canvas_.pixel(3, 3, sh32);
        drawCorners(c.darkShadow);
        canvas_.line(W - 3, 1, W - 3, H - 3, c.shadow);
        canvas_.line(1, H - 3, W - 2, H - 3, c.shadow);
        canvas_.pixel(W - 4, H - 4, c.shadow);
        canvas_.line(W - 2, 3, W - 2, H - 2, sh16);
        canvas_.line(3, H - 2, W - 2, H - 2, sh16);
        canvas_.line(W - 2, H - 3, W - 4, H - 1, sh32);
        canvas_.pixel(2, H - 2, sh32);
        canvas_.pixel(W - 2, 2, sh32);
        break;
    }
    case JavaMetal:
        canvas_.fill({1, 1, W - 1, H - 1}, s(c.shadow, 16));
        canvas_.frame({0, 0, W - 1, H - 1}, s(c.shadow, -26));
        canvas_.line(W - 1, 1, W - 1, H, c.highlight);
        canvas_.line(1, H - 1, W - 1, H - 1, c.highlight);
        // The pressed Java Metal look draws only the caption text, in textOver at captionRect_,
        // instead of going through drawCaption.
        drawCaptionText(captionRect_, c.textOver);
        drawCaptionFocusFrame();
        break;
    case Netscape6:
        drawCaption(2);
        draw3DFrame(c.shadow, s(c.light, 8), c.shadow, s(c.light, 8), 0, false);
        drawFocus();
        break;
    case SimpleFlat:
    case FlatHighlight:
        drawCaption(2);
        draw3DFrame(c.shadow, c.highlight, 0, 0, 0, true);
        drawFocus();
        break;
    case OfficeXP:
        // The pressed fill appears only while hovering; Custom schemes pass the highlight fill and
        // -32 to s, others blend the highlight frame with 128.
        if (isHovering_)
            canvas_.fill({0, 0, W, H}, colorScheme_ == Custom ? s(c.hiliteFill, -32) : BlendColor(c.hiliteFrame, 128));
        drawCaption(2);
        canvas_.frame({0, 0, W, H}, c.hiliteFrame);
        drawFocus();
        break;
    case Transparent:
        copyBackBuffer();
        drawCaption(2);
        drawFocus();
        break;
    case Hover3D:
        drawCaption(2);
        draw3DFrame(c.darkShadow, c.highlight, c.shadow, c.light, 0, false);
        drawFocus();
        break;
    case OvalFlat:
        canvas_.ellipse({0, 0, W, H}, c.darkShadow, 2, s(c.face, -32));
        drawCaption(2);
        break;
    case KDE2:
        canvas_.fill({1, 1, W + 1, H + 1}, s(c.face, -9));
        canvas_.frame({0, 0, W, H}, s(c.shadow, -48));
        canvas_.line(2, H - 2, W - 2, H - 2, c.highlight);
        canvas_.line(W - 2, 2, W - 2, H - 1, c.highlight);
        drawCaption(7);
        drawFocus();
        break;
    default:
        break;
    }
}

void Glintel::drawDisabled()
{
    const int W = w_, H = h_;
    const SchemeColors &c = c_;
    switch (buttonType_) {
    case Windows16Bit:
        drawCaption(3);
        draw3DFrame(c.highlight, c.shadow, c.highlight, c.shadow, 1, false);
        canvas_.frame({0, 0, W, H}, c.darkShadow);
        break;
    case Windows32Bit:
        drawCaption(3);
        draw3DFrame(c.highlight, c.darkShadow, c.light, c.shadow, 0, false);
        break;
    case WindowsXP:
        // The disabled XP look is a flat fill with a frame and corners, all taken from the XP base
        // through p, with no gradient.
        canvas_.fill({0, 0, W, H}, p(c.xpBase, -24));
        drawCaption(5);
        canvas_.frame({0, 0, W, H}, p(c.xpBase, -84));
        drawCorners(p(c.xpBase, -72));
        break;
    case Mac:
        canvas_.fill({1, 1, W - 1, H - 1}, c.light);
        drawCaption(3);
        drawMacFrame();
        break;
    case JavaMetal:
        drawCaption(4);
        canvas_.frame({0, 0, W, H}, c.shadow);
        break;
    case Netscape6:
        drawCaption(4);
        draw3DFrame(s(c.light, 8), c.shadow, s(c.light, 8), c.shadow, 0, false);
        break;
    case SimpleFlat:
        drawCaption(3);
        draw3DFrame(c.highlight, c.shadow, 0, 0, 0, true);
        break;
    // These three types draw no frame when disabled, only the caption over the face.
    case FlatHighlight:
    case Hover3D:
    case OvalFlat:
        drawCaption(3);
        break;
    case OfficeXP:
        drawCaption(4);
        break;
    case Transparent:
        copyBackBuffer();
        drawCaption(3);
        break;
    case KDE2:
        drawKdeGradient();
        drawKdeFrame();
        drawCaption(6);
        break;
    default:
        break;
    }
}

void Glintel::makeRegion()
{
    const int W = w_, H = h_;
    switch (buttonType_) {
    case Windows16Bit:
    case KDE2:
        // Each listed point is a pixel cut from the full rectangle; here the four corner pixels,
        // from 0,0 to W-1,H-1.
        region_ = gdi::rectRegionWithout(W, H, {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}});
        break;
    case JavaMetal:
        // Only the top-right and bottom-left corner pixels are cut.
        region_ = gdi::rectRegionWithout(W, H, {{W - 1, 0}, {0, H - 1}});
        break;
    case WindowsXP:
    case Mac:
        // Three pixels are cut at each corner, the corner and its two neighbours, rounding it.
        region_ = gdi::rectRegionWithout(W, H,
                                         {{0, 0}, {1, 0}, {0, 1},
                                          {W - 2, 0}, {W - 1, 0}, {W - 1, 1},
                                          {0, H - 1}, {1, H - 1}, {0, H - 2},
                                          {W - 2, H - 1}, {W - 1, H - 1}, {W - 1, H - 2}});
        break;
    case OvalFlat:
        region_ = gdi::ellipseRegion(W, H);
        break;
    default:
        region_ = gdi::rectRegionWithout(W, H, {});
        break;
    }
    // The window receives the new region, which GlintelWidget turns into its mask.
    if (window_)
        window_->regionChanged(region_);
}

void Glintel::CaptureBackground()
{
    captureActive_ = true;
    // Without a back buffer the call does nothing but set and clear the flag.
    if (backBufferMade_) {
        // Made afresh each time, so it follows the control's size.
        backBuffer_.resize(w_, h_);
        QImage under;
        // When the size is zero, there is no window or the grab fails, the resized buffer keeps
        // whatever resize left in it.
        if (w_ > 0 && h_ > 0 && window_ && window_->grabBackground(under, w_, h_))
            backBuffer_.copyFrom(under.convertToFormat(QImage::Format_RGB32), 0, 0, w_, h_);
    }
    captureActive_ = false;
}

} // namespace glintel
