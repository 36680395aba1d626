#pragma once
// Glintel, the owner-drawn push button. The control draws into a retained
// image and needs no window: a host gives it ambient properties and takes its
// notifications, an optional window shows the image (GlintelWidget).

#include "button/stream/property_bag.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/color.h"
#include "platform/gdi/text.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace glintel {

enum ButtonTypes : int32_t {
    Windows16Bit = 1,
    Windows32Bit = 2,
    WindowsXP = 3,
    Mac = 4,
    JavaMetal = 5,
    Netscape6 = 6,
    SimpleFlat = 7,
    FlatHighlight = 8,
    OfficeXP = 9,
    Transparent = 11,
    Hover3D = 12,
    OvalFlat = 13,
    KDE2 = 14,
};

enum ColorTypes : int32_t { UseWindows = 1, Custom = 2, ForceStandard = 3, UseContainer = 4 };

enum PicPositions : int32_t { cbLeft = 0, cbRight = 1, cbTop = 2, cbBottom = 3, cbBackground = 4 };

enum fx : int32_t { cbNone = 0, cbEmbossed = 1, cbEngraved = 2, cbShadowed = 3 };

// The container that hosts a button.
class GlintelHost {
public:
    virtual ~GlintelHost() = default;
    virtual Font ambientFont() const;
    virtual QString displayName() const { return {}; }
    // False at design time.
    virtual bool userMode() const { return true; }
    virtual bool displayAsDefault() const { return false; }
    // The drawing colours of the parent window (the Use Container scheme).
    virtual uint32_t containerBackColor() const;
    virtual uint32_t containerTextColor() const;
    // The extender: the control's place in its parent, in pixels, and its enabled state.
    virtual QPoint extenderPosition() const { return {}; }
    virtual bool extenderEnabled() const { return true; }
    // A persisted setting changed.
    virtual void propertyChanged(const char * /*key*/) {}
};

// The control's own window: shows the image, takes the outline, and supplies
// what lies under the control for the Transparent style.
class GlintelWindow {
public:
    virtual ~GlintelWindow() = default;
    virtual void imageChanged() {}
    virtual void regionChanged(const QRegion & /*region*/) {}
    virtual void enabledChanged(bool /*enabled*/) {}
    virtual void fontChanged(const QFont & /*font*/) {}
    virtual void pointerChanged(int16_t /*pointer*/, bool /*hand*/) {}
    // The parent's pixels under the control, width x height; false when there are none.
    virtual bool grabBackground(QImage & /*into*/, int /*width*/, int /*height*/) { return false; }
    virtual int32_t handle() const { return 0; }
    // The caption's access key (lower case, or null for none) was set.
    virtual void accessKeyChanged(QChar /*key*/) {}
};

// Receives the control's events; arguments are passed by reference, so a
// handler may change them.
class GlintelEvents {
public:
    virtual ~GlintelEvents() = default;
    virtual void Click() {}
    virtual void MouseDown(int16_t & /*Button*/, int16_t & /*Shift*/, float & /*X*/, float & /*Y*/) {}
    virtual void MouseMove(int16_t & /*Button*/, int16_t & /*Shift*/, float & /*X*/, float & /*Y*/) {}
    virtual void MouseUp(int16_t & /*Button*/, int16_t & /*Shift*/, float & /*X*/, float & /*Y*/) {}
    virtual void KeyPress(int16_t & /*KeyAscii*/) {}
    virtual void KeyDown(int16_t & /*KeyCode*/, int16_t & /*Shift*/) {}
    virtual void KeyUp(int16_t & /*KeyCode*/, int16_t & /*Shift*/) {}
    virtual void MouseOver() {}
    virtual void MouseOut() {}
};

// A picture object decoded for drawing.
struct PictureImage {
    enum Kind { Bitmap, Icon, Other };
    Picture source;
    Kind kind = Other;
    QImage image; // Format_RGB32 for bitmaps, ARGB32 for icons; null when undecodable
    int widthHimetric = 0, heightHimetric = 0;

    static PictureImage decode(const Picture &picture);
};

// The scheme colours every style draws with.
struct SchemeColors {
    uint32_t face = 0, shadow = 0, light = 0, highlight = 0, darkShadow = 0, text = 0,
             textOver = 0, hiliteFrame = 0, hiliteFill = 0, maskRgb = 0, xpBase = 0;
};

