/*
 * Turns Qt's mouse, keyboard, focus and shortcut events on the button's widget into the platform
 * codes ButtonInput takes, and hands them on to it. The free helpers map Qt keys, typed text,
 * modifiers and mouse buttons to those codes, giving 0 or -1 where no code applies. The hooks
 * given to ButtonInput at construction lead back into the widget: the hover timer, focus moves and
 * an immediate repaint. The pointer position used for hover tests comes from one source shared by
 * every GlintelButton, which setPointerSource can replace.
 */
#include "button/glintel_button.h"

#include "button/stream/text_codec.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>

namespace glintel {

namespace {

// A function-local static, so one source is shared by all buttons; it stays empty until
// setPointerSource fills it.
std::function<QPoint()> &pointerSource()
{
    static std::function<QPoint()> source;
    return source;
}

struct KeyPair {
    int qt;
    int16_t vk;
};

// Keys whose code is not their own character. Shifted characters of a US
// keyboard give the code of the key they are typed with.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},       {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},       {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Exclam, '1'},    {Qt::Key_At, '2'},        {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},    {Qt::Key_Percent, '5'},   {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},  {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// The number pad's own codes.
int16_t keypadCode(int qtKey)
{
    // Keypad digits map to 96 plus the digit, e.g. Qt::Key_7 gives 103; 0 from the switch means no
    // pad code.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<int16_t>(96 + qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

} // namespace

int16_t virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad is tried first, so a digit or operator typed on the pad gets the pad's code
    // rather than the main keyboard's.
    if (modifiers & Qt::KeypadModifier) {
        if (int16_t k = keypadCode(qtKey))
            return k;
    }
    // Qt's codes for A to Z and 0 to 9 equal their ASCII values, and they are passed on unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);
    // Function keys count up from 112, e.g. Qt::Key_F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<int16_t>(112 + qtKey - Qt::Key_F1);
    // A linear search of kKeys where the first matching row wins; a key found nowhere gives 0.
    for (const KeyPair &k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int16_t characterCode(const QString &text)
{
    // Empty text, and text of more than one UTF-16 unit such as a surrogate pair, gives no
    // character.
    if (text.size() != 1)
        return -1;
    const char16_t c = text.at(0).unicode();
    if (c < 0x80)
        return static_cast<int16_t>(c);
    // Typed characters reach the control in the ANSI code page.
    const std::string ansi = utf8ToWindows1252(text.toStdString());
    // Input below 0x80 never reaches here, so a '?' is never a typed question mark; it is rejected
    // along with any result that is not exactly one byte.
    if (ansi.size() != 1 || ansi[0] == '?')
        return -1;
    // Going through unsigned char keeps bytes from 128 to 255 positive instead of turning them
    // into negative codes.
    return static_cast<int16_t>(static_cast<unsigned char>(ansi[0]));
}

int16_t shiftFlags(Qt::KeyboardModifiers modifiers)
{
    int16_t s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        s |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        s |= AltMask;
    return s;
}

int16_t mouseButtonFlags(Qt::MouseButtons buttons)
{
    int16_t b = 0;
    if (buttons & Qt::LeftButton)
        b |= LeftButton;
    if (buttons & Qt::RightButton)
        b |= RightButton;
    if (buttons & Qt::MiddleButton)
        b |= MiddleButton;
    return b;
}

// The hooks capture this: the timer hook starts or stops overTimer_, moveFocus steps keyboard
// focus forward or back among the widgets, and redrawNow repaints at once instead of queueing an
// update.
GlintelButton::GlintelButton(GlintelHost *host, QWidget *parent)
    : GlintelWidget(host, parent),
      input_(control(), ButtonInput::Hooks{
                             [this] { return isMouseOver(); },
                             [this](bool run) { run ? overTimer_.start() : overTimer_.stop(); },
                             [this](bool forward) { focusNextPrevChild(forward); },
                             [this] { repaint(); },
                         })
{
    // Strong focus lets Tab and clicks give the button focus, which it needs to receive key
    // events.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves with no button held, which ButtonInput::move uses to start hovering.
    setMouseTracking(true);
    // Every 3 ms the timer asks ButtonInput whether the pointer has left, which ends the hover.
    overTimer_.setInterval(3);
    connect(&overTimer_, &QTimer::timeout, this, [this] { input_.overTimerTick(); });
}

GlintelButton::~GlintelButton() = default;

void GlintelButton::setPointerSource(std::function<QPoint()> source)
{
    pointerSource() = std::move(source);
}

QPoint GlintelButton::pointerPosition()
{
    const auto &source = pointerSource();
    return source ? source() : QCursor::pos();
}

bool GlintelButton::isMouseOver() const
{
    // True only when this widget itself is topmost under the pointer; a child widget or another
    // window on top makes it false.
    return QApplication::widgetAt(pointerPosition()) == this;
}

bool GlintelButton::insideOutline(const QPoint &pos) const
{
    // An empty mask means no outline was set, so the whole rectangle counts.
    return rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
}

void GlintelButton::accessKeyChanged(QChar key)
{
    // The old shortcut is released before a new one is grabbed, so at most one is held per button.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    accessSequence_ = QKeySequence();
    if (key.isNull())
        return;
    accessSequence_ = QKeySequence(QStringLiteral("Alt+") + key.toUpper());
    shortcutId_ = grabShortcut(accessSequence_);
}

bool GlintelButton::event(QEvent *event)
{
    // Only the shortcut grabbed by accessKeyChanged is handled here; it acts as a left-button
    // click through ButtonInput::accessKey, and every other event goes to GlintelWidget.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == shortcutId_ && shortcutId_ != 0) {
        input_.accessKey();
        return true;
    }
    return GlintelWidget::event(event);
}

void GlintelButton::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button();
    const QPointF p = event->position();
    input_.press(mouseButtonFlags(event->button()), shiftFlags(event->modifiers()),
                 static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void GlintelButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    input_.move(mouseButtonFlags(event->buttons()), shiftFlags(event->modifiers()),
                static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void GlintelButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // ButtonInput sees the release before the click, so the button is painted up before Click is
    // raised.
    input_.release(mouseButtonFlags(event->button()), shiftFlags(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
    // A click is a press and a release of the same button over the button;
    // the second press of a double click does not make one.
    const bool click = pressed_ == event->button() && insideOutline(p.toPoint());
    pressed_ = Qt::NoButton;
    if (click)
        input_.click();
}

void GlintelButton::mouseDoubleClickEvent(QMouseEvent *)
{
    pressed_ = Qt::NoButton;
    input_.doubleClick();
}

void GlintelButton::keyPressEvent(QKeyEvent *event)
{
    if (const int16_t code = virtualKeyCode(event->key(), event->modifiers()))
        input_.keyDown(code, shiftFlags(event->modifiers()));
    // Alt with a key is a system key: it types no character.
    const bool systemKey = (event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier);
    // Control with Alt is not a system key, so text typed with both still reaches keyPress; text
    // with no code (-1) is skipped.
    if (const int16_t ascii = characterCode(event->text()); ascii >= 0 && !systemKey)
        input_.keyPress(ascii);
}

void GlintelButton::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its key-down only; it is released once.
    if (event->isAutoRepeat())
        return;
    if (const int16_t code = virtualKeyCode(event->key(), event->modifiers()))
        input_.keyUp(code, shiftFlags(event->modifiers()));
}

void GlintelButton::focusInEvent(QFocusEvent *event)
{
    // The base handler runs first, then ButtonInput repaints the last state with or without the
    // focus look.
    GlintelWidget::focusInEvent(event);
    input_.focusIn();
}

void GlintelButton::focusOutEvent(QFocusEvent *event)
{
    GlintelWidget::focusOutEvent(event);
    input_.focusOut();
}

} // namespace glintel
