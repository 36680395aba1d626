#include "button/input.h"

#include <optional>

namespace glintel {

namespace {

// The last button and key are kept as bytes; a handler may have left a value
// that does not fit, which ends that notification without a word.
std::optional<uint8_t> asByte(int16_t v)
{
    if (v < 0 || v > 255)
        return std::nullopt;
    return static_cast<uint8_t>(v);
}

} // namespace

ButtonInput::ButtonInput(Glintel &control, Hooks hooks) : c_(control), hooks_(std::move(hooks)) {}

void ButtonInput::setOverTimer(bool run)
{
    timerRunning_ = run;
    if (hooks_.overTimer)
        hooks_.overTimer(run);
}

void ButtonInput::press(int16_t button, int16_t shift, float x, float y)
{
    if (auto *e = c_.events())
        e->MouseDown(button, shift, x, y);
    const auto b = asByte(button);
    if (!b)
        return;
    lastMouseButton_ = *b;
    if (button != RightButton)
        c_.PaintButton(2, false);
}

void ButtonInput::move(int16_t button, int16_t shift, float x, float y)
{
    if (auto *e = c_.events())
        e->MouseMove(button, shift, x, y);
    if (button > LeftButton)
        return;
    if (!IsMouseOver()) {
        // A left drag outside shows the button released.
        c_.PaintButton(0, false);
        return;
    }
    if (button == 0 && !c_.IsHovering()) {
        setOverTimer(true);
        c_.setHovering(true);
        c_.PaintButton(0, true);
        if (auto *e = c_.events())
            e->MouseOver();
    } else if (button == LeftButton) {
        // Dragged back over the button: pressed, in the hover colours.
        c_.setHovering(true);
        c_.PaintButton(2, false);
        c_.setHovering(false);
    }
}

void ButtonInput::release(int16_t button, int16_t shift, float x, float y)
{
    if (auto *e = c_.events())
        e->MouseUp(button, shift, x, y);
    if (button != RightButton)
        c_.PaintButton(0, false);
}

void ButtonInput::clickSteps(bool forcePaint)
{
    if (c_.CheckBoxBehaviour())
        c_.setValue(!c_.Value());
    c_.PaintButton(0, forcePaint);
    if (hooks_.redrawNow)
        hooks_.redrawNow();
    if (auto *e = c_.events())
        e->Click();
}

void ButtonInput::click()
{
    if (lastMouseButton_ != LeftButton || !c_.Enabled())
        return;
    clickSteps(true);
}

void ButtonInput::doubleClick()
{
    // The second press of a fast double click arrives here instead of as a
    // press; it looks and reports like one. The window keeps the pointer
    // until the release, so that comes back to the button.
    if (lastMouseButton_ != LeftButton)
        return;
    press(LeftButton, 0, 0.0f, 0.0f);
}

void ButtonInput::accessKey()
{
    lastMouseButton_ = LeftButton;
    click();
}

void ButtonInput::keyDown(int16_t keyCode, int16_t shift)
{
    if (auto *e = c_.events())
        e->KeyDown(keyCode, shift);
    const auto k = asByte(keyCode);
    if (!k)
        return;
    lastKeyCode_ = *k;
    switch (keyCode) {
    case VkSpace:
        c_.PaintButton(2, false);
        break;
    case VkLeft:
    case VkUp:
        if (hooks_.moveFocus)
            hooks_.moveFocus(false);
        break;
    case VkRight:
    case VkDown:
        if (hooks_.moveFocus)
            hooks_.moveFocus(true);
        break;
    default:
        break;
    }
}

void ButtonInput::keyPress(int16_t keyAscii)
{
    if (auto *e = c_.events())
        e->KeyPress(keyAscii);
}

void ButtonInput::keyUp(int16_t keyCode, int16_t shift)
{
    if (auto *e = c_.events())
        e->KeyUp(keyCode, shift);
    if (lastKeyCode_ == VkSpace && keyCode == VkSpace)
        clickSteps(false);
}

void ButtonInput::focusIn()
{
    c_.setFocus(true);
    c_.PaintButton(c_.LastState(), true);
}

void ButtonInput::focusOut()
{
    c_.setFocus(false);
    c_.PaintButton(c_.LastState(), true);
}

void ButtonInput::overTimerTick()
{
    if (IsMouseOver())
        return;
    setOverTimer(false);
    c_.setHovering(false);
    c_.PaintButton(0, true);
    if (auto *e = c_.events())
        e->MouseOut();
}

} // namespace glintel
