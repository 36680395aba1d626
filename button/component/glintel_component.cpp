// The Glintel component library: the control class behind the interfaces of
// glintel_component.h, its class factory and the four entry points.

#include "button/component/glintel_component.h"

#include "button/glintel_button.h"
#include "button/stream/settings_stream.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

namespace glintel {
namespace {

// The module counter handed to the class factory and to every object, and queried by
// DllCanUnloadNow.
com::ModuleCounter g_module;

// What the control asks of its host, answered by the site when there is one.
class SiteHost final : public GlintelHost {
public:
    // Null until SetSite and again after detach. Every answer falls back to the base class's value
    // or a fixed default when the site is null or its call fails.
    IGlintelSite *site = nullptr;

    Font ambientFont() const override
    {
        Font f;
        // On failure the base class's font is returned, not whatever the site wrote into f.
        return site && com::succeeded(site->GetAmbientFont(&f)) ? f : GlintelHost::ambientFont();
    }
    QString displayName() const override
    {
        QString s;
        return site && com::succeeded(site->GetDisplayName(&s)) ? s : QString();
    }
    // Without a site, user mode is assumed on, display-as-default off and the extender enabled.
    bool userMode() const override { return ask(&IGlintelSite::GetUserMode, true); }
    bool displayAsDefault() const override { return ask(&IGlintelSite::GetDisplayAsDefault, false); }
    uint32_t containerBackColor() const override
    {
        OLE_COLOR c = 0;
        return site && com::succeeded(site->GetAmbientBackColor(&c)) ? c : GlintelHost::containerBackColor();
    }
    uint32_t containerTextColor() const override
    {
        OLE_COLOR c = 0;
        return site && com::succeeded(site->GetAmbientForeColor(&c)) ? c : GlintelHost::containerTextColor();
    }
    QPoint extenderPosition() const override
    {
        std::int32_t x = 0, y = 0;
        // A missing site or failed call yields the origin.
        return site && com::succeeded(site->GetExtenderPosition(&x, &y)) ? QPoint(x, y) : QPoint();
    }
    bool extenderEnabled() const override { return ask(&IGlintelSite::GetExtenderEnabled, true); }
    void propertyChanged(const char *key) override
    {
        if (site)
            site->OnPropertyChanged(key);
    }

private:
    // Calls the given site member through a member pointer. v starts at the fallback, but on
    // success whatever the site wrote is returned.
    bool ask(com::HRESULT (IGlintelSite::*member)(bool *), bool fallback) const
    {
        bool v = fallback;
        return site && com::succeeded((site->*member)(&v)) ? v : fallback;
    }
};

// Passes the control's events on to the host's sink.
class SinkEvents final : public GlintelEvents {
public:
    // Null after Unadvise or detach; every forward checks it, so events arriving then are dropped.
    __Glintel *sink = nullptr;

    void Click() override { if (sink) sink->Click(); }
    void MouseDown(int16_t &b, int16_t &s, float &x, float &y) override { if (sink) sink->MouseDown(b, s, x, y); }
    void MouseMove(int16_t &b, int16_t &s, float &x, float &y) override { if (sink) sink->MouseMove(b, s, x, y); }
    void MouseUp(int16_t &b, int16_t &s, float &x, float &y) override { if (sink) sink->MouseUp(b, s, x, y); }
    void KeyPress(int16_t &k) override { if (sink) sink->KeyPress(k); }
    void KeyDown(int16_t &k, int16_t &s) override { if (sink) sink->KeyDown(k, s); }
    void KeyUp(int16_t &k, int16_t &s) override { if (sink) sink->KeyUp(k, s); }
    void MouseOver() override { if (sink) sink->MouseOver(); }
    void MouseOut() override { if (sink) sink->MouseOut(); }
};

// The host adapters live with the window: the window may outlive the
// control object by a turn of the event loop, and the control inside it
// must find its host until then.
struct HostParts {
    SiteHost host;
    SinkEvents events;
};

// HostParts is listed before GlintelButton, and bases are built in declaration order. host and
// events therefore exist before the button's constructor receives &host, and they are destroyed
// after the button.
class ControlWindow final : private HostParts, public GlintelButton {
public:
    // Events are attached right after construction, so the control can raise them before any sink
    // is advised; they are dropped until one is.
    ControlWindow() : GlintelButton(&host) { control().setEvents(&events); }
    // Called from the object's destructor; the window keeps running but stops reaching the host's
    // site and sink.
    void detach()
    {
        host.site = nullptr;
        events.sink = nullptr;
    }
    // Lets the owning object reach the adapters through the private base.
    HostParts &parts() { return *this; }
};

// Each accessor forwards through get, put or body to the Glintel inside the window. window_ is a
// QPointer, which Qt nulls when the window is destroyed, for example with a former parent, so
// later calls return E_UNEXPECTED instead of touching freed memory.
class GlintelObject final : public com::Object<_Glintel, IGlintelControl> {
public:
    explicit GlintelObject(com::ModuleCounter *module) : Object(module)
    {
        // Widgets need a QApplication; a bare QCoreApplication or none at all makes construction
        // throw, and no window is made.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            throw std::runtime_error("Glintel needs a running QApplication");
        // The window starts without a parent; it gets one in PlaceIn and is freed through
        // deleteLater in the destructor.
        window_ = new ControlWindow;
    }

