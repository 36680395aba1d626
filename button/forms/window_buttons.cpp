/*
 * Loads a window's button definitions from the program's resources and hosts one control for each.
 * WindowButtons gets the definitions through buttonDefinitions and builds a HostedButton per
 * button, in the order listed. Each HostedButton creates the control through the component layer,
 * uses its Site as both site and event sink, places the control's window in the container, loads
 * the settings block and then sets the geometry. The Site answers the control's questions about
 * font, name, position and enabled state from the HostedButton, and passes Click and property
 * changes on as Qt signals.
 */
#include "button/forms/window_buttons.h"

#include <QFile>
#include <QWidget>
#include <stdexcept>

namespace glintel::forms {

std::optional<WindowDefinition> buttonDefinitions(const QString &window)
{
    // The resource path is built from the window's name, so "frmInfo" reads
    // ":/buttonforms/frmInfo.buttons"; a window with no such resource gets nullopt rather than an
    // error.
    QFile file(QStringLiteral(":/buttonforms/%1.buttons").arg(window));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readWindowDefinition(file.readAll());
}

// The host's side of the control: ambient properties and extender from the
// button's window, events and change notices passed on as signals.
class HostedButton::Site final : public com::Object<IGlintelSite, DefaultGlintelEvents> {
public:
    explicit Site(HostedButton *owner) : owner(owner) {}
    HostedButton *owner;

    com::HRESULT GetAmbientFont(Font *v) override
    {
        // The destructor clears owner, and container_ is a QPointer that goes null when the
        // container is deleted; in either case the call fails with E_FAIL instead of touching a
        // dead object.
        if (!owner || !owner->container_)
            return com::E_FAIL;
        const QFont f = owner->container_->font();
        v->name = f.family().toStdString();
        // A font sized in pixels has no point size (pointSizeF returns -1), so 8.25 points is
        // reported instead.
        v->setPoints(f.pointSizeF() > 0 ? f.pointSizeF() : 8.25);
        v->weight = static_cast<std::int16_t>(f.weight());
        v->italic = f.italic();
        v->underline = f.underline();
        v->strikethrough = f.strikeOut();
        return com::S_OK;
    }
    com::HRESULT GetDisplayName(QString *v) override
    {
        if (!owner)
            return com::E_FAIL;
        *v = owner->definition_.objectName();
        return com::S_OK;
    }
    // A hosted button always runs in user mode and is never shown as the default button.
    com::HRESULT GetUserMode(bool *v) override { *v = true; return com::S_OK; }
    com::HRESULT GetDisplayAsDefault(bool *v) override { *v = false; return com::S_OK; }
    // The system's colours serve the Use Container scheme.
    com::HRESULT GetAmbientBackColor(OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetAmbientForeColor(OLE_COLOR *) override { return com::E_NOTIMPL; }
    com::HRESULT GetExtenderPosition(std::int32_t *x, std::int32_t *y) override
    {
        if (!owner || !owner->widget_)
            return com::E_FAIL;
        *x = owner->widget_->x();
        *y = owner->widget_->y();
        return com::S_OK;
    }
    com::HRESULT GetExtenderEnabled(bool *v) override
    {
        if (!owner || !owner->widget_)
            return com::E_FAIL;
        *v = owner->widget_->isEnabled();
        return com::S_OK;
    }
    com::HRESULT OnPropertyChanged(const char *key) override
    {
        // Once the HostedButton is gone, notices from the control are dropped.
        if (owner)
            emit owner->propertyChanged(QString::fromLatin1(key));
        return com::S_OK;
    }

    com::HRESULT Click() override
    {
        if (owner)
            emit owner->Click();
        return com::S_OK;
    }
};

// The site is set and advised before the control's window is placed and its block loaded, so calls
// the control makes during those steps reach the Site; a null parent falls back to container, so
// the object goes with the window.
HostedButton::HostedButton(const ButtonDefinition &definition, QWidget *container, QObject *parent)
    : QObject(parent ? parent : container), definition_(definition), container_(container),
      site_(com::make<Site>(this))
{
    setObjectName(definition.objectName());
    hosting_ = com::create<IGlintelControl>(definition.progId.toStdString());
    control_ = hosting_.as<_Glintel>();
    if (!control_)
        throw com::AutomationError(com::E_NOINTERFACE, definition.progId.toStdString(), "No such interface supported");
    com::check(hosting_->SetSite(site_.get()));
    com::check(hosting_->Advise(site_.get()));
    QWidget *window = nullptr;
    com::check(hosting_->PlaceIn(container, &window));
    widget_ = window;
    window->setObjectName(definition.objectName());
    com::check(hosting_->Load(reinterpret_cast<const std::uint8_t *>(definition.block.constData()),
                              static_cast<std::size_t>(definition.block.size())));
    // The window's own record of the place wins over the control's extents.
    window->setGeometry(twipsToPixels(definition.twips));
    window->show();
}

HostedButton::~HostedButton()
{
    // Cleared before unadvising, so any call that reaches the Site from here on finds no owner and
    // does nothing.
    site_->owner = nullptr;
    if (hosting_) {
        hosting_->Unadvise();
        hosting_->SetSite(nullptr);
    }
}

bool HostedButton::isEnabled() const
{
    bool v = false;
    // The state is read from the control on each call rather than cached; a failing result is
    // handed to com::check.
    com::check(control_->get_Enabled(&v));
    return v;
}

void HostedButton::setEnabled(bool enabled)
{
    com::check(control_->put_Enabled(enabled));
}

QString HostedButton::caption() const
{
    QString v;
    com::check(control_->get_Caption(&v));
    return v;
}

void HostedButton::setCaption(const QString &caption)
{
    com::check(control_->put_Caption(caption));
}

void HostedButton::setGeometryTwips(const QRect &twips)
{
    // After the control's window has been deleted widget_ is null and the call does nothing.
    if (widget_)
        widget_->setGeometry(twipsToPixels(twips));
}

WindowButtons::WindowButtons(const QString &window, QWidget *parent) : QObject(parent)
{
    const auto definitions = buttonDefinitions(window);
    if (!definitions)
        throw std::runtime_error("no button definitions for window " + window.toStdString());
    // If a button throws, the buttons already built are deleted with this object's QObject base,
    // because they are its children.
    for (const ButtonDefinition &d : definitions->buttons)
        buttons_.push_back(new HostedButton(d, parent, this));
}

HostedButton *WindowButtons::button(const QString &name, int index) const
{
    // Linear search in definition order; the first button that matches both name and index wins,
    // and the default -1 matches only a definition whose index is -1.
    for (HostedButton *b : buttons_)
        if (b->definition().name == name && b->definition().index == index)
            return b;
    return nullptr;
}

} // namespace glintel::forms
