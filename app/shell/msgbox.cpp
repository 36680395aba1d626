#include "app/shell/msgbox.h"

#include "app/shell/testhooks.h"
#include "app/shell/windows.h"
#include "app/shell/xwindow.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ravo {

namespace {

constexpr int kIconBits = 0xF0;

// The captions are matched by text, so a box whose system captions are not
// the English ones keeps them.
const QStringList &systemCaptions()
{
    static const QStringList list =
        QStringLiteral("Yes;&Yes;No;&No;Cancel;&Cancel;Abort;&Abort;Ignore;&Ignore;Retry;&Retry").split(QLatin1Char(';'));
    return list;
}

const QStringList &newCaptions()
{
    static const QStringList list =
        QStringLiteral("Ya;&Ya;Tidak;&Tidak;Batal;&Batal;Gugur;&Gugur;Abaikan;&Abaikan;Ulang;&Ulang").split(QLatin1Char(';'));
    return list;
}

// A non-zero icon handle replaces the icon of the style by the information one.
int effectiveStyle(int style, int icon)
{
    if (icon != 0)
        return (style & ~0x30) | 0x40;
    return style;
}

int &escapeDepth()
{
    static int depth = 0;
    return depth;
}

// openbox offers to minimise every window whatever its hints, except those
// it counts as menus or toolbars; there the box is typed as a menu, so that
// its title bar has the close button alone. Other window managers read the
// hints and keep the dialog type.
void offerOnlyClose(QWidget *box)
{
    if (windowManagerName() == "Openbox")
        setWindowTypes(box, {"_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_DIALOG"});
}

// A box with only a close button in its title bar, as wide as its text
// needs and at least as wide as its title, which the window manager would
// otherwise cut short; centred over the window that asked.
class Box : public QMessageBox {
public:
    explicit Box(QWidget *owner) : QMessageBox(owner)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box lays itself out for its text here; the title may ask for more.
        QMessageBox::showEvent(event);
        const int wanted = msgBoxTitleWidth(windowTitle(), font());
        if (width() < wanted)
            setFixedWidth(wanted);
        centreOver(this, parentWidget());
        // Still unmapped: the window manager reads the type when it maps it.
        offerOnlyClose(this);
    }
};

int show(const QString &prompt, int style, const QString &title, bool plain)
{
    const auto buttons = msgBoxButtons(style);
    if (testhooks::active()) {
        testhooks::MsgBoxRecord record;
        record.prompt = prompt;
        record.style = style;
        record.title = title;
        record.plain = plain;
        for (const auto &b : buttons) {
            record.buttons << b.caption;
            record.codes.push_back(b.code);
        }
        record.defaultButton = msgBoxDefaultButton(style, buttons);
        record.answered = testhooks::detail::nextMsgBoxAnswer(&record.answer);
        if (!record.answered) {
            record.answer = buttons[static_cast<std::size_t>(record.defaultButton)].code;
            qWarning("Message box without a scripted answer: %s", qPrintable(prompt));
        }
        testhooks::detail::recordMsgBox(record);
        return record.answer;
    }
    auto box = makeMsgBox(prompt, style, title);
    QPointer<QWidget> owner = keyboardOwner(box.get());
    box->exec();
    giveKeyboardBack(owner, box.get());
    QAbstractButton *clicked = box->clickedButton();
    if (!clicked)
        clicked = box->escapeButton() ? box->escapeButton() : box->defaultButton();
    return clicked ? clicked->property("ravoCode").toInt() : buttons.front().code;
}

} // namespace

RaisedByEscape::RaisedByEscape()
{
    ++escapeDepth();
}

RaisedByEscape::~RaisedByEscape()
{
    --escapeDepth();
}

int msgBoxDefaultButton(int style, const std::vector<MsgBoxButton> &buttons)
{
    // Esc means "leave"; Enter right after it must not confirm what Esc
    // asked about.
    if (escapeDepth() > 0)
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].code == vbNo)
                return static_cast<int>(i);
    const auto index = static_cast<std::size_t>((style >> 8) & 0x3);
    return index < buttons.size() ? static_cast<int>(index) : 0;
}

QString indonesianCaption(const QString &systemCaption)
{
    const int at = systemCaptions().indexOf(systemCaption);
    return at < 0 ? systemCaption : newCaptions().at(at);
}

std::vector<MsgBoxButton> msgBoxButtons(int style)
{
    static const MsgBoxButton ok{vbOK, QStringLiteral("OK")}, cancel{vbCancel, QStringLiteral("Cancel")},
        abort{vbAbort, QStringLiteral("&Abort")}, retry{vbRetry, QStringLiteral("&Retry")},
        ignore{vbIgnore, QStringLiteral("&Ignore")}, yes{vbYes, QStringLiteral("&Yes")}, no{vbNo, QStringLiteral("&No")};
    std::vector<MsgBoxButton> out;
    switch (style & 0xF) {
    case 1: out = {ok, cancel}; break;
    case 2: out = {abort, retry, ignore}; break;
    case 3: out = {yes, no, cancel}; break;
    case 4: out = {yes, no}; break;
    case 5: out = {retry, cancel}; break;
    default: out = {ok}; break;
    }
    for (auto &b : out)
        b.caption = indonesianCaption(b.caption);
    return out;
}

std::unique_ptr<QMessageBox> makeMsgBox(const QString &prompt, int style, const QString &title)
{
    // Owned by the window that asks: the window manager keeps the box over it.
    auto box = std::make_unique<Box>(askingWindow());
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    QString text = prompt;
    box->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (style & kIconBits) {
    case 16: box->setIcon(QMessageBox::Critical); break;
    case 32: box->setIcon(QMessageBox::Question); break;
    case 48: box->setIcon(QMessageBox::Warning); break;
    case 64: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const auto buttons = msgBoxButtons(style);
    QPushButton *escape = nullptr;
    std::vector<QPushButton *> made;
    for (const auto &b : buttons) {
        // One role for all keeps the buttons in their order on every
        // platform; Esc and the close box are given to Cancel, or to a lone
        // OK, explicitly below.
        QPushButton *pb = box->addButton(b.caption, QMessageBox::ActionRole);
        pb->setProperty("ravoCode", b.code);
        made.push_back(pb);
        if (b.code == vbCancel)
            escape = pb;
    }
    if (!escape && buttons.size() == 1)
        escape = made.front();
    if (escape)
        box->setEscapeButton(escape);
    box->setDefaultButton(made[static_cast<std::size_t>(msgBoxDefaultButton(style, buttons))]);
    return box;
}

int msgBoxTitleWidth(const QString &title, const QFont &font)
{
    // Title bars draw in bold, often larger than the box's text; room is
    // left for the icon and the close button.
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    return QFontMetrics(bold).horizontalAdvance(title) + 96;
}

int XMsgBox(const QString &prompt, int style, const QString &title, int icon)
{
    return show(prompt, effectiveStyle(style, icon), title, false);
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    return show(prompt, style, title, true);
}

} // namespace ravo
