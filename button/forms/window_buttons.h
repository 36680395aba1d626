#pragma once
// A window's Glintel buttons, built from the window's button definitions:
// each button is created through the component layer by its ProgID inside
// the window, takes its settings block and its place, and reports its Click.
//
//   auto *buttons = new glintel::forms::WindowButtons(QStringLiteral("frmInfo"), this);
//   connect(buttons->button("cmdTambah"), &HostedButton::Click, this, &frmInfo::tambah);

#include "button/component/glintel_component.h"
#include "button/forms/definition_file.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace glintel::forms {

// The definitions of a window's buttons from the program's resources;
// nullopt when the window has none.
std::optional<WindowDefinition> buttonDefinitions(const QString &window);

// One hosted button: the host's site and event sink for the control, and the
// extender through which the window reads and changes it.
class HostedButton : public QObject {
    Q_OBJECT
public:
    // Creates the control by its ProgID inside container and applies the
    // definition. Throws com::AutomationError when it cannot be created.
    // The object itself is a child of parent (the container when null).
    HostedButton(const ButtonDefinition &definition, QWidget *container, QObject *parent = nullptr);
    ~HostedButton() override;

    const ButtonDefinition &definition() const { return definition_; }
    // The control's window; null once its parent has deleted it.
    QWidget *widget() const { return widget_; }
    _Glintel *control() const { return control_.get(); }

    // The extender.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    QString caption() const;
    void setCaption(const QString &caption);
    // Place and size in the window, in twips.
    void setGeometryTwips(const QRect &twips);

signals:
    void Click();
    // A persisted setting changed (its key, e.g. "TX").
    void propertyChanged(const QString &key);

private:
    class Site;
    friend class Site;

    ButtonDefinition definition_;
    QPointer<QWidget> container_;
    com::Ptr<Site> site_;
    com::Ptr<IGlintelControl> hosting_;
    com::Ptr<_Glintel> control_;
    QPointer<QWidget> widget_;
};

// Every button of a window's definition, in tab order. A child of the
// parent widget; the hosted buttons are its children, and go before the
// buttons' windows when the parent goes.
class WindowButtons : public QObject {
    Q_OBJECT
public:
    // Throws com::AutomationError when a button cannot be created and
    // std::runtime_error when the window has no valid definitions.
    WindowButtons(const QString &window, QWidget *parent);

    // The button with this name (and index, for a control array); null when none.
    HostedButton *button(const QString &name, int index = -1) const;
    const std::vector<HostedButton *> &buttons() const { return buttons_; }

private:
    std::vector<HostedButton *> buttons_;
};

} // namespace glintel::forms