// Adds amount to each channel; blue by a share of itself when proportional.
// softBevel halves the amount.
uint32_t ShiftColor(uint32_t colour, int32_t amount, bool proportional, bool softBevel);
// Moves each channel toward white: base + (255 - base) * c / 255.
uint32_t BlendColor(uint32_t colour, int32_t base);

class Glintel {
public:
    explicit Glintel(GlintelHost *host = nullptr);
    ~Glintel();
    Glintel(const Glintel &) = delete;
    Glintel &operator=(const Glintel &) = delete;

    void setWindow(GlintelWindow *window) { window_ = window; }
    void setEvents(GlintelEvents *events) { events_ = events; }
    // Fonts are measured and drawn through faces made here; tests give fixed metrics.
    using FaceFactory = std::function<std::unique_ptr<gdi::TextFace>(const QFont &)>;
    void setFaceFactory(FaceFactory factory);

    // Properties and methods, in interface order.
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t v);
    uint32_t BackOver() const { return backOver_; }
    void setBackOver(uint32_t v);
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t v);
    uint32_t ForeOver() const { return foreOver_; }
    void setForeOver(uint32_t v);
    uint32_t MaskColor() const { return maskColor_; }
    void setMaskColor(uint32_t v);
    int32_t ButtonType() const { return buttonType_; }
    void setButtonType(int32_t v);
    QString Caption() const { return caption_; }
    void setCaption(const QString &v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    Font font() const { return font_; }
    void setFont(const Font &v);
    bool FontBold() const;
    void setFontBold(bool v);
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool v);
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool v);
    int16_t FontSize() const;
    void setFontSize(float points);
    QString FontName() const;
    void setFontName(const QString &v);
    int32_t ColorScheme() const { return colorScheme_; }
    void setColorScheme(int32_t v);
    bool ShowFocusRect() const { return showFocusRect_; }
    void setShowFocusRect(bool v);
    int16_t MousePointer() const { return mousePointer_; }
    // Values outside the 16-bit range throw std::overflow_error, changing nothing.
    void setMousePointer(int32_t v);
    const std::optional<Picture> &MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const std::optional<Picture> &v);
    bool HandPointer() const { return handPointer_; }
    void setHandPointer(bool v);
    int32_t hWnd() const { return window_ ? window_->handle() : 0; }
    bool SoftBevel() const { return softBevel_; }
    void setSoftBevel(bool v);
    const std::optional<Picture> &PictureNormal() const { return pictureNormal_; }
    void setPictureNormal(const std::optional<Picture> &v);
    const std::optional<Picture> &PictureOver() const { return pictureOver_; }
    void setPictureOver(const std::optional<Picture> &v);
    int32_t PicturePosition() const { return picturePosition_; }
    void setPicturePosition(int32_t v);
    bool UseMaskColor() const { return useMaskColor_; }
    void setUseMaskColor(bool v);
    bool UseGreyscale() const { return useGreyscale_; }
    void setUseGreyscale(bool v);
    int32_t SpecialEffect() const { return specialEffect_; }
    void setSpecialEffect(int32_t v);
    bool CheckBoxBehaviour() const { return checkBox_; }
    void setCheckBoxBehaviour(bool v);
    bool Value() const { return value_; }
    void setValue(bool v);
    static QString Version() { return QStringLiteral("2.0.6"); }
    void DisableRefresh();
    void Refresh();

    // Lifecycle, called by the host.
    void InitNew();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;
    void Show();
    void Hide();
    // The client area's new size, in pixels.
    void Resize(int width, int height);
    void AmbientChanged();
    void Terminate();

    // State the input handlers keep; they paint themselves afterwards.
    void setHovering(bool hovering);
    void setFocus(bool focus);
    bool IsHovering() const { return isHovering_; }
    bool HasFocus() const { return hasFocus_; }

    // Painting.
    void PaintButton(int state, bool force);
    const QImage &image() const { return canvas_.image(); }
    uint32_t pixel(int x, int y) const { return canvas_.pixelAt(x, y); }
    const QRegion &region() const { return region_; }

    // Derived state.
    const SchemeColors &colors() const { return c_; }
    int ButtonWidth() const { return w_; }
    int ButtonHeight() const { return h_; }
    gdi::Rect FocusRect() const { return focusRect_; }
    gdi::Rect CaptionRect() const { return captionRect_; }
    gdi::Rect CaptionDownRect() const { return captionDownRect_; }
    int PictureLeft() const { return picLeft_; }
    int PictureTop() const { return picTop_; }
    int PictureWidth() const { return picW_; }
    int PictureHeight() const { return picH_; }
    int LastState() const { return lastState_; }
    int LastCaptionState() const { return lastCaptionState_; }
    bool PaintEnabled() const { return paintEnabled_; }
    // The lower-case access key, or a null character.
    QChar AccessKey() const { return accessKey_; }
    bool hasBackBuffer() const { return backBufferMade_; }
    const QImage &backBuffer() const { return backBuffer_.image(); }
    GlintelEvents *events() const { return events_; }

    // Steps the setters and handlers share.
    void LoadSchemeColors();
    void LayoutCaption();
    void MeasurePicture();
    void PlacePicture();
    void SetAccessKey();
    void CaptureBackground();

