#pragma once
// The public interface of the Glintel button component: the shared library
// libGlintel.so, class Glintel, ProgID "ucGlintel.Glintel".
//
// A host creates the control through the component layer,
//   auto control = com::create<glintel::IGlintelControl>(glintel::kGlintelProgId);
// gives it a site (ambient properties, extender, change notices), an event
// sink, a parent widget to live in, and its settings block; it then talks to
// the control through _Glintel.
//
// The control and its host run in one process on one thread and share Qt, so
// Qt types cross this interface: the host hands over the parent QWidget and
// gets the control's window back as a QWidget, and strings are QString.
// Members are plain virtual methods returning HRESULT, in the order of the
// control's automation interface; the automation dispatch slots (dispatch ids,
// late binding) are not provided, since every client binds to the vtable.
// Booleans are bool (True and False of the automation interface).
//
// Reference rules: the control keeps no reference on its site or its sink;
// the host keeps both alive until it has released the control or called
// SetSite(nullptr) and Unadvise(). The control's window belongs to the
// control: it goes when the control is released (or earlier, with its parent
// widget, after which every member fails with E_UNEXPECTED). An event handler
// may release the control; it must not delete the control's window or its
// parent directly (QObject::deleteLater does).

#include "button/stream/property_bag.h"
#include "platform/com/com.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace glintel {

inline constexpr com::Guid LIBID_ucGlintel = com::Guid::parse("{531653E6-69A2-40A4-8734-91C78B33DD08}");
inline constexpr com::Guid CLSID_Glintel = com::Guid::parse("{1CC56B94-B7FD-4D25-9CCB-54B11C86F475}");
inline constexpr com::Guid GUID_ButtonTypes = com::Guid::parse("{578BFE14-6663-42F5-972E-674B6FEFC08A}");
inline constexpr com::Guid GUID_ColorTypes = com::Guid::parse("{FED24EFC-7D93-4EDA-9E2A-B256D1FE08D0}");
inline constexpr com::Guid GUID_PicPositions = com::Guid::parse("{69887C7F-A5CD-4102-B8F5-4208493606A4}");
inline constexpr com::Guid GUID_fx = com::Guid::parse("{F81E0917-D660-4829-9F93-4DAFC02BB311}");
inline constexpr const char *kGlintelProgId = "ucGlintel.Glintel";

inline constexpr com::HRESULT E_UNEXPECTED = static_cast<com::HRESULT>(0x8000FFFFu);

// An OLE colour: RGB with red in the lowest byte, or a system-colour reference.
using OLE_COLOR = std::uint32_t;

