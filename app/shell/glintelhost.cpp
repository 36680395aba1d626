#include "app/shell/glintelhost.h"

#include "app/shell/validasi.h"
#include "button/component/glintel_component.h"

#include <QBuffer>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace ravo {

namespace {

constexpr char kGlintelProperty[] = "ravoGlintel";

// The host's answers to the control: the window's font, run time, its place.
class Site final : public com::Object<glintel::IGlintelSite> {
public:
    Site(QString name, QPoint position) : name_(std::move(name)), position_(position) {}

    com::HRESULT GetAmbientFont(glintel::Font *v) override
    {
        v->name = "DejaVu Sans";
        v->setPoints(8.25);
        return com::S_OK;
    }
    com::HRESULT GetDisplayName(QString *v) override
    {
        *v = name_;
        return com::S_OK;
    }
    com::HRESULT GetUserMode(bool *v) override
    {
        *v = true;
        return com::S_OK;
    }
    com::HRESULT GetDisplayAsDefault(bool *v) override
    {
        *v = false;
        return com::S_OK;
    }
    com::HRESULT GetAmbientBackColor(glintel::OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetAmbientForeColor(glintel::OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetExtenderPosition(std::int32_t *x, std::int32_t *y) override
    {
        *x = position_.x();
        *y = position_.y();
        return com::S_OK;
    }
    com::HRESULT GetExtenderEnabled(bool *v) override
    {
        *v = true;
        return com::S_OK;
    }
    com::HRESULT OnPropertyChanged(const char *) override { return com::S_OK; }

private:
    QString name_;
    QPoint position_;
};

// The program reacts to Click only.
class Sink final : public com::Object<glintel::__Glintel> {
public:
    explicit Sink(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

    com::HRESULT Click() override
    {
        if (onClick_)
            onClick_();
        return com::S_OK;
    }
    com::HRESULT MouseDown(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT MouseMove(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT MouseUp(std::int16_t &, std::int16_t &, float &, float &) override { return com::S_OK; }
    com::HRESULT KeyPress(std::int16_t &) override { return com::S_OK; }
    com::HRESULT KeyDown(std::int16_t &, std::int16_t &) override { return com::S_OK; }
    com::HRESULT KeyUp(std::int16_t &, std::int16_t &) override { return com::S_OK; }
    com::HRESULT MouseOver() override { return com::S_OK; }
    com::HRESULT MouseOut() override { return com::S_OK; }

private:
    std::function<void()> onClick_;
};

// Keeps the control, its site and its sink for the life of the parent window;
// the control lets go of both before they go.
class Holder : public QObject {
public:
    Holder(QObject *parent, com::Ptr<glintel::IGlintelControl> control, com::Ptr<Site> site, com::Ptr<Sink> sink)
        : QObject(parent), control_(std::move(control)), site_(std::move(site)), sink_(std::move(sink))
    {
    }
    ~Holder() override
    {
        control_->Unadvise();
        control_->SetSite(nullptr);
        control_.reset();
    }

private:
    com::Ptr<glintel::IGlintelControl> control_;
    com::Ptr<Site> site_;
    com::Ptr<Sink> sink_;
};

QRect placeOf(const GlintelSpec &spec)
{
    return QRect(twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width),
                 twipsToPixels(spec.height));
}

glintel::Picture pictureOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return glintel::Picture{std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

QWidget *tryGlintel(QWidget *parent, const GlintelSpec &spec, const std::function<void()> &onClick)
{
    com::Ptr<glintel::IGlintelControl> control;
    if (com::failed(com::createInstance(glintel::kGlintelProgId, glintel::IGlintelControl::IID, control.putVoid())))
        return nullptr;
    auto button = control.as<glintel::_Glintel>();
    if (!button)
        return nullptr;
    const QRect place = placeOf(spec);
    auto site = com::make<Site>(spec.name, place.topLeft());
    auto sink = com::make<Sink>(onClick);
    QWidget *window = nullptr;
    if (com::failed(control->SetSite(site.get())) || com::failed(control->PlaceIn(parent, &window)) || !window ||
        com::failed(control->InitNew()))
        return nullptr;
    button->put_ButtonType(spec.buttonType);
    button->put_ColorScheme(spec.colorScheme);
    button->put_BackColor(spec.backColor);
    button->put_ForeColor(spec.foreColor);
    button->put_MousePointer(spec.mousePointer);
    if (!spec.picture.isNull())
        button->putref_PictureNormal(pictureOf(spec.picture));
    button->put_PicturePosition(spec.picturePosition);
    button->put_Caption(spec.caption);
    control->Advise(sink.get());
    new Holder(parent, control, site, sink);
    window->setProperty(kGlintelProperty, true);
    window->setObjectName(spec.name);
    window->setGeometry(place);
    window->setToolTip(spec.toolTip);
    window->show();
    return window;
}

} // namespace

QWidget *createGlintel(QWidget *parent, const GlintelSpec &spec, std::function<void()> onClick)
{
    if (QWidget *window = tryGlintel(parent, spec, onClick))
        return window;
    qWarning("The Glintel component is not available; %s is a plain button", qPrintable(spec.name));
    auto *fallback = new QPushButton(spec.caption, parent);
    fallback->setObjectName(spec.name);
    fallback->setGeometry(placeOf(spec));
    fallback->setToolTip(spec.toolTip);
    if (!spec.picture.isNull()) {
        fallback->setIcon(QPixmap::fromImage(spec.picture));
        fallback->setIconSize(spec.picture.size());
    }
    QObject::connect(fallback, &QPushButton::clicked, fallback, [onClick] {
        if (onClick)
            onClick();
    });
    fallback->show();
    return fallback;
}

bool isGlintel(const QWidget *widget)
{
    return widget && widget->property(kGlintelProperty).toBool();
}

} // namespace ravo