    // ---- _Glintel

    com::HRESULT get_BackColor(OLE_COLOR *v) override { return get(v, &Glintel::BackColor); }
    com::HRESULT put_BackColor(OLE_COLOR v) override { return put(&Glintel::setBackColor, v); }
    com::HRESULT get_BackOver(OLE_COLOR *v) override { return get(v, &Glintel::BackOver); }
    com::HRESULT put_BackOver(OLE_COLOR v) override { return put(&Glintel::setBackOver, v); }
    com::HRESULT get_ForeColor(OLE_COLOR *v) override { return get(v, &Glintel::ForeColor); }
    com::HRESULT put_ForeColor(OLE_COLOR v) override { return put(&Glintel::setForeColor, v); }
    com::HRESULT get_ForeOver(OLE_COLOR *v) override { return get(v, &Glintel::ForeOver); }
    com::HRESULT put_ForeOver(OLE_COLOR v) override { return put(&Glintel::setForeOver, v); }
    com::HRESULT get_MaskColor(OLE_COLOR *v) override { return get(v, &Glintel::MaskColor); }
    com::HRESULT put_MaskColor(OLE_COLOR v) override { return put(&Glintel::setMaskColor, v); }
    com::HRESULT get_ButtonType(std::int32_t *v) override { return get(v, &Glintel::ButtonType); }
    com::HRESULT put_ButtonType(std::int32_t v) override { return put(&Glintel::setButtonType, v); }
    com::HRESULT get_Caption(QString *v) override { return get(v, &Glintel::Caption); }
    com::HRESULT put_Caption(const QString &v) override { return put(&Glintel::setCaption, v); }
    com::HRESULT get_Enabled(bool *v) override { return get(v, &Glintel::Enabled); }
    com::HRESULT put_Enabled(bool v) override { return put(&Glintel::setEnabled, v); }
    com::HRESULT get_Font(Font *v) override { return get(v, &Glintel::font); }
    com::HRESULT putref_Font(const Font &v) override { return put(&Glintel::setFont, v); }
    com::HRESULT get_FontBold(bool *v) override { return get(v, &Glintel::FontBold); }
    com::HRESULT put_FontBold(bool v) override { return put(&Glintel::setFontBold, v); }
    com::HRESULT get_FontItalic(bool *v) override { return get(v, &Glintel::FontItalic); }
    com::HRESULT put_FontItalic(bool v) override { return put(&Glintel::setFontItalic, v); }
    com::HRESULT get_FontUnderline(bool *v) override { return get(v, &Glintel::FontUnderline); }
    com::HRESULT put_FontUnderline(bool v) override { return put(&Glintel::setFontUnderline, v); }
    com::HRESULT get_FontSize(std::int16_t *v) override { return get(v, &Glintel::FontSize); }
    com::HRESULT put_FontSize(float v) override { return put(&Glintel::setFontSize, v); }
    com::HRESULT get_FontName(QString *v) override { return get(v, &Glintel::FontName); }
    com::HRESULT put_FontName(const QString &v) override { return put(&Glintel::setFontName, v); }
    com::HRESULT get_ColorScheme(std::int32_t *v) override { return get(v, &Glintel::ColorScheme); }
    com::HRESULT put_ColorScheme(std::int32_t v) override { return put(&Glintel::setColorScheme, v); }
    com::HRESULT get_ShowFocusRect(bool *v) override { return get(v, &Glintel::ShowFocusRect); }
    com::HRESULT put_ShowFocusRect(bool v) override { return put(&Glintel::setShowFocusRect, v); }
    com::HRESULT get_MousePointer(std::int16_t *v) override { return get(v, &Glintel::MousePointer); }
    // An overflow_error from setMousePointer becomes automation error 6, "Overflow", with source
    // "ucGlintel"; other exceptions are left to com::guard in body.
    com::HRESULT put_MousePointer(std::int32_t v) override
    {
        return body([&](Glintel &c) {
            try {
                c.setMousePointer(v);
            } catch (const std::overflow_error &) {
                throw com::AutomationError(6, "ucGlintel", "Overflow");
            }
        });
    }
    com::HRESULT get_MouseIcon(std::optional<Picture> *v) override { return get(v, &Glintel::MouseIcon); }
    com::HRESULT putref_MouseIcon(const std::optional<Picture> &v) override { return put(&Glintel::setMouseIcon, v); }
    com::HRESULT get_HandPointer(bool *v) override { return get(v, &Glintel::HandPointer); }
    com::HRESULT put_HandPointer(bool v) override { return put(&Glintel::setHandPointer, v); }
    com::HRESULT get_hWnd(std::int32_t *v) override { return get(v, &Glintel::hWnd); }
    com::HRESULT get_SoftBevel(bool *v) override { return get(v, &Glintel::SoftBevel); }
    com::HRESULT put_SoftBevel(bool v) override { return put(&Glintel::setSoftBevel, v); }
    com::HRESULT get_PictureNormal(std::optional<Picture> *v) override { return get(v, &Glintel::PictureNormal); }
    com::HRESULT putref_PictureNormal(const std::optional<Picture> &v) override { return put(&Glintel::setPictureNormal, v); }
    com::HRESULT get_PictureOver(std::optional<Picture> *v) override { return get(v, &Glintel::PictureOver); }
    com::HRESULT putref_PictureOver(const std::optional<Picture> &v) override { return put(&Glintel::setPictureOver, v); }
    com::HRESULT get_PicturePosition(std::int32_t *v) override { return get(v, &Glintel::PicturePosition); }
    com::HRESULT put_PicturePosition(std::int32_t v) override { return put(&Glintel::setPicturePosition, v); }
    com::HRESULT get_UseMaskColor(bool *v) override { return get(v, &Glintel::UseMaskColor); }
    com::HRESULT put_UseMaskColor(bool v) override { return put(&Glintel::setUseMaskColor, v); }
    com::HRESULT get_UseGreyscale(bool *v) override { return get(v, &Glintel::UseGreyscale); }
    com::HRESULT put_UseGreyscale(bool v) override { return put(&Glintel::setUseGreyscale, v); }
    com::HRESULT get_SpecialEffect(std::int32_t *v) override { return get(v, &Glintel::SpecialEffect); }
    com::HRESULT put_SpecialEffect(std::int32_t v) override { return put(&Glintel::setSpecialEffect, v); }
    com::HRESULT get_CheckBoxBehaviour(bool *v) override { return get(v, &Glintel::CheckBoxBehaviour); }
    com::HRESULT put_CheckBoxBehaviour(bool v) override { return put(&Glintel::setCheckBoxBehaviour, v); }
    com::HRESULT get_Value(bool *v) override { return get(v, &Glintel::Value); }
    com::HRESULT put_Value(bool v) override { return put(&Glintel::setValue, v); }
    // Needs no window, so it still answers after the window is gone.
    com::HRESULT get_Version(QString *v) override
    {
        if (!v)
            return com::E_POINTER;
        *v = Glintel::Version();
        return com::S_OK;
    }
    com::HRESULT DisableRefresh() override { return body([](Glintel &c) { c.DisableRefresh(); }); }
    com::HRESULT Refresh() override { return body([](Glintel &c) { c.Refresh(); }); }