private:
    void repaintLast() { PaintButton(lastState_, true); }
    void repaintUp() { PaintButton(0, true); }
    void announce(const char *key);
    void fontReplaced(); // a new window font: new face, the window told
    void fontUpdated();  // and then layout, repaint (up)
    void colorsUpdated(const char *key); // scheme reloaded, repaint (last), announced
    QFont qfont() const;
    uint32_t translate(uint32_t ole) const;
    uint32_t s(uint32_t c, int n) const { return ShiftColor(c, n, false, softBevel_); }
    uint32_t p(uint32_t c, int n) const { return ShiftColor(c, n, true, softBevel_); }
    bool isDefault() const { return host_->displayAsDefault(); }
    void applyPointer();
    gdi::TextFace &face();
    const QString &ansiCaption();

    // Painting by style.
    void drawUp(int hv);
    void drawDown();
    void drawDisabled();
    void drawFocus();
    void drawCaptionFocusFrame();
    void draw3DFrame(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, int inset, bool outerOnly);
    void drawXpGradient(uint32_t base, bool down);
    void drawKdeGradient();
    void drawKdeFrame();
    void drawXpHotLines(const uint32_t (&set)[5]);
    void drawXpBevel();
    void drawMacFrame();
    void drawCorners(uint32_t colour);
    void copyBackBuffer();
    void makeRegion();

    // Caption and picture.
    void drawCaption(int textState);
    void drawCaptionText(const gdi::Rect &rect, uint32_t colour);
    void drawCaptionEffect(const gdi::Rect &rect);
    void drawPicture(int pictureState);
    void drawPictureEffect(int offset, const PictureImage &picture);
    void blitPicture(int x, int y, int width, int height, const PictureImage &picture,
                     int64_t colour, bool silhouette, bool greyscale, bool blend);

    GlintelHost defaultHost_;
    GlintelHost *host_;
    GlintelWindow *window_ = nullptr;
    GlintelEvents *events_ = nullptr;
    FaceFactory faceFactory_;
    std::unique_ptr<gdi::TextFace> face_;

    // Settings.
    uint32_t backColor_ = 0, backOver_ = 0, foreColor_ = 0, foreOver_ = 0, maskColor_ = 0xC0C0C0;
    int32_t buttonType_ = WindowsXP, colorScheme_ = UseWindows, picturePosition_ = cbLeft,
            specialEffect_ = cbNone;
    bool useMaskColor_ = false, useGreyscale_ = false, softBevel_ = false, showFocusRect_ = false,
         checkBox_ = false, value_ = false, enabled_ = false, handPointer_ = false;
    std::optional<Picture> pictureNormal_, pictureOver_, mouseIcon_;
    PictureImage normalImage_, overImage_;
    QString caption_;
    QString ansiSource_, ansiCaption_;
    Font font_;
    int16_t mousePointer_ = 0;

    // Derived state.
    SchemeColors c_;
    int w_ = 0, h_ = 0, clientW_ = 0, clientH_ = 0;
    gdi::Rect focusRect_, captionRect_, captionDownRect_;
    gdi::TextLayout captionLayout_; // the caption's lines, as LayoutCaption measured them
    int picLeft_ = 0, picTop_ = 0, picW_ = 0, picH_ = 0;
    QRegion region_;
    gdi::Canvas backBuffer_;
    bool backBufferMade_ = false;
    int lastState_ = 0;
    QString lastCaption_;
    int lastCaptionState_ = 0;
    bool isHovering_ = false, hasFocus_ = false, paintEnabled_ = false, captureActive_ = false;
    QChar accessKey_;
    gdi::Canvas canvas_;
};

} // namespace glintel
