/*
 * Implements the button's settings, their persistence and its lifecycle. Each setter stores its
 * value, redoes only the derived work it affects (new font face and window notice, scheme colours,
 * caption layout), repaints either at the up state or at the last drawn state, and reports its
 * persisted key to the host through announce. ReadProperties and WriteProperties use the same
 * keys, with the over picture stored as PICH. Show and Refresh switch painting on, while Hide,
 * DisableRefresh and Terminate switch it off.
 */
#include "button/glintel.h"

#include <QPainter>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace glintel {

namespace {

// The mask colour a new control starts with, and the fallback when a saved block has no MCOL.
constexpr uint32_t DefaultMask = 0xC0C0C0;

QString fromU16(const std::u16string &s)
{
    return QString::fromStdU16String(s);
}

} // namespace

Font GlintelHost::ambientFont() const
{
    Font font;
    font.name = "Tahoma";
    font.size = 82500;
    return font;
}

uint32_t GlintelHost::containerBackColor() const
{
    return gdi::SystemColors::current().get(gdi::ColorButtonFace);
}

uint32_t GlintelHost::containerTextColor() const
{
    return gdi::SystemColors::current().get(gdi::ColorButtonText);
}

PictureImage PictureImage::decode(const Picture &picture)
{
    PictureImage out;
    out.source = picture;
    const auto &d = picture.data;
    // An icon or cursor file starts with two zero bytes, a type of 1 or 2, then a zero byte; the
    // test only chooses the pixel format, so icons keep their alpha channel.
    const bool icon = d.size() >= 4 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || d[2] == 2) && d[3] == 0;
    QImage image = QImage::fromData(reinterpret_cast<const uchar *>(d.data()), static_cast<int>(d.size()));
    // Undecodable data is returned with kind Other and a null image, but source still holds the
    // picture.
    if (image.isNull())
        return out;
    out.kind = icon ? Icon : Bitmap;
    out.image = image.convertToFormat(icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The picture object keeps its size in 0.01 mm, taken at 96 dots per inch.
    out.widthHimetric = static_cast<int>(std::lround(out.image.width() * 2540.0 / 96.0));
    out.heightHimetric = static_cast<int>(std::lround(out.image.height() * 2540.0 / 96.0));
    return out;
}

// A null host is replaced by the built-in one, so host_ is never null and the rest of the class
// calls it without checks.
Glintel::Glintel(GlintelHost *host) : host_(host ? host : &defaultHost_)
{
    faceFactory_ = [](const QFont &font) { return std::make_unique<gdi::QtTextFace>(font); };
    font_ = host_->ambientFont();
    paintEnabled_ = true;
}

Glintel::~Glintel() = default;

// The cached face is dropped so that a face made by the old factory is not kept, and the caption
// is laid out again.
void Glintel::setFaceFactory(FaceFactory factory)
{
    faceFactory_ = std::move(factory);
    face_.reset();
    LayoutCaption();
}

QFont Glintel::qfont() const
{
    return gdi::makeFont(QString::fromStdString(font_.name), font_.points(), font_.weight,
                         font_.italic, font_.underline, font_.strikethrough);
}

void Glintel::announce(const char *key)
{
    host_->propertyChanged(key);
}

void Glintel::fontReplaced()
{
    // The face depends on the font, so it is discarded; the window, if there is one, gets the font
    // that qfont builds from font_.
    face_.reset();
    if (window_)
        window_->fontChanged(qfont());
}

void Glintel::fontUpdated()
{
    fontReplaced();
    LayoutCaption();
    repaintUp();
}

void Glintel::colorsUpdated(const char *key)
{
    // The scheme is reloaded before the repaint, so the repaint draws with the colours loaded
    // after the change.
    LoadSchemeColors();
    repaintLast();
    announce(key);
}

// ---- properties -------------------------------------------------------------

void Glintel::setBackColor(uint32_t v)
{
    backColor_ = v;
    // At design time the hover colour follows the normal colour; at run time only the normal
    // colour changes.
    if (!host_->userMode())
        backOver_ = v;
    colorsUpdated("BCOL");
}

void Glintel::setBackOver(uint32_t v)
{
    backOver_ = v;
    colorsUpdated("BCOLO");
}

void Glintel::setForeColor(uint32_t v)
{
    foreColor_ = v;
    if (!host_->userMode())
        foreOver_ = v;
    colorsUpdated("FCOL");
}