    // ---- IGlintelControl

    com::HRESULT SetSite(IGlintelSite *site) override
    {
        // Stores the site in the window's host so the control's ambient queries reach it; a null
        // site switches them back to defaults.
        if (!window_)
            return E_UNEXPECTED;
        window_->parts().host.site = site;
        return com::S_OK;
    }
    com::HRESULT Advise(__Glintel *sink) override
    {
        if (!window_)
            return E_UNEXPECTED;
        window_->parts().events.sink = sink;
        return com::S_OK;
    }
    // The same as advising a null sink, so later events are dropped.
    com::HRESULT Unadvise() override { return Advise(nullptr); }
    // Reparents the window and leaves it hidden; it stays hidden until the caller shows it.
    com::HRESULT PlaceIn(QWidget *parent, QWidget **window) override
    {
        if (!window_)
            return E_UNEXPECTED;
        window_->setParent(parent);
        window_->hide();
        if (window)
            *window = window_;
        return com::S_OK;
    }
    com::HRESULT GetWindow(QWidget **window) override
    {
        // When the window is gone, *window is set to null and E_UNEXPECTED is returned.
        if (!window)
            return com::E_POINTER;
        *window = window_;
        return window_ ? com::S_OK : E_UNEXPECTED;
    }
    com::HRESULT InitNew() override { return body([](Glintel &c) { c.InitNew(); }); }
    com::HRESULT Load(const std::uint8_t *block, std::size_t size) override
    {
        // A null block with size 0 is accepted and read as an empty block.
        if (!block && size != 0)
            return com::E_POINTER;
        return body([&](Glintel &c) {
            const PropertyBag bag = readSettingsBlock({block, size});
            // Resizes only when both extents are present; they are read in HIMETRIC and converted
            // to pixels. This happens before ReadProperties applies the remaining properties.
            if (bag.contains(kExtentX) && bag.contains(kExtentY))
                window_->resize(himetricToPixels(bag.readInt32(kExtentX, 0)),
                                himetricToPixels(bag.readInt32(kExtentY, 0)));
            c.ReadProperties(bag);
        });
    }
    com::HRESULT Save(std::vector<std::uint8_t> *block) override
    {
        if (!block)
            return com::E_POINTER;
        return body([&](Glintel &c) {
            PropertyBag bag;
            // Extents come from the window's current pixel size and are written before the
            // control's own properties.
            writeExtents(bag, window_->width(), window_->height());
            c.WriteProperties(bag);
            *block = writeSettingsBlock(bag);
        });
    }
    com::HRESULT AmbientChanged() override { return body([](Glintel &c) { c.AmbientChanged(); }); }

private:
    // Private, so code outside the class cannot delete the object directly.
    ~GlintelObject() override
    {
        if (window_) {
            // Events of the current turn may still reach the window; they
            // find neither site nor sink.
            window_->detach();
            window_->hide();
            // Unparented so that only the deferred deletion frees the window, not its former
            // parent.
            window_->setParent(nullptr);
            window_->deleteLater();
        }
    }

