/*
 * Lays out and paints a button's caption and picture. MeasurePicture sizes the picture.
 * LayoutCaption then breaks the caption text, centres it beside the picture and ends by calling
 * PlacePicture, so the picture's position follows the caption rectangle. The drawing methods read
 * the rectangles, text layout and scheme colours c_ left by these steps. drawCaption and
 * drawPicture pick colours and offsets from a numeric state, and a background picture repaints the
 * caption on top using the state remembered from the last drawCaption. The text face and the
 * code-page caption are built on first use and cached.
 */
#include "button/glintel.h"
#include "button/stream/text_codec.h"

#include <QPainter>
#include <cmath>

namespace glintel {

// Built on first use from the current font through faceFactory_; later calls return the same face
// while face_ stays set.
gdi::TextFace &Glintel::face()
{
    if (!face_)
        face_ = faceFactory_(qfont());
    return *face_;
}

// Converted again only when the caption has changed since the last conversion, or when the cache
// is empty but the caption is not. The round trip goes to Windows-1252 and back to UTF-8, so
// characters the code page holds survive unchanged.
const QString &Glintel::ansiCaption()
{
    // The caption is drawn in the ANSI code page, so what it cannot hold shows as "?".
    if (ansiSource_ != caption_ || (ansiCaption_.isEmpty() && !caption_.isEmpty())) {
        ansiSource_ = caption_;
        ansiCaption_ = QString::fromStdString(
            windows1252ToUtf8(utf8ToWindows1252(caption_.toStdString())));
    }
    return ansiCaption_;
}

void Glintel::MeasurePicture()
{
    if (!pictureNormal_) {
        // A zero size makes LayoutCaption reserve no room for a picture.
        picW_ = picH_ = 0;
        return;
    }
    // From 0.01 mm to pixels at 96 dots per inch, halves to even.
    picW_ = static_cast<int>(std::nearbyint(normalImage_.widthHimetric * 96.0 / 2540.0));
    // For example, a width of 1270 gives 1270 * 96 / 2540 = 48 pixels; the height is converted the
    // same way.
    picH_ = static_cast<int>(std::nearbyint(normalImage_.heightHimetric * 96.0 / 2540.0));
}

// Rectangles are left, top, right, bottom. The start rectangle leaves room for the picture on its
// side. Text is broken at that width, measured from the start corner, then shifted to centre it;
// for right and bottom pictures, the picture size plus a 4-pixel gap is kept free. Example with
// cbLeft, W 100, PW 16 and a text width of 40: start is 17..98, measured right is 57, dx is (100 -
// 57) / 2 = 21, and the caption spans 38..78.
void Glintel::LayoutCaption()
{
    const int W = w_, H = h_, PW = picW_, PH = picH_;
    gdi::Rect start;
    switch (picturePosition_) {
    case cbLeft: start = {PW + 1, 1, W - 2, H - 2}; break;
    case cbRight: start = {1, 1, W - 2 - PW, H - 2}; break;
    case cbTop: start = {1, PH + 1, W - 2, H - 2}; break;
    case cbBottom: start = {1, 1, W - 2, H - 2 - PH}; break;
    case cbBackground: start = {1, 1, W - 2, H - 2}; break;
    default:
        // Start from the laid-out caption: the pressed rectangle would move
        // the caption one pixel further at every layout.
        start = captionRect_;
        break;
    }
    // The lines are kept: drawing at the measured width breaks them the same way.
    captionLayout_ = gdi::layoutText(face(), ansiCaption(), start.width());
    const gdi::Rect measured{start.left, start.top, start.left + captionLayout_.width,
                             start.top + captionLayout_.height};
    int dx = 0, dy = 0;
    switch (picturePosition_) {
    case cbRight:
        dx = (W - measured.right - PW - 4) / 2;
        dy = (H - measured.bottom) / 2;
        break;
    case cbBottom:
        dx = (W - measured.right) / 2;
        dy = (H - measured.bottom - PH - 4) / 2;
        break;
    case cbLeft:
    case cbTop:
    case cbBackground:
        dx = (W - measured.right) / 2;
        dy = (H - measured.bottom) / 2;
        break;
    // With an unknown position dx and dy stay 0, so the caption keeps its previous corner but
    // takes the new layout's size.
    default:
        break;
    }
    captionRect_ = measured.moved(dx, dy);
    // The pressed rectangle sits one pixel right and down. drawCaption uses it for state 2 and for
    // the offset copy in states 3, 6 and 7.
    captionDownRect_ = captionRect_.moved(1, 1);
    // Must follow the update of captionRect_, because the picture is placed relative to it.
    PlacePicture();
}

// The picture sits beside the caption only when the caption has a character other than a space and
// the position is not background. Gaps are 4 pixels sideways and 2 vertically; left and right
// pictures stay vertically centred. Continuing the cbLeft example: picLeft_ = 38 - 16 - 4 = 18. An
// empty or all-space caption centres the picture.
void Glintel::PlacePicture()
{
    if (!pictureNormal_ && !pictureOver_)
        return;
    const int W = w_, H = h_, PW = picW_, PH = picH_;
    qsizetype first = 0, last = caption_.size();
    while (first < last && caption_[first] == u' ')
        ++first;
    while (last > first && caption_[last - 1] == u' ')
        --last;
    if (first < last && picturePosition_ != cbBackground) {
        switch (picturePosition_) {
        case cbLeft:
            picLeft_ = captionRect_.left - PW - 4;
            picTop_ = (H - PH) / 2;
            break;
        case cbRight:
            picLeft_ = captionRect_.right + 4;
            picTop_ = (H - PH) / 2;
            break;
        case cbTop:
            picLeft_ = (W - PW) / 2;
            picTop_ = captionRect_.top - PH - 2;
            break;
        case cbBottom:
            picLeft_ = (W - PW) / 2;
            picTop_ = captionRect_.bottom + 2;
            break;
        // An unknown position leaves picLeft_ and picTop_ as they were.
        default:
            break;
        }
    } else {
        picLeft_ = (W - PW) / 2;
        picTop_ = (H - PH) / 2;
    }
}

// The key is the lower-cased character after the first single "&". "&File" gives 'f'. In "&&Save
// &As" the leading pair is skipped, the next "&" is at index 7 and the key is 'a'. "a&&b" has no
// later "&" and gives no key. A second doubled pair, a trailing "&" or a caption shorter than 2
// characters also gives none.
void Glintel::SetAccessKey()
{
    accessKey_ = QChar();
    const QString &c = caption_;
    if (c.size() < 2)
        return;
    const qsizetype pos = c.indexOf(u'&');
    if (pos < 0 || pos == c.size() - 1)
        return;
    qsizetype k = pos + 1;
    if (c[k] == u'&') {
        const qsizetype next = c.indexOf(u'&', pos + 2);
        if (next < 0)
            return;
        k = next + 1;
        if (k < c.size() && c[k] == u'&')
            return;
    }
    if (k < c.size())
        accessKey_ = c[k].toLower();
}

void Glintel::drawCaptionText(const gdi::Rect &rect, uint32_t colour)
{
    gdi::drawLayout(canvas_, face(), captionLayout_, rect, colour);
}

// The state is stored even when it is unknown, so drawPicture can repaint the caption over a
// background picture in the same state. Only states 0 to 2 draw the special effect; states 3, 6
// and 7 draw two copies one pixel apart in different colours.
void Glintel::drawCaption(int textState)
{
    lastCaptionState_ = textState;
    const SchemeColors &c = c_;
    switch (textState) {
    case 0:
        drawCaptionEffect(captionRect_);
        drawCaptionText(captionRect_, c.text);
        break;
    case 1:
        drawCaptionEffect(captionRect_);
        drawCaptionText(captionRect_, c.textOver);
        break;
    case 2:
        drawCaptionEffect(captionDownRect_);
        // The Mac style uses the light colour for pressed text; other styles use textOver.
        drawCaptionText(captionDownRect_, buttonType_ == Mac ? c.light : c.textOver);
        break;
    case 3:
        drawCaptionText(captionDownRect_, c.highlight);
        drawCaptionText(captionRect_, c.shadow);
        break;
    case 4:
        drawCaptionText(captionRect_, c.shadow);
        break;
    case 5:
        drawCaptionText(captionRect_, p(c.xpBase, -104));
        break;
    case 6:
        drawCaptionText(captionDownRect_, c.highlight);
        drawCaptionText(captionRect_, c.face);
        break;
    case 7:
        drawCaptionText(captionDownRect_, s(c.shadow, -50));
        drawCaptionText(captionRect_, c.highlight);
        break;
    default:
        break;
    }
}

// Draws offset copies of the text before the caller draws the main text. The down-right copy uses
// s(base, 40) when engraved and s(base, -40) otherwise, and the up-left copy uses the opposite
// sign. Effect values 1 and 2 get both copies, 3 and above only the down-right one, and 0 or less
// none.
void Glintel::drawCaptionEffect(const gdi::Rect &rect)
{
    if (specialEffect_ <= 0)
        return;
    uint32_t base = c_.face;
    // These styles use the shifted xpBase. A hovered OfficeXP button in state 0 uses the highlight
    // fill unless the scheme is Custom.
    if (buttonType_ == WindowsXP || buttonType_ == Mac || buttonType_ == KDE2)
        base = c_.xpBase;
    else if (buttonType_ == OfficeXP && isHovering_ && lastState_ == 0 && colorScheme_ != Custom)
        base = c_.hiliteFill;
    const bool engraved = specialEffect_ == cbEngraved;
    drawCaptionText(rect.moved(1, 1), s(base, engraved ? 40 : -40));
    if (specialEffect_ < 3)
        drawCaptionText(rect.moved(-1, -1), s(base, engraved ? -40 : 40));
}

// State 0 draws the normal or hover picture. When not hovered, it also passes the greyscale option
// and, for OfficeXP, the blend flag. A hovered OfficeXP button gets a shadow-coloured copy
// down-right under the picture drawn one pixel up-left. State 1 shifts the picture one pixel
// unless the style keeps it still. State 2 draws dark-pixel silhouettes in shadow or highlight
// colours.
void Glintel::drawPicture(int pictureState)
{
    if (!pictureNormal_)
        return;
    const int x = picLeft_, y = picTop_, w = picW_, h = picH_;
    const PictureImage &normal = normalImage_;
    const bool office = buttonType_ == OfficeXP;
    // Any negative colour makes blitPicture copy source pixels instead of filling with one colour.
    constexpr int64_t Own = -1;
    switch (pictureState) {
    case 0:
        if (!isHovering_) {
            drawPictureEffect(0, normal);
            blitPicture(x, y, w, h, normal, Own, false, useGreyscale_, office);
        } else if (office) {
            drawPictureEffect(-1, normal);
            blitPicture(x + 1, y + 1, w, h, normal, c_.shadow, false, false, false);
            blitPicture(x - 1, y - 1, w, h, normal, Own, false, false, false);
        } else if (pictureOver_) {
            drawPictureEffect(0, overImage_);
            blitPicture(x, y, w, h, overImage_, Own, false, false, false);
        } else {
            drawPictureEffect(0, normal);
            blitPicture(x, y, w, h, normal, Own, false, false, false);
        }
        break;
    case 1:
        if (office || (buttonType_ == JavaMetal && !pictureOver_)) {
            drawPictureEffect(0, normal);
            blitPicture(x, y, w, h, normal, Own, false, false, false);
        } else if (!pictureOver_) {
            drawPictureEffect(1, normal);
            blitPicture(x + 1, y + 1, w, h, normal, Own, false, false, false);
        } else {
            const int d = buttonType_ == JavaMetal ? 0 : 1;
            blitPicture(x + d, y + d, w, h, overImage_, Own, false, false, false);
        }
        break;
    case 2:
        if (buttonType_ == WindowsXP) {
            blitPicture(x + 1, y + 1, w, h, normal, Own, false, true, false);
        } else if (buttonType_ == JavaMetal || buttonType_ == Netscape6 || office) {
            // With silhouette set, only pixels whose channel sum is at most 384 take the colour;
            // lighter pixels leave the canvas as it was.
            blitPicture(x, y, w, h, normal, office ? s(c_.shadow, 13) : c_.shadow, true, false, false);
        } else {
            blitPicture(x + 1, y + 1, w, h, normal, c_.highlight, true, false, false);
            blitPicture(x, y, w, h, normal, c_.shadow, true, false, false);
        }
        break;
    default:
        // Unknown states return before the caption repaint below.
        return;
    }
    // The caption goes on top of a background picture; styles that draw no
    // caption keep drawing none.
    const bool drawsCaption = buttonType_ >= Windows16Bit && buttonType_ <= KDE2 && buttonType_ != 10;
    if (picturePosition_ == cbBackground && drawsCaption)
        drawCaption(lastCaptionState_);
}

// The offset moves both copies together: -1 for the hovered OfficeXP picture, 0 otherwise. Colours
// are chosen as in drawCaptionEffect. Copies are drawn without silhouette, so every pixel that is
// not masked takes the colour.
void Glintel::drawPictureEffect(int offset, const PictureImage &picture)
{
    if (specialEffect_ <= 0)
        return;
    uint32_t base;
    if (buttonType_ == WindowsXP)
        base = c_.xpBase;
    else
        base = (offset != -1 || colorScheme_ == Custom) ? c_.face : c_.hiliteFill;
    const bool engraved = specialEffect_ == cbEngraved;
    const int x = picLeft_ + offset, y = picTop_ + offset;
    blitPicture(x + 1, y + 1, picW_, picH_, picture, s(base, engraved ? 40 : -40), false, false, false);
    if (specialEffect_ <= 2)
        blitPicture(x - 1, y - 1, picW_, picH_, picture, s(base, engraved ? -40 : 40), false, false, false);
}

// A zero width or height draws nothing; a negative one takes the image's own size. Pixels hold red
// in the low byte and blue at bits 16. Greyscale weighs red 0.3, green 0.59 and blue 0.11, so a
// grey of 100 in every channel stays 100. Blend keeps two thirds of the source, so red 90 over 0
// gives 60. With a fill colour and silhouette, (200, 100, 50) sums to 350 and is painted, while
// white is skipped.
void Glintel::blitPicture(int x, int y, int width, int height, const PictureImage &picture,
                          int64_t colour, bool silhouette, bool greyscale, bool blend)
{
    if (width == 0 || height == 0)
        return;
    if (width < 0)
        width = picture.image.width();
    if (height < 0)
        height = picture.image.height();
    if (width <= 0 || height <= 0)
        return;
    const uint32_t mask = c_.maskRgb;
    QImage composed;
    const QImage *source = &picture.image;
    // Non-bitmap sources become an image of the target size filled with the mask colour, so with
    // useMaskColor_ set only an icon's own pixels reach the canvas.
    if (picture.kind != PictureImage::Bitmap) {
        // Icons are drawn over the mask colour; anything else leaves just the mask colour.
        composed = QImage(width, height, QImage::Format_RGB32);
        composed.fill(gdi::toQRgb(mask));
        if (picture.kind == PictureImage::Icon && !picture.image.isNull()) {
            QPainter painter(&composed);
            // The icon is drawn unscaled at the corner; whatever falls outside width by height is
            // cut off.
            painter.drawImage(0, 0, picture.image);
        }
        source = &composed;
    }
    const bool useMask = useMaskColor_;
    canvas_.combine(x, y, width, height, *source, [&](uint32_t &target, uint32_t src) {
        if (useMask && src == mask)
            return;
        const int r = src & 0xFF, g = (src >> 8) & 0xFF, b = (src >> 16) & 0xFF;
        if (colour < 0) {
            if (greyscale) {
                const double t = std::nearbyint(r * 0.3);
                const uint32_t grey = static_cast<uint32_t>(std::min(std::nearbyint(g * 0.59 + t + b * 0.11), 255.0));
                target = grey | grey << 8 | grey << 16;
            } else if (blend) {
                const int tr = target & 0xFF, tg = (target >> 8) & 0xFF, tb = (target >> 16) & 0xFF;
                target = static_cast<uint32_t>((2 * r + tr) / 3) | static_cast<uint32_t>((2 * g + tg) / 3) << 8 |
                         static_cast<uint32_t>((2 * b + tb) / 3) << 16;
            } else {
                target = src;
            }
        } else if (!silhouette || r + g + b <= 384) {
            target = static_cast<uint32_t>(colour);
        }
    });
}

} // namespace glintel