void Glintel::setForeOver(uint32_t v)
{
    foreOver_ = v;
    colorsUpdated("FCOLO");
}

void Glintel::setMaskColor(uint32_t v)
{
    maskColor_ = v;
    colorsUpdated("MCOL");
}

void Glintel::setButtonType(int32_t v)
{
    buttonType_ = v;
    // At design time JavaMetal also makes the font bold; Transparent copies the background only
    // while painting is on. Resize with the stored client size then recomputes the focus rectangle
    // for the new style and repaints.
    if (v == JavaMetal && !host_->userMode())
        setFontBold(true);
    else if (v == Transparent && paintEnabled_)
        CaptureBackground();
    Resize(clientW_, clientH_);
    announce("BTYPE");
}

void Glintel::setCaption(const QString &v)
{
    caption_ = v;
    // The access key is taken from the new caption before the window is told of it and before the
    // caption is laid out.
    SetAccessKey();
    if (window_)
        window_->accessKeyChanged(accessKey_);
    LayoutCaption();
    repaintUp();
    announce("TX");
}

void Glintel::setEnabled(bool v)
{
    enabled_ = v;
    repaintUp();
    if (window_)
        window_->enabledChanged(v);
    announce("ENAB");
}

void Glintel::setFont(const Font &v)
{
    font_ = v;
    fontUpdated();
    announce("FONT");
}

bool Glintel::FontBold() const
{
    // Any weight above 550 counts as bold, so 600 is bold; setFontBold writes 700 or 400.
    return font_.weight > 550;
}

void Glintel::setFontBold(bool v)
{
    font_.weight = v ? 700 : 400;
    fontUpdated();
}

void Glintel::setFontItalic(bool v)
{
    font_.italic = v;
    fontUpdated();
}

void Glintel::setFontUnderline(bool v)
{
    font_.underline = v;
    fontUpdated();
}

int16_t Glintel::FontSize() const
{
    // For example, 8.25 points gives 8, 8.5 gives 8 and 9.5 gives 10.
    return static_cast<int16_t>(std::nearbyint(font_.points())); // halves to even
}

void Glintel::setFontSize(float points)
{
    font_.setPoints(points);
    fontUpdated();
}

QString Glintel::FontName() const
{
    return QString::fromStdString(font_.name);
}

void Glintel::setFontName(const QString &v)
{
    font_.name = v.toStdString();
    fontUpdated();
}

void Glintel::setColorScheme(int32_t v)
{
    colorScheme_ = v;
    LoadSchemeColors();
    repaintUp();
    announce("COLTYPE");
}

void Glintel::setShowFocusRect(bool v)
{
    showFocusRect_ = v;
    repaintLast();
    announce("FOCUSR");
}

void Glintel::applyPointer()
{
    // The window is told of the hand only when handPointer_ is set and the pointer is also 99.
    if (window_)
        window_->pointerChanged(mousePointer_, handPointer_ && mousePointer_ == 99);
}

void Glintel::setMousePointer(int32_t v)
{
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw std::overflow_error("Overflow");
    mousePointer_ = static_cast<int16_t>(v);
    applyPointer();
    announce("MPTR");
}

void Glintel::setMouseIcon(const std::optional<Picture> &v)
{
    mouseIcon_ = v;
    announce("MICON");
}

void Glintel::setHandPointer(bool v)
{
    handPointer_ = v;
    // The hand cursor itself is the window's; the icon object stays empty.
    mouseIcon_ = v ? std::optional<Picture>(Picture{}) : std::nullopt;
    // Turning the hand off sets the pointer to 1, not back to its earlier value.
    mousePointer_ = v ? 99 : 1;
    applyPointer();
    announce("HAND");
}

void Glintel::setSoftBevel(bool v)
{
    softBevel_ = v;
    colorsUpdated("SOFT");
}

void Glintel::setPictureNormal(const std::optional<Picture> &v)
{
    pictureNormal_ = v;
    // The picture is decoded once here, and an empty optional clears the decoded image; its size
    // is measured before the caption is laid out around it.
    normalImage_ = v ? PictureImage::decode(*v) : PictureImage{};
    MeasurePicture();
    LayoutCaption();
    repaintLast();
    announce("PICN");
}

