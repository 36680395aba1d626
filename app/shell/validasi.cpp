#include "app/shell/validasi.h"

#include "button/forms/definition_file.h"
#include "platform/com/com.h"
#include "platform/db/convert.h"
#include "platform/db/db.h"
#include "platform/gdi/color.h"
#include "locale/pelvaro.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <clocale>
#include <mutex>
#include <string>
#include <utility>

namespace ravo {

namespace {

constexpr char kBackColourProperty[] = "ravoBackColour";

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject *parent, std::function<void(std::int16_t &)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        std::int16_t code = typedCharacterCode(static_cast<QKeyEvent *>(event));
        if (code == 0)
            return false;
        handler_(code);
        return code == 0;
    }

private:
    std::function<void(std::int16_t &)> handler_;
};

class FocusColours : public QObject {
public:
    FocusColours(QObject *parent, bool bold) : QObject(parent), bold_(bold) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            const bool in = event->type() == QEvent::FocusIn;
            // Losing the focus to another window or a popup keeps the colour; gaining
            // it always colours, so the box a window opens with is marked too.
            if (in || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)) {
                auto *box = static_cast<QWidget *>(watched);
                setBackColour(box, in ? kFocusColour : kNormalColour);
                if (bold_) {
                    QFont font = box->font();
                    font.setBold(in);
                    box->setFont(font);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool bold_;
};

// The en-US locale of a fresh International, found by walking all of its
// locales; a later match replaces an earlier one.
com::Ptr<pelvaro::_Locale> englishUnitedStates()
{
    com::Ptr<pelvaro::_International> international;
    if (com::failed(com::createInstance(pelvaro::CLSID_International, pelvaro::_International::IID,
                                        international.putVoid())))
        return {};
    com::Ptr<pelvaro::_Locales> locales;
    com::Ptr<com::IUnknown> unknown;
    if (com::failed(international->get_Locales(locales.put())) || !locales ||
        com::failed(locales->get_NewEnum(unknown.put())))
        return {};
    auto walker = unknown.as<com::IEnumVariant>();
    if (!walker)
        return {};
    com::Ptr<pelvaro::_Locale> found;
    com::Variant item;
    std::uint32_t fetched = 0;
    while (walker->Next(1, &item, &fetched) == com::S_OK && fetched == 1) {
        if (!item.isObject())
            continue;
        auto locale = item.get<com::Ptr<com::IUnknown>>().as<pelvaro::_Locale>();
        std::string name;
        if (locale && com::succeeded(locale->get_FullName(&name)) && name == "English (United States)")
            found = locale;
    }
    return found;
}

// Walking every locale for each amount would make a list of many proposals
// slow, so the locale found is kept for the run. It is kept per registration
// store (tests switch stores), and a failure is not kept: the library may be
// registered later.
com::Ptr<pelvaro::_Locale> keptEnglishUnitedStates()
{
    struct Kept {
        std::mutex mutex;
        std::string store;
        com::Ptr<pelvaro::_Locale> locale;
        std::string warned; // the store whose failure was logged
    };
    // Never destroyed: the library's own statics may be gone at exit.
    static Kept *const kept = new Kept;
    const std::string store = com::RegistrationStore::path();
    std::lock_guard lock(kept->mutex);
    if (!kept->locale || kept->store != store) {
        kept->locale = englishUnitedStates();
        kept->store = store;
        // Logged once, not for every amount of a list.
        if (!kept->locale && kept->warned != store) {
            kept->warned = store;
            qWarning("FormatUSD: the locale library or its \"English (United States)\" locale is missing");
        }
    }
    return kept->locale;
}

// The user's separators, read again only when the process locale changes:
// reading them costs more than parsing an amount.
db::NumberSeparators userSeparators()
{
    struct Kept {
        std::mutex mutex;
        std::string locale;
        db::NumberSeparators separators;
        bool read = false;
    };
    static Kept *const kept = new Kept;
    const char *name = std::setlocale(LC_NUMERIC, nullptr);
    std::lock_guard lock(kept->mutex);
    if (!kept->read || kept->locale != (name ? name : "")) {
        kept->separators = db::numberSeparators();
        kept->locale = name ? name : "";
        kept->read = true;
    }
    return kept->separators;
}

} // namespace

std::int16_t typedCharacterCode(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Backspace)
        return 8;
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return 0;
    // Ctrl+A, C, V, X, Z are editing shortcuts, not characters.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    const QString text = key->text();
    if (text.isEmpty())
        return 0;
    // A character beyond 16 bits, or several at once, would slip past the
    // filters; the classic event gives such a keystroke as '?'.
    if (text.size() != 1)
        return '?';
    const char16_t code = text.at(0).unicode();
    if (code < 0x20 || code == 0x7F)
        return 0;
    return static_cast<std::int16_t>(code);
}

int twipsToPixels(int twips)
{
    return glintel::forms::twipsToPixels(twips);
}

int pixelsToTwips(int pixels)
{
    return pixels * 15;
}

void TolakKetik(std::int16_t &keyAscii)
{
    keyAscii = 0;
}

void HanyaAngka(std::int16_t &keyAscii)
{
    const bool allowed = keyAscii == 8 || keyAscii == ',' || (keyAscii >= '0' && keyAscii <= '9');
    if (!allowed)
        keyAscii = 0;
}

void onKeyPress(QWidget *widget, std::function<void(std::int16_t &)> handler)
{
    widget->installEventFilter(new KeyPressFilter(widget, std::move(handler)));
}

void useFocusColours(QWidget *box, bool bold)
{
    setBackColour(box, kNormalColour);
    box->installEventFilter(new FocusColours(box, bold));
}

void setBackColour(QWidget *box, std::uint32_t bgr)
{
    box->setProperty(kBackColourProperty, static_cast<uint>(bgr));
    QPalette palette = box->palette();
    const QColor colour(gdi::toQRgb(bgr));
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    box->setPalette(palette);
    // A multi-line box paints its page with its viewport, whose palette a
    // window's style sheet sets apart from the box's.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box)) {
        QPalette page = area->viewport()->palette();
        page.setColor(QPalette::Base, colour);
        area->viewport()->setPalette(page);
    }
}

std::uint32_t backColour(const QWidget *box)
{
    const QVariant v = box->property(kBackColourProperty);
    return v.isValid() ? v.toUInt() : kNormalColour;
}

std::optional<QString> usdText(const QString &amount)
{
    // An empty box or one without a number needs no locale at all.
    const auto scaled = db::parseCurrency(amount.toStdString(), userSeparators());
    if (!scaled)
        return std::nullopt;
    return usdText(*scaled);
}

std::optional<QString> usdText(std::int64_t tenThousandths)
{
    const com::Ptr<pelvaro::_Locale> locale = keptEnglishUnitedStates();
    if (!locale)
        return std::nullopt;
    std::string text;
    if (com::failed(locale->FormatCurrency(static_cast<double>(tenThousandths) / 10000.0, true, true, &text)))
        return std::nullopt;
    return QString::fromStdString(text);
}

bool FormatUSD(QLineEdit *tb)
{
    const std::optional<QString> text = usdText(tb->text());
    if (!text)
        return false;
    tb->setText(*text);
    return true;
}

} // namespace ravo