// The control's default interface. Object properties (Font, MouseIcon and the
// pictures) are set by reference; a picture that is none is std::nullopt.
struct _Glintel : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{6610E414-8ED3-4709-B060-2C44B0B3584C}");

    virtual com::HRESULT get_BackColor(OLE_COLOR *v) = 0;
    virtual com::HRESULT put_BackColor(OLE_COLOR v) = 0;
    virtual com::HRESULT get_BackOver(OLE_COLOR *v) = 0;
    virtual com::HRESULT put_BackOver(OLE_COLOR v) = 0;
    virtual com::HRESULT get_ForeColor(OLE_COLOR *v) = 0;
    virtual com::HRESULT put_ForeColor(OLE_COLOR v) = 0;
    virtual com::HRESULT get_ForeOver(OLE_COLOR *v) = 0;
    virtual com::HRESULT put_ForeOver(OLE_COLOR v) = 0;
    virtual com::HRESULT get_MaskColor(OLE_COLOR *v) = 0;
    virtual com::HRESULT put_MaskColor(OLE_COLOR v) = 0;
    virtual com::HRESULT get_ButtonType(std::int32_t *v) = 0;
    virtual com::HRESULT put_ButtonType(std::int32_t v) = 0;
    virtual com::HRESULT get_Caption(QString *v) = 0;  // the default member
    virtual com::HRESULT put_Caption(const QString &v) = 0;
    virtual com::HRESULT get_Enabled(bool *v) = 0;
    virtual com::HRESULT put_Enabled(bool v) = 0;
    virtual com::HRESULT get_Font(Font *v) = 0;
    virtual com::HRESULT putref_Font(const Font &v) = 0;
    virtual com::HRESULT get_FontBold(bool *v) = 0;
    virtual com::HRESULT put_FontBold(bool v) = 0;
    virtual com::HRESULT get_FontItalic(bool *v) = 0;
    virtual com::HRESULT put_FontItalic(bool v) = 0;
    virtual com::HRESULT get_FontUnderline(bool *v) = 0;
    virtual com::HRESULT put_FontUnderline(bool v) = 0;
    virtual com::HRESULT get_FontSize(std::int16_t *v) = 0;
    virtual com::HRESULT put_FontSize(float points) = 0;
    virtual com::HRESULT get_FontName(QString *v) = 0;
    virtual com::HRESULT put_FontName(const QString &v) = 0;
    virtual com::HRESULT get_ColorScheme(std::int32_t *v) = 0;
    virtual com::HRESULT put_ColorScheme(std::int32_t v) = 0;
    virtual com::HRESULT get_ShowFocusRect(bool *v) = 0;
    virtual com::HRESULT put_ShowFocusRect(bool v) = 0;
    virtual com::HRESULT get_MousePointer(std::int16_t *v) = 0;
    // Fails with automation error 6 "Overflow" outside the 16-bit range.
    virtual com::HRESULT put_MousePointer(std::int32_t v) = 0;
    virtual com::HRESULT get_MouseIcon(std::optional<Picture> *v) = 0;
    virtual com::HRESULT putref_MouseIcon(const std::optional<Picture> &v) = 0;
    virtual com::HRESULT get_HandPointer(bool *v) = 0;
    virtual com::HRESULT put_HandPointer(bool v) = 0;
    virtual com::HRESULT get_hWnd(std::int32_t *v) = 0;
    virtual com::HRESULT get_SoftBevel(bool *v) = 0;
    virtual com::HRESULT put_SoftBevel(bool v) = 0;
    virtual com::HRESULT get_PictureNormal(std::optional<Picture> *v) = 0;
    virtual com::HRESULT putref_PictureNormal(const std::optional<Picture> &v) = 0;
    virtual com::HRESULT get_PictureOver(std::optional<Picture> *v) = 0;
    virtual com::HRESULT putref_PictureOver(const std::optional<Picture> &v) = 0;
    virtual com::HRESULT get_PicturePosition(std::int32_t *v) = 0;
    virtual com::HRESULT put_PicturePosition(std::int32_t v) = 0;
    virtual com::HRESULT get_UseMaskColor(bool *v) = 0;
    virtual com::HRESULT put_UseMaskColor(bool v) = 0;
    virtual com::HRESULT get_UseGreyscale(bool *v) = 0;
    virtual com::HRESULT put_UseGreyscale(bool v) = 0;
    virtual com::HRESULT get_SpecialEffect(std::int32_t *v) = 0;
    virtual com::HRESULT put_SpecialEffect(std::int32_t v) = 0;
    virtual com::HRESULT get_CheckBoxBehaviour(bool *v) = 0;
    virtual com::HRESULT put_CheckBoxBehaviour(bool v) = 0;
    virtual com::HRESULT get_Value(bool *v) = 0;
    virtual com::HRESULT put_Value(bool v) = 0;
    virtual com::HRESULT get_Version(QString *v) = 0;
    virtual com::HRESULT DisableRefresh() = 0;
    virtual com::HRESULT Refresh() = 0;

protected:
    ~_Glintel() = default;
};

// The control's events, implemented by the host. Arguments are passed by
// reference: the control goes on with the values a handler leaves. What a
// handler returns is not looked at.
struct __Glintel : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{76C47916-B0EA-4023-AA1C-EE741F2E454B}");

    virtual com::HRESULT Click() = 0;
    virtual com::HRESULT MouseDown(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y) = 0;
    virtual com::HRESULT MouseMove(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y) = 0;
    virtual com::HRESULT MouseUp(std::int16_t &Button, std::int16_t &Shift, float &X, float &Y) = 0;
    virtual com::HRESULT KeyPress(std::int16_t &KeyAscii) = 0;
    virtual com::HRESULT KeyDown(std::int16_t &KeyCode, std::int16_t &Shift) = 0;
    virtual com::HRESULT KeyUp(std::int16_t &KeyCode, std::int16_t &Shift) = 0;
    virtual com::HRESULT MouseOver() = 0;
    virtual com::HRESULT MouseOut() = 0;