    // Every property and method call passes through here. It returns E_UNEXPECTED once the window
    // is gone; otherwise the call runs inside com::guard, which produces the returned HRESULT.
    template <class F>
    com::HRESULT body(F &&f)
    {
        if (!window_)
            return E_UNEXPECTED;
        return com::guard([&] { f(window_->control()); });
    }
    // A null output pointer returns E_POINTER before the control is touched.
    template <class T, class R>
    com::HRESULT get(T *out, R (Glintel::*getter)() const)
    {
        if (!out)
            return com::E_POINTER;
        return body([&](Glintel &c) { *out = (c.*getter)(); });
    }
    // v is converted to the setter's parameter type at the call, as when put_FontSize passes a
    // float.
    template <class Arg, class V>
    com::HRESULT put(void (Glintel::*setter)(Arg), const V &v)
    {
        return body([&](Glintel &c) { (c.*setter)(v); });
    }

    QPointer<ControlWindow> window_;
};

// Each call makes a new factory bound to the module counter.
com::IClassFactory *glintelFactory()
{
    return new com::ClassFactory<GlintelObject>(&g_module);
}

// The only class this library offers; all four exports below work from this table.
const com::ClassEntry kClasses[] = {
    {CLSID_Glintel, kGlintelProgId, "Glintel", glintelFactory},
};

} // namespace
} // namespace glintel

// Registers every class in kClasses.
COM_EXPORT com::HRESULT DllRegisterServer()
{
    return com::registerServer(glintel::kClasses, &glintel::g_module);
}

// Removes the registration of every class in kClasses.
COM_EXPORT com::HRESULT DllUnregisterServer()
{
    return com::unregisterServer(glintel::kClasses);
}

// Looks up the requested class in kClasses and hands back its factory under the requested
// interface.
COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid *clsid, const com::Guid *iid, void **out)
{
    return com::getClassObject(glintel::kClasses, clsid, iid, out);
}

// Answers from the module counter shared by the factories and objects.
COM_EXPORT com::HRESULT DllCanUnloadNow()
{
    return com::canUnloadNow(glintel::g_module);
}
