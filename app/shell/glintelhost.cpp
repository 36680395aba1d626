/*
 * Builds a window's buttons from its button definitions as hosted Glintel controls, or as plain
 * push buttons when that fails. glintels creates the control set under parent, tags each control's
 * widget with two dynamic properties and connects the requested Click handlers. Any std::exception
 * from it sends createGlintelButtons to pushButtons. isGlintel reads one property; hosted reads
 * the other, so that setButtonEnabled and buttonEnabled reach the control and not only its widget.
 */
#include "app/shell/glintelhost.h"

#include "app/shell/focusframe.h"

#include "button/forms/window_buttons.h"
#include "button/stream/settings_stream.h"

#include <QPushButton>
#include <QWidget>

#include <span>
#include <stdexcept>

namespace ravo {

namespace {

constexpr char kGlintelProperty[] = "ravoGlintel";
constexpr char kHostedProperty[] = "ravoHostedButton";

glintel::forms::HostedButton *hosted(const QWidget *widget)
{
    return widget ? qobject_cast<glintel::forms::HostedButton *>(widget->property(kHostedProperty).value<QObject *>())
                  : nullptr;
}

std::vector<QWidget *> glintels(const QString &window, QWidget *parent, const GlintelClicks &clicks)
{
    auto *buttons = new glintel::forms::WindowButtons(window, parent);
    for (glintel::forms::HostedButton *b : buttons->buttons()) {
        if (b->widget()) {
            b->widget()->setProperty(kGlintelProperty, true);
            b->widget()->setProperty(kHostedProperty, QVariant::fromValue<QObject *>(b));
            // The button's own focus frame, around the caption in a colour
            // near the face, is hard to find.
            showFocusFrame(b->widget());
        }
    }
    std::vector<QWidget *> out;
    // One result per entry of clicks, in that order; a duplicate name returns the same widget
    // twice and connects both handlers.
    for (const auto &[name, handler] : clicks) {
        glintel::forms::HostedButton *found = nullptr;
        for (glintel::forms::HostedButton *b : buttons->buttons())
            if (b->definition().objectName() == name)
                found = b;
        if (!found)
            throw std::runtime_error("no button " + name.toStdString() + " in the definitions of " + window.toStdString());
        QObject::connect(found, &glintel::forms::HostedButton::Click, parent, [handler] {
            if (handler)
                handler();
        });
        out.push_back(found->widget());
    }
    return out;
}

// Stand-ins with the definitions' names, captions and places.
std::vector<QWidget *> pushButtons(const QString &window, QWidget *parent, const GlintelClicks &clicks)
{
    const auto definitions = glintel::forms::buttonDefinitions(window);
    std::vector<QWidget *> out;
    for (const auto &[name, handler] : clicks) {
        auto *button = new QPushButton(parent);
        button->setObjectName(name);
        // Keeps the button from becoming the dialog's default when it takes focus, so Enter does
        // not press it.
        button->setAutoDefault(false);
        showFocusFrame(button);
        // Without definitions the button keeps no caption and its default geometry; when several
        // definitions match, the last one sets them.
        if (definitions) {
            for (const auto &d : definitions->buttons) {
                if (d.objectName() != name)
                    continue;
                const auto *bytes = reinterpret_cast<const std::uint8_t *>(d.block.constData());
                const glintel::PropertyBag bag =
                    glintel::readSettingsBlock(std::span(bytes, static_cast<std::size_t>(d.block.size())));
                button->setText(QString::fromStdU16String(bag.readString("TX", u"")));
                button->setGeometry(glintel::forms::twipsToPixels(d.twips));
            }
        }
        QObject::connect(button, &QPushButton::clicked, button, [handler] {
            if (handler)
                handler();
        });
        // A child added after its parent is shown stays hidden until it is shown itself.
        button->show();
        out.push_back(button);
    }
    return out;
}

} // namespace

std::vector<QWidget *> createGlintelButtons(const QString &window, QWidget *parent, const GlintelClicks &clicks)
{
    try {
        return glintels(window, parent, clicks);
    } catch (const std::exception &e) {
        qWarning("The Glintel buttons of %s cannot be created (%s); plain buttons stand in", qPrintable(window),
                 e.what());
    }
    return pushButtons(window, parent, clicks);
}

bool isGlintel(const QWidget *widget)
{
    return widget && widget->property(kGlintelProperty).toBool();
}

void setButtonEnabled(QWidget *button, bool enabled)
{
    if (auto *b = hosted(button))
        b->setEnabled(enabled);
    else if (button)
        button->setEnabled(enabled);
}

bool buttonEnabled(const QWidget *button)
{
    if (const auto *b = hosted(button))
        return b->isEnabled();
    return button && button->isEnabled();
}

} // namespace ravo