void Glintel::setPictureOver(const std::optional<Picture> &v)
{
    pictureOver_ = v;
    overImage_ = v ? PictureImage::decode(*v) : PictureImage{};
    if (isHovering_)
        repaintLast();
    announce("PICO");
}

void Glintel::setPicturePosition(int32_t v)
{
    picturePosition_ = v;
    announce("PICPOS");
    LayoutCaption();
    repaintLast();
}

void Glintel::setUseMaskColor(bool v)
{
    useMaskColor_ = v;
    // Without a normal picture to draw there is no repaint.
    if (pictureNormal_)
        repaintLast();
    announce("UMCOL");
}

void Glintel::setUseGreyscale(bool v)
{
    useGreyscale_ = v;
    if (pictureNormal_)
        repaintLast();
    announce("NGREY");
}

void Glintel::setSpecialEffect(int32_t v)
{
    specialEffect_ = v;
    repaintLast();
    announce("FX");
}

void Glintel::setCheckBoxBehaviour(bool v)
{
    checkBox_ = v;
    repaintLast();
    announce("CHECK");
}

void Glintel::setValue(bool v)
{
    value_ = v;
    // The value is drawn only in check box mode; otherwise it is stored and announced without a
    // repaint.
    if (checkBox_)
        repaintUp();
    announce("VALUE");
}

void Glintel::DisableRefresh()
{
    paintEnabled_ = false;
}

void Glintel::Refresh()
{
    // A Transparent button takes a fresh copy of the background first, and painting is switched
    // back on before the last state is repainted.
    if (buttonType_ == Transparent)
        CaptureBackground();
    LoadSchemeColors();
    LayoutCaption();
    paintEnabled_ = true;
    repaintLast();
}

// ---- lifecycle --------------------------------------------------------------

void Glintel::InitNew()
{
    enabled_ = true;
    showFocusRect_ = true;
    useMaskColor_ = true;
    caption_ = host_->displayName();
    font_ = host_->ambientFont();
    fontReplaced();
    buttonType_ = WindowsXP;
    colorScheme_ = UseWindows;
    // The scheme is loaded before the colours are set, because the back and fore colours start
    // from its face and text colours.
    LoadSchemeColors();
    backColor_ = backOver_ = c_.face;
    maskColor_ = DefaultMask;
    foreColor_ = foreOver_ = c_.text;
    LayoutCaption();
}

void Glintel::ReadProperties(const PropertyBag &bag)
{
    const gdi::SystemColors &sys = gdi::SystemColors::current();
    // Each key has a default for blocks that lack it. BCOLO defaults to the BCOL just read and
    // FCOLO to FCOL, so each pair must stay in this order.
    buttonType_ = bag.readInt32("BTYPE", Windows32Bit);
    caption_ = fromU16(bag.readString("TX", u""));
    enabled_ = bag.readBool("ENAB", true);
    // A block without FONT keeps the font the control already has.
    font_ = bag.readFont("FONT", font_);
    fontReplaced();
    colorScheme_ = bag.readInt32("COLTYPE", UseWindows);
    showFocusRect_ = bag.readBool("FOCUSR", true);
    backColor_ = static_cast<uint32_t>(bag.readInt32("BCOL", static_cast<int32_t>(sys.get(gdi::ColorButtonFace))));
    backOver_ = static_cast<uint32_t>(bag.readInt32("BCOLO", static_cast<int32_t>(backColor_)));
    foreColor_ = static_cast<uint32_t>(bag.readInt32("FCOL", static_cast<int32_t>(sys.get(gdi::ColorButtonText))));
    foreOver_ = static_cast<uint32_t>(bag.readInt32("FCOLO", static_cast<int32_t>(foreColor_)));
    maskColor_ = static_cast<uint32_t>(bag.readInt32("MCOL", static_cast<int32_t>(DefaultMask)));
    mousePointer_ = bag.readInt16("MPTR", 0);
    mouseIcon_ = bag.readPicture("MICON");
    applyPointer();
    pictureNormal_ = bag.readPicture("PICN");
    normalImage_ = pictureNormal_ ? PictureImage::decode(*pictureNormal_) : PictureImage{};
    pictureOver_ = bag.readPicture("PICH");
    overImage_ = pictureOver_ ? PictureImage::decode(*pictureOver_) : PictureImage{};
    useMaskColor_ = bag.readBool("UMCOL", true);
    softBevel_ = bag.readBool("SOFT", false);
    picturePosition_ = bag.readInt32("PICPOS", cbLeft);
    useGreyscale_ = bag.readBool("NGREY", false);
    specialEffect_ = bag.readInt32("FX", cbNone);
    setHandPointer(bag.readBool("HAND", false));
    checkBox_ = bag.readBool("CHECK", false);
    value_ = bag.readBool("VALUE", false);
    // The window hears of the enabled state and the access key only after every value has been
    // read and the layout redone.
    if (window_)
        window_->enabledChanged(enabled_);
    MeasurePicture();
    LayoutCaption();
    SetAccessKey();
    if (window_)
        window_->accessKeyChanged(accessKey_);
}