protected:
    ~__Glintel() = default;
};

// A sink that ignores every event, for hosts that want only some of them:
// derive from com::Object<DefaultGlintelEvents> and override those.
struct DefaultGlintelEvents : __Glintel {
    com::HRESULT Click() override { return com::S_OK; }
    com::HRESULT MouseDown(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT MouseMove(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT MouseUp(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT KeyPress(std::int16_t &) override { return com::S_OK; }
    com::HRESULT KeyDown(std::int16_t &, std::int16_t &) override { return com::S_OK; }
    com::HRESULT KeyUp(std::int16_t &, std::int16_t &) override { return com::S_OK; }
    com::HRESULT MouseOver() override { return com::S_OK; }
    com::HRESULT MouseOut() override { return com::S_OK; }

protected:
    ~DefaultGlintelEvents() = default;
};

// The host's side of a placed control: its ambient properties, its extender
// and the notice of each changed persisted setting. A member that fails
// leaves the control's default in place.
struct IGlintelSite : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{3E0C6A51-6F2D-4B7E-9A41-5D2C8E1B7A01}");

    virtual com::HRESULT GetAmbientFont(Font *v) = 0;
    virtual com::HRESULT GetDisplayName(QString *v) = 0;
    // False at design time.
    virtual com::HRESULT GetUserMode(bool *v) = 0;
    virtual com::HRESULT GetDisplayAsDefault(bool *v) = 0;
    // The container's colours, for the Use Container scheme.
    virtual com::HRESULT GetAmbientBackColor(OLE_COLOR *v) = 0;
    virtual com::HRESULT GetAmbientForeColor(OLE_COLOR *v) = 0;
    // The extender: the control's place in its parent, in pixels, and its enabled state.
    virtual com::HRESULT GetExtenderPosition(std::int32_t *x, std::int32_t *y) = 0;
    virtual com::HRESULT GetExtenderEnabled(bool *v) = 0;
    // The persisted setting with this key (upper case, e.g. "TX") changed.
    virtual com::HRESULT OnPropertyChanged(const char *key) = 0;

protected:
    ~IGlintelSite() = default;
};

// Placing, persisting and connecting the control.
struct IGlintelControl : com::IUnknown {
    static constexpr com::Guid IID = com::Guid::parse("{3E0C6A51-6F2D-4B7E-9A41-5D2C8E1B7A02}");

    // Before InitNew or Load; nullptr detaches the site.
    virtual com::HRESULT SetSite(IGlintelSite *site) = 0;
    // One sink at a time; nullptr or Unadvise stops the events.
    virtual com::HRESULT Advise(__Glintel *sink) = 0;
    virtual com::HRESULT Unadvise() = 0;
    // Makes the control's window a child of parent (hidden until the host
    // shows it) and hands it out; the control keeps owning it.
    virtual com::HRESULT PlaceIn(QWidget *parent, QWidget **window) = 0;
    virtual com::HRESULT GetWindow(QWidget **window) = 0;
    // A new instance: settings from the site's ambient properties.
    virtual com::HRESULT InitNew() = 0;
    // Reads a settings block; the host's "_extentx" and "_extenty" records,
    // when present, size the window. A malformed block reads as defaults.
    virtual com::HRESULT Load(const std::uint8_t *block, std::size_t size) = 0;
    // Writes the settings block: the window's extents, then every setting.
    virtual com::HRESULT Save(std::vector<std::uint8_t> *block) = 0;
    // The site's ambient properties changed.
    virtual com::HRESULT AmbientChanged() = 0;

protected:
    ~IGlintelControl() = default;
};

} // namespace glintel
