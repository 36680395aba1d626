#pragma once
// The button's reaction to mouse, keyboard, focus and hover: pressed and
// hover looks, the check-box toggle and the events of the control. Free of
// any window toolkit, so every path can be driven from tests; GlintelButton
// feeds it from a real widget.

#include "button/glintel.h"

#include <cstdint>
#include <functional>

namespace glintel {

// Mouse buttons and shift flags as the events carry them.
enum MouseButton : int16_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftFlag : int16_t { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Key codes the handlers look at.
enum VirtualKey : int16_t { VkSpace = 32, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40 };

class ButtonInput {
public:
    // What the handlers need from the control's window.
    struct Hooks {
        // True when the window under the pointer is the control's own.
        std::function<bool()> isMouseOver;
        // Starts (true) or stops the hover timer; its ticks come back as overTimerTick().
        std::function<void(bool)> overTimer;
        // The synthesised Tab (true) or Shift+Tab (false) to the active window.
        std::function<void(bool)> moveFocus;
        // Shows the drawing image on screen at once.
        std::function<void()> redrawNow;
    };

    ButtonInput(Glintel &control, Hooks hooks);

    // Notifications of the control's window, in the platform's units:
    // buttons and shift flags as above, coordinates in the control's pixels.
    void press(int16_t button, int16_t shift, float x, float y);
    void move(int16_t button, int16_t shift, float x, float y);
    void release(int16_t button, int16_t shift, float x, float y);
    void click();
    void doubleClick();
    void accessKey();
    void keyDown(int16_t keyCode, int16_t shift);
    void keyPress(int16_t keyAscii);
    void keyUp(int16_t keyCode, int16_t shift);
    void focusIn();
    void focusOut();
    void overTimerTick();

    bool IsMouseOver() const { return hooks_.isMouseOver && hooks_.isMouseOver(); }
    uint8_t LastMouseButton() const { return lastMouseButton_; }
    uint8_t LastKeyCode() const { return lastKeyCode_; }
    bool overTimerRunning() const { return timerRunning_; }

private:
    void setOverTimer(bool run);
    // Toggles a check-box button, paints it up and raises Click.
    void clickSteps(bool forcePaint);

    Glintel &c_;
    Hooks hooks_;
    uint8_t lastMouseButton_ = 0;
    uint8_t lastKeyCode_ = 0;
    bool timerRunning_ = false;
};

} // namespace glintel