void Glintel::WriteProperties(PropertyBag &bag) const
{
    bag.writeInt32("BTYPE", buttonType_);
    bag.writeString("TX", caption_.toStdU16String());
    bag.writeBool("ENAB", enabled_);
    bag.writeFont("FONT", font_);
    bag.writeInt32("COLTYPE", colorScheme_);
    bag.writeBool("FOCUSR", showFocusRect_);
    bag.writeInt32("BCOL", static_cast<int32_t>(backColor_));
    bag.writeInt32("BCOLO", static_cast<int32_t>(backOver_));
    bag.writeInt32("FCOL", static_cast<int32_t>(foreColor_));
    bag.writeInt32("FCOLO", static_cast<int32_t>(foreOver_));
    bag.writeInt32("MCOL", static_cast<int32_t>(maskColor_));
    bag.writeInt16("MPTR", mousePointer_);
    // The window's icon is an object even when it holds nothing.
    bag.writePicture("MICON", mouseIcon_.value_or(Picture{}));
    bag.writePicture("PICN", pictureNormal_);
    bag.writePicture("PICH", pictureOver_);
    bag.writeBool("UMCOL", useMaskColor_);
    bag.writeBool("SOFT", softBevel_);
    bag.writeInt32("PICPOS", picturePosition_);
    bag.writeBool("NGREY", useGreyscale_);
    bag.writeInt32("FX", specialEffect_);
    bag.writeBool("HAND", handPointer_);
    bag.writeBool("CHECK", checkBox_);
    bag.writeBool("VALUE", value_);
}

void Glintel::Show()
{
    // A Transparent button marks its back buffer as made and copies the background before the
    // first paint in the up state.
    if (buttonType_ == Transparent) {
        backBufferMade_ = true;
        CaptureBackground();
    }
    paintEnabled_ = true;
    LoadSchemeColors();
    repaintUp();
}

void Glintel::Hide()
{
    paintEnabled_ = false;
}

void Glintel::Resize(int width, int height)
{
    // Negative sizes clamp to 0. While captureActive_ is set only the client size is kept, and the
    // drawn size and canvas wait for the next call.
    clientW_ = std::max(width, 0);
    clientH_ = std::max(height, 0);
    if (captureActive_)
        return;
    w_ = clientW_;
    h_ = clientH_;
    canvas_.resize(w_, h_);
    focusRect_ = {0, 0, w_, h_};
    // Styles 7 to 13 (SimpleFlat through OvalFlat, which includes OfficeXP, Transparent and
    // Hover3D) inset the focus rectangle by 3, KDE2 by 5 and then moves it by (1, 1), and every
    // other style by 4.
    if (buttonType_ >= SimpleFlat && buttonType_ <= OvalFlat)
        focusRect_ = focusRect_.inset(3);
    else if (buttonType_ == KDE2)
        focusRect_ = focusRect_.inset(5).moved(1, 1);
    else
        focusRect_ = focusRect_.inset(4);
    LayoutCaption();
    makeRegion();
    if (h_ != 0)
        repaintUp();
}

void Glintel::AmbientChanged()
{
    // A Custom scheme keeps its colours when the container's ambient properties change.
    if (colorScheme_ == Custom)
        return;
    LoadSchemeColors();
    repaintLast();
}

void Glintel::Terminate()
{
    // Painting stops and the back buffer is emptied, so a Transparent button captures the
    // background again on its next Show.
    paintEnabled_ = false;
    backBufferMade_ = false;
    backBuffer_.resize(0, 0);
}

void Glintel::setHovering(bool hovering)
{
    isHovering_ = hovering;
}

void Glintel::setFocus(bool focus)
{
    hasFocus_ = focus;
}

} // namespace glintel
